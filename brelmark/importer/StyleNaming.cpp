#include "brelmark/importer/StyleNaming.h"

#include "brelmark/font/Style.h"
#include "brelmark/font/StyleFontNaming.h"
#include "brelmark/importer/FondInfo.h"
#include "brelmark/importer/FontImporter.h"
#include "brelmark/importer/IoException.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/importer/Type1Naming.h"
#include "brelmark/options/Options.h"
#include "brelmark/style/FontNaming.h"
#include "brelmark/style/StyleWords.h"

#include <initializer_list>

namespace bm {

namespace {

constexpr std::size_t kImportedNameLength = 31;
constexpr double kLinkedBoldAbove = 650;
constexpr double kLinkedBoldUpTo = 750;

std::int32_t familyGroupingOf(const Options *options)
{
    return options ? options->t1import.familyGrouping : Opt_T1Import().familyGrouping;
}

// The text without its first character: full names are searched past their first letter.
std::string withoutFirstCharacter(const std::string &text) { return text.empty() ? text : text.substr(1); }

std::string firstNonEmptyName(std::initializer_list<const std::string *> candidates, const std::string &fallback)
{
    for (const std::string *candidate : candidates)
        if (!candidate->empty())
            return *candidate;
    return fallback;
}

// The tail of a full name from the first blank or hyphen at or after from, separator kept.
bool styleTail(const std::string &full, std::size_t from, std::string &tail)
{
    const std::size_t separator = full.find_first_of(" -", from);
    if (separator == std::string::npos)
        return false;
    tail = full.substr(separator);
    return true;
}

void setLinkFlags(Style &style, bool bold, bool italic)
{
    style.flags.bold = bold;
    style.flags.italic = italic;
    style.names.sln = styleLinkName(bold, italic);
}

void setSlopeWord(Style &style, bool italic)
{
    std::int64_t length = 0;
    std::int32_t slope = 0;
    const std::int64_t at = slopeFromName(style.names.tsn, length, slope);
    if (at >= 0 && slope != 0)
        style.names.slope = style.names.tsn.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
    else
        style.names.slope = italic ? "Italic" : "Plain";
}

// A font named after its full name with one "Regular" style.
void nameAsSingleStyle(Style &style)
{
    style.names.tfn = style.names.ffn;
    style.names.tsn = "Regular";
    style.names.sgn = style.names.ffn;
    setLinkFlags(style, false, false);
}

// Family and style split at the first hyphen of the PostScript name.
void nameFromPostScriptName(Style &style, const std::string &fontName)
{
    const std::size_t hyphen = fontName.find('-');
    style.names.tfn = fontName.substr(0, hyphen);
    style.names.tsn = hyphen == std::string::npos ? "Regular" : fontName.substr(hyphen + 1);
}

// The style-link bits as the naming record sees them: a sloped style word, a weight class
// between 650 and 750.
void relinkStyle(Style &style)
{
    const FontNaming naming = namingOfStyle(style);
    const bool bold = naming.weight > kLinkedBoldAbove && naming.weight <= kLinkedBoldUpTo;
    setLinkFlags(style, bold, FontNaming::isStyleWord(style.names.tsn));
}

void setFondMetrics(Style &style, const FondInfo &fond)
{
    Metrics &metrics = style.metrics;
    metrics.ascender = metrics.upm * fond.ascent;
    metrics.descender = metrics.upm * fond.descent;
    metrics.lineGap = metrics.upm * fond.leading;
}

// The style name made again from the style's words; a width word of the old name stays,
// since the width is derived only after the weight.
void rebuildStyleName(Style &style)
{
    FontNaming naming = namingOfStyle(style);
    std::uint8_t monospaced = style.flags.monospaced ? 1 : 0;
    const std::int32_t width = FontNaming::splitStyleWords(style.names.tsn, monospaced);
    if (width != 0) {
        naming.width = width;
        naming.widthWord = widthNameFromClass(static_cast<std::uint32_t>(width), monospaced != 0);
    }
    style.names.tsn = naming.styleName(kImportedNameLength);
}

// The style names of the groupings that take them from the PostScript name or make one
// style of each font; the other groupings leave them.
void nameByFontNameGrouping(Style &style, std::int32_t grouping, const std::string &fontName)
{
    if (grouping == familyPostScript)
        nameFromPostScriptName(style, fontName);
    else if (grouping == familySingle)
        nameAsSingleStyle(style);
}

// The slope, further words, classes and (but for single-style grouping) link bits derived
// from the names just set.
void deriveFromType1Names(const Options *options, Style &style, const Type1Names &type1, bool italic,
                          std::int32_t grouping)
{
    setSlopeWord(style, italic);
    style.names.setOtherFromName(style.names.tsn);
    deriveWeightFromNames(options, style, type1.weight);
    deriveWidthFromNames(options, style);
    if (grouping != familySingle)
        relinkStyle(style);
}

} // namespace

std::string styleLinkName(bool bold, bool italic)
{
    if (bold)
        return italic ? "Bold Italic" : "Bold";
    return italic ? "Italic" : "Regular";
}

void deriveWeightFromNames(const Options *options, Style &style, const std::string &weightText)
{
    StyleNames &names = style.names;
    // A single-style family stays "Regular" whatever weight its names give.
    const bool singleStyle = familyGroupingOf(options) == familySingle;
    std::string text = names.tsn;
    if (names.tsn.empty() || singleStyle) {
        names.tsn = names.sln;
        text = names.ffn.empty() ? weightText : withoutFirstCharacter(names.ffn);
    }
    double weight = names.setWeightFromName(text);
    const double fromFullName = names.ffn.empty() ? weight : names.setWeightFromName(withoutFirstCharacter(names.ffn));
    if (weight != fromFullName && fromFullName != 0 && (weight == 0 || weight == 400))
        weight = fromFullName;
    if (weight != 0 && style.metrics.weight == 400 && weight != 400) {
        style.metrics.weight = weight;
        std::int64_t length = 0;
        std::int32_t named = 0;
        weightClassFromName(names.tsn, length, named);
        if ((named == 0 || named == 400) && !singleStyle) {
            names.weight = weightNameFromClass(static_cast<std::uint32_t>(weight));
            rebuildStyleName(style);
        }
    }
    if (names.tsn.empty())
        rebuildStyleName(style);
    names.weight = weightNameFromClass(static_cast<std::uint32_t>(style.metrics.weight));
}

void deriveWidthFromNames(const Options *, Style &style)
{
    StyleNames &names = style.names;
    std::uint8_t monospaced = style.flags.monospaced ? 1 : 0;
    std::int32_t width = FontNaming::splitStyleWords(names.tsn, monospaced);
    if (width != 0) {
        style.metrics.width = width;
    } else {
        const std::int32_t fromFamily = FontNaming::splitStyleWords(withoutFirstCharacter(names.tfn), monospaced);
        if (fromFamily != 0)
            style.metrics.width = fromFamily;
        width = FontNaming::splitStyleWords(withoutFirstCharacter(names.ffn), monospaced);
    }
    names.width = width != 0 ? widthNameFromClass(static_cast<std::uint32_t>(width), monospaced != 0) : "Normal";
}

bool FontImporter::nameFromType1(Style &style, const Type1Names &type1, const SidecarNames *sidecar)
{
    StyleNames &names = style.names;
    const std::int32_t grouping = familyGroupingOf(options);
    const std::string &full = type1.fullName;
    const std::string &family = type1.familyName;
    names.weight = type1.weight;
    if (sidecar) {
        style.flags.bold = sidecar->bold;
        style.flags.italic = sidecar->italic;
    }
    if (grouping == familyPostScript)
        names.ffn = type1.fontName;
    else if (grouping >= familySmart && grouping <= familySingle)
        names.ffn = full.empty() && sidecar ? sidecar->fullName : full;
    names.psn = type1.fontName;
    names.tfn = family;
    names.sln = styleLinkName(style.flags.bold, style.flags.italic);
    if (grouping >= familySmart && grouping <= familyPostScript)
        names.sgn = sidecar ? sidecar->msMenuName : family;
    else if (grouping == familySingle)
        names.sgn = full;

    const bool fullStartsWithFamily = !family.empty() && full.compare(0, family.size(), family) == 0;
    switch (grouping) {
    case familySmart:
        if (fullStartsWithFamily) {
            styleTail(full, family.size(), names.tsn);
        } else if (family.empty() && sidecar) {
            const std::string &sidecarFull = sidecar->fullName;
            const std::string &sidecarFamily = sidecar->familyName;
            if (sidecarFull.compare(0, sidecarFamily.size(), sidecarFamily) == 0)
                styleTail(sidecarFull, sidecarFamily.size(), names.tsn);
            names.tfn = sidecarFamily;
        }
        break;
    case familyApple:
        if (!fullStartsWithFamily)
            names.tsn = names.sln;
        else if (!styleTail(full, family.size(), names.tsn))
            names.tsn = "Regular";
        break;
    case familyWindows:
        names.tfn = names.sgn;
        names.tsn = names.sln;
        break;
    default:
        nameByFontNameGrouping(style, grouping, type1.fontName);
        break;
    }
    names.mrn = names.ffn;
    names.msn = names.sgn;
    if (sidecar && !sidecar->panose.empty())
        names.dict["panose"] = sidecar->panose;
    deriveFromType1Names(options, style, type1, sidecar && sidecar->italic, grouping);
    if (grouping != familySingle)
        names.sgn = namingOfStyle(style).familyName(kImportedNameLength, false);
    return true;
}

bool FontImporter::nameFromType1AndFond(Style &style, const Type1Names &type1, const FondInfo *fond,
                                        const SidecarNames *sidecar)
{
    if (!fond)
        return nameFromType1(style, type1, sidecar);
    StyleNames &names = style.names;
    const std::int32_t grouping = familyGroupingOf(options);
    const std::string &full = type1.fullName;
    const std::string &family = type1.familyName;
    style.flags.bold = fond->bold;
    style.flags.italic = fond->italic;
    if (grouping == familyClassic) {
        names.ffn = fond->familyName;
    } else if (grouping == familyPostScript) {
        names.ffn = type1.fontName;
    } else if (grouping >= familySmart && grouping <= familySingle) {
        const std::string sidecarFull = sidecar ? sidecar->fullName : std::string();
        names.ffn = firstNonEmptyName({&full, &family, &sidecarFull}, fond->familyName + " " + fond->styleName);
    }
    names.psn = type1.fontName;
    names.tfn = family;
    names.sln = styleLinkName(style.flags.bold, style.flags.italic);
    if (grouping >= familySmart && grouping <= familyPostScript)
        names.sgn = fond->familyName;
    else if (grouping == familySingle)
        names.sgn = full;

    const bool fullStartsWithFamily = !family.empty() && full.compare(0, family.size(), family) == 0;
    switch (grouping) {
    case familySmart:
    case familyApple:
        if (fullStartsWithFamily) {
            if (!styleTail(full, family.size(), names.tsn))
                names.tsn = "Regular";
        } else if (grouping == familyApple) {
            names.tsn = fond->styleName;
        } else if (family.empty()) {
            names.tfn = fond->baseName;
            names.tsn = fond->styleName;
        }
        break;
    case familyClassic:
        names.tfn = fond->baseName;
        names.tsn = fond->styleName;
        break;
    case familyWindows:
        names.tfn = names.sgn;
        break;
    default:
        nameByFontNameGrouping(style, grouping, type1.fontName);
        break;
    }
    setMacNames(style, *fond);
    setFondMetrics(style, *fond);
    deriveFromType1Names(options, style, type1, fond->italic, grouping);
    return true;
}

bool FontImporter::applyFondNaming(Style *style, const FondInfo *fond)
{
    if (!fond)
        throw io::Exception{io::kNoFondRecord};
    if (!style)
        throw io::Exception{io::kNoStyle};
    setFondMetrics(*style, *fond);
    setFromMacResource(style->file, true);
    const std::int32_t grouping = familyGroupingOf(options);
    if (grouping == familyClassic) {
        style->names.ffn = fond->familyName;
    } else if (grouping == familySingle) {
        style->names.sgn = style->names.tfn;
        setLinkFlags(*style, false, false);
    } else {
        style->names.sgn = fond->familyName;
        setLinkFlags(*style, fond->bold, fond->italic);
    }
    setMacNames(*style, *fond);
    setSlopeWord(*style, style->flags.italic);
    return true;
}

void FontImporter::setMacNames(Style &style, const FondInfo &fond) const
{
    const bool macNaming = options ? options->t1import.readMacSpecificNaming : Opt_T1Import().readMacSpecificNaming;
    style.names.mrn = macNaming ? fond.familyName : style.names.ffn;
    style.names.msn = macNaming ? path.name : style.names.sgn;
}

} // namespace bm
