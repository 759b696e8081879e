#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfntimport/ImportStages.h"
#include "brelmark/sfntimport/ValueConversions.h"
#include "brelmark/text/Strings.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace ot {

namespace {

// Without the bytes 0 to 32 at either end.
std::string trimVendorBlanks(const std::string &text)
{
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    while (end > start && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(start, end - start);
}

void storeOs2Metrics(const tOS2 &os2, const tHhea *hhea, bm::Metrics &metrics)
{
    metrics.ascender = os2.sTypoAscender;
    metrics.descender = os2.sTypoDescender;
    metrics.lineGap = os2.sTypoLineGap;
    if (hhea) {
        if (os2.sTypoAscender == 0)
            metrics.ascender = hhea->ascender;
        if (os2.sTypoDescender == 0)
            metrics.descender = hhea->descender;
        if (os2.sTypoLineGap == 0)
            metrics.lineGap = hhea->lineGap;
    }
    metrics.safeTop = os2.usWinAscent;
    metrics.safeBottom = os2.usWinDescent;
    if (os2.version >= 2) {
        metrics.capsHeight = os2.sCapHeight;
        metrics.xHeight = os2.sxHeight;
    }
    metrics.dict["subscript_x_size"] = os2.ySubscriptXSize;
    metrics.dict["subscript_y_size"] = os2.ySubscriptYSize;
    metrics.dict["subscript_x_offset"] = os2.ySubscriptXOffset;
    metrics.dict["subscript_y_offset"] = os2.ySubscriptYOffset;
    metrics.dict["superscript_x_size"] = os2.ySuperscriptXSize;
    metrics.dict["superscript_y_size"] = os2.ySuperscriptYSize;
    metrics.dict["superscript_x_offset"] = os2.ySuperscriptXOffset;
    metrics.dict["superscript_y_offset"] = os2.ySuperscriptYOffset;
    metrics.dict["strikeout_size"] = os2.yStrikeoutSize;
    metrics.dict["strikeout_position"] = os2.yStrikeoutPosition;
    metrics.dict["average_width"] = os2.xAvgCharWidth;
}

void storeOs2Values(const tOS2 &os2, const tHhea *hhea, bm::Font &font, bm::Style &style)
{
    style.names.dict["vendor_code"] = trimVendorBlanks(os2.achVendID);
    storeOs2Metrics(os2, hhea, style.metrics);
    font.maxContext = os2.usMaxContext;
    style.values["ibm_family_class"] = os2.sFamilyClass;
    style.names.dict["panose"] = os2.panose.toText();
    style.coding.unicodeRange.assign(128, false);
    for (std::size_t bit = 0; bit < 128; ++bit)
        style.coding.unicodeRange[bit] = os2.ulUnicodeRange[bit];
    if (os2.version != 0) {
        style.coding.codepageRange.assign(64, false);
        for (std::size_t bit = 0; bit < 64; ++bit)
            style.coding.codepageRange[bit] = os2.ulCodePageRange[bit];
    }
    style.flags.embedding = os2.embedding.level;
    style.flags.noSubsetting = os2.embedding.noSubsetting;
    style.flags.bitmapOnly = os2.embedding.bitmapOnly;
}

void storeHheaOnlyMetrics(const tHhea &hhea, bm::Metrics &metrics)
{
    metrics.ascender = hhea.ascender;
    metrics.descender = hhea.descender;
    metrics.safeTop = hhea.ascender;
    metrics.safeBottom = -static_cast<double>(hhea.descender);
    metrics.lineGap = hhea.lineGap;
}

// fontRevision 1.5 is version 1.500: the fraction in thousandths, halves away from zero.
void storeVersion(const tHead &head, bm::StyleNames &names)
{
    const double version = fixedToReal(head.fontRevision);
    const double major = std::floor(version);
    names.versionMajor = static_cast<std::int32_t>(major);
    names.versionMinor = static_cast<std::int32_t>(std::round((version - major) * 1000));
}

} // namespace

void completeHeaderValues(ImportContext &context)
{
    FontFile &file = *context.file;
    bm::Style &style = *context.style;
    const tOS2 *os2 = findTable<tOS2>(file, "OS/2");
    const tHhea *hhea = findTable<tHhea>(file, "hhea");
    const tHead &head = *findTable<tHead>(file, "head");
    if (os2)
        storeOs2Values(*os2, hhea, *context.font, style);
    else if (hhea)
        storeHheaOnlyMetrics(*hhea, style.metrics);
    style.values["ftagHEAD_LOWESTRECPPEM"] = head.lowestRecPPEM;
    style.values["head_font_direction_hint"] = head.fontDirectionHint;
    storeVersion(head, style.names);
    style.metrics.curveTension = context.font->measureCurveTension(std::string());
    style.completeNames();
}

} // namespace ot
