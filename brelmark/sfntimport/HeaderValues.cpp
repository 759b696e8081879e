#include "brelmark/font/Style.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/naming/Post.h"
#include "brelmark/sfntimport/ImportStages.h"
#include "brelmark/sfntimport/Parser.h"
#include "brelmark/sfntimport/ValueConversions.h"
#include "brelmark/style/FontNaming.h"
#include "brelmark/style/StyleWords.h"

#include <cstdint>
#include <string>

namespace ot {

namespace {

// Weight and width classes as the stage decides them.
struct ImportClasses {
    std::uint32_t weight = 400;
    std::uint32_t width = 5;
};

std::string slopeWordOf(const tOS2 *os2, const tHead &head, const bm::StyleNames &names)
{
    if (os2 && os2->fsSelection.oblique)
        return "Oblique";
    if (os2 && os2->fsSelection.italic)
        return "Italic";
    if (head.macStyle.italic || bm::FontNaming::isStyleWord(names.tsn))
        return "Italic";
    return "Plain";
}

// PostScript-flavoured fonts often put light weights at 250..299 for Windows' sake (ExtraLight
// and Thin would come out bold there); the design weights are 100 and 200.
std::uint32_t designWeightOfCffClass(std::uint32_t weight)
{
    if (weight >= 250 && weight < 275)
        return 100;
    if (weight >= 275 && weight < 300)
        return 200;
    return weight;
}

ImportClasses classesFromOs2(const tOS2 &os2, bool cff)
{
    ImportClasses classes;
    if (os2.usWidthClass != 0)
        classes.width = os2.usWidthClass;
    if (os2.usWeightClass != 0)
        classes.weight = os2.usWeightClass;
    if (cff)
        classes.weight = designWeightOfCffClass(classes.weight);
    return classes;
}

ImportClasses classesFromHead(const tHead &head)
{
    ImportClasses classes;
    classes.width = head.macStyle.condensed ? 3 : head.macStyle.extended ? 7 : 5;
    classes.weight = head.macStyle.bold ? 700 : 400;
    return classes;
}

void setStyleWords(const ImportClasses &classes, bm::StyleNames &names)
{
    names.width = bm::widthNameFromClass(classes.width, false);
    names.weight = bm::weightNameFromClass(classes.weight);
    names.setOtherFromName(names.tsn);
    if (names.weight.empty())
        names.weight = "Regular";
    if (names.width.empty())
        names.width = "Normal";
    if (names.slope.empty())
        names.slope = "Plain";
}

void storeHheaValues(const tHhea &hhea, bm::Metrics &metrics)
{
    metrics.dict["hhea_line_gap"] = hhea.lineGap;
    metrics.dict["hhea_ascender"] = hhea.ascender;
    metrics.dict["hhea_descender"] = hhea.descender;
    metrics.dict["hhea_caret_slope_rise"] = hhea.caretSlopeRise;
    metrics.dict["hhea_caret_slope_run"] = hhea.caretSlopeRun;
    metrics.dict["hhea_caret_offset"] = hhea.caretOffset;
    metrics.caretOffset = hhea.caretOffset;
}

} // namespace

void readHeaderValues(ImportContext &context)
{
    FontFile &file = *context.file;
    bm::Style &style = *context.style;
    const tOS2 *os2 = findReadTable<tOS2>(file, "OS/2");
    tName *name = findReadTable<tName>(file, "name");
    const tHhea *hhea = findReadTable<tHhea>(file, "hhea");
    const tPost *post = findReadTable<tPost>(file, "post");
    const tHead &head = *findReadTable<tHead>(file, "head");

    style.metrics.setDefaults(head.unitsPerEm);
    Parser::readNames(context.cff, *context.options, head, name, os2, style.names, style.flags);

    if (hhea)
        style.flags.monospaced = hhea->oneAdvance;
    if (post && post->isFixedPitch)
        style.flags.monospaced = true;
    if (post) {
        style.metrics.underlinePosition = post->underlinePosition;
        style.metrics.underlineThickness = post->underlineThickness;
        style.metrics.italicAngle = fixedToReal(static_cast<std::uint32_t>(post->italicAngle));
    }
    if (os2)
        style.flags.fsSelection.useTypoMetrics = os2->fsSelection.useTypoMetrics;
    style.names.slope = slopeWordOf(os2, head, style.names);
    const ImportClasses classes = os2 ? classesFromOs2(*os2, context.cff) : classesFromHead(head);
    setStyleWords(classes, style.names);
    if (hhea)
        storeHheaValues(*hhea, style.metrics);
    style.metrics.width = classes.width;
    style.metrics.weight = classes.weight;
}

} // namespace ot
