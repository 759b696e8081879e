#include "brelmark/sfntexport/Writer.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/importer/CaretSlope.h"
#include "brelmark/opentype/LayoutFea.h"
#include "brelmark/sfnt/FixedPoint.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/naming/Post.h"
#include "brelmark/style/NameIdKeys.h"
#include "brelmark/style/StyleWords.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace ot {

namespace {

// Follows the application's version in the unique name (name ID 3).
constexpr const char *kProductCode = "Morvane 1.0";

// Dropping the fraction, as the metric fields of the tables want it.
std::int16_t truncatedMetric(double value)
{
    if (!(value == value))
        return 0;
    return static_cast<std::int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

std::int16_t roundedMetric(double value)
{
    return static_cast<std::int16_t>(std::clamp(bm::roundHalfAway(value), -32768, 32767));
}

bool hasNameId(const tName &name, std::uint16_t id)
{
    return std::any_of(name.records.begin(), name.records.end(),
                       [&](const NameRecord &record) { return record.nameID == id; });
}

std::string decimalText(std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

// A class from a style word in the name; 0 when the name holds none.
std::int32_t widthClassOfName(const std::string &name)
{
    std::int64_t length = 0;
    std::int32_t value = 0;
    return bm::widthClassFromName(name, length, value) >= 0 ? value : 0;
}

std::int32_t weightClassOfName(const std::string &name)
{
    std::int64_t length = 0;
    std::int32_t value = 0;
    return bm::weightClassFromName(name, length, value) >= 0 ? value : 0;
}

void setFixedPitchPanose(bm::Panose &panose)
{
    auto &v = panose.values;
    switch (v[0]) {
    case 3:
    case 5: v[3] = 3; break;
    case 2:
    case 4: v[3] = 9; break;
    default: {
        const std::uint16_t weight = v[2];
        v.fill(0);
        v[0] = 2;
        v[2] = weight;
        v[3] = 9;
    }
    }
}

} // namespace

void setFontBox(tHead &head, FontFile &file)
{
    // Every glyph with points or kept components counts, composites included.
    head.xMin = head.yMin = SHRT_MAX;
    head.xMax = head.yMax = SHRT_MIN;
    if (const bm::GlyphVector *records = file.glyphRecords())
        for (const bm::Glyph *glyph : *records) {
            const bm::TrueTypeData *data = glyph ? glyph->ttData() : nullptr;
            if (data && ((data->valid() && !data->endpoint.empty()) || !glyph->components.empty()))
                head.uniteBox(*data);
        }
    if (head.xMin > head.xMax)
        head.xMin = head.yMin = head.xMax = head.yMax = 0;
}

bool Writer::symbolNames() const { return style->coding.symbol && !writerOptions().postScriptOutlines; }

void Writer::readRoundedValue(const std::string &key, std::int16_t &field) const
{
    double value = 0;
    if (style && style->metrics.dictValue(key, value))
        field = roundedMetric(value);
}

void Writer::fillFontWideValuesBeforeLayout(FontFile &file)
{
    const bool postScript = writerOptions().postScriptOutlines;
    tHead &head = requireTable<tHead>(file, "head");
    head.flags.baselineAtZero = true;
    head.flags.lsbAtZero = true;
    tOS2 &os2 = requireTable<tOS2>(file, "OS/2");
    for (std::size_t i = 0; i < os2.ulUnicodeRange.size() && i < style->coding.unicodeRange.size(); ++i)
        os2.ulUnicodeRange[i] = style->coding.unicodeRange[i];
    for (std::size_t i = 0; i < os2.ulCodePageRange.size() && i < style->coding.codepageRange.size(); ++i)
        os2.ulCodePageRange[i] = style->coding.codepageRange[i];
    tCmap &cmap = requireTable<tCmap>(file, "cmap");
    cmap.symbol = style->coding.symbol && !postScript;
    cmap.remapSymbolCodes = style->coding.symbol && postScript;

    if (!postScript)
        requireTable<tGlyf>(file, "glyf").prepare(); // before the tables that read the glyph records
    requireTable<tName>(file, "name").prepare();
    cmap.prepare();
    requireTable<tHmtx>(file, "hmtx").prepare();
    if (!postScript)
        setFontBox(head, file);

    tPost &post = requireTable<tPost>(file, "post");
    post.version = postScript || writerOptions().GlyphNames == 3 ? kPostVersion3 : kPostVersion2;
    post.prepare();
    os2.prepare();
    if (style->flags.bold) {
        head.macStyle.bold = true;
        os2.fsSelection.bold = true;
    }
    if (style->flags.italic) {
        head.macStyle.italic = true;
        os2.fsSelection.italic = true;
    }
}

void Writer::fillFontWideValuesAfterLayout(FontFile &file)
{
    fillOs2Classes(file);
    fillNames(file);
    fillHheaMetrics(file);
    fillOs2AfterLayout(file);
    fillHeadHheaPostAfterLayout(file);
}

void Writer::fillNames(FontFile &file)
{
    tName &name = requireTable<tName>(file, "name");
    const bm::StyleNames &names = style->names;
    const bool symbol = symbolNames();
    const bool postScript = writerOptions().postScriptOutlines;
    name.setNames(1, names.sgn, symbol, true, true);
    name.setNames(2, names.sln, symbol, true, true);
    if (names.tfn != names.sgn)
        name.setNames(16, names.tfn, symbol, false, true);
    if (names.tsn != names.sln)
        name.setNames(17, names.tsn, symbol, false, true);
    name.setNames(4, names.ffn, symbol, true, true);
    name.setNames(6, names.psn, symbol, true, true);
    name.setNames(5, names.version, symbol, true, true);
    if (postScript)
        name.setNames(4, names.psn, symbol, false, true);
    if (!symbol && !names.mrn.empty() && names.mrn != names.ffn)
        name.setNames(18, names.mrn, symbol, true, false);
    for (std::uint16_t id : {0, 7, 8, 9, 10, 11, 12, 13, 14, 19})
        name.setNames(id, names.nameById(id), symbol, true, true);
    if (!hasNameId(name, 5))
        name.setNames(5, names.versionString(), symbol, true, true);
    if (!hasNameId(name, 3)) {
        const std::string unique = names.version + ";" + names.dictValue("vendor_code") + ";" + names.psn + ";"
            + decimalText(std::int64_t{font->created.tm_year} + 1900) + ";" + kProductCode;
        name.setNames(3, unique, symbol, true, true);
    }
    for (const auto &[key, record] : names.translated) {
        const std::int32_t id = bm::nameIdForKey(key);
        if (id >= 0)
            name.setName(static_cast<std::uint16_t>(id), 3, symbol ? 0 : 1, record.code, record.text);
    }
}

void Writer::fillOs2Classes(FontFile &file)
{
    tOS2 &os2 = requireTable<tOS2>(file, "OS/2");
    tHead &head = requireTable<tHead>(file, "head");
    const bm::Metrics &m = style->metrics;
    const bm::StyleFlagBlock &flags = style->flags;
    if (!flags.bold && !flags.italic)
        os2.fsSelection.regular = true;
    os2.version = 4;
    os2.embedding.level = flags.embedding;
    os2.embedding.noSubsetting = flags.noSubsetting;
    os2.embedding.bitmapOnly = flags.bitmapOnly;

    std::int32_t widthClass = widthClassOfName(style->names.width);
    if (widthClass == 0)
        widthClass = bm::roundHalfAway(m.width);
    os2.usWidthClass = static_cast<std::uint16_t>(std::clamp(widthClass, 0, 0xFFFF));
    head.macStyle.condensed = widthClass < 4;
    head.macStyle.extended = widthClass > 6;

    std::int32_t weightClass = bm::roundHalfAway(m.weight);
    if (weightClass == 0) {
        weightClass = weightClassOfName(style->names.weight);
        if (writerOptions().postScriptOutlines && weightClass == 100)
            weightClass = 250;
        else if (writerOptions().postScriptOutlines && weightClass == 200)
            weightClass = 265;
        if (weightClass == 0)
            weightClass = 400;
    }
    os2.usWeightClass = static_cast<std::uint16_t>(std::clamp(weightClass, 0, 0xFFFF));
}

void Writer::fillOs2AfterLayout(FontFile &file)
{
    tOS2 &os2 = requireTable<tOS2>(file, "OS/2");
    const bm::Metrics &m = style->metrics;
    const bm::StyleFlagBlock &flags = style->flags;
    os2.achVendID = style->names.dictValue("vendor_code");
    os2.fsSelection.useTypoMetrics = flags.fsSelection.useTypoMetrics;
    os2.usMaxContext = static_cast<std::uint16_t>(std::clamp(font->maxContext, 0, 0xFFFF));
    os2.sTypoAscender = truncatedMetric(m.ascender);
    os2.sTypoDescender = truncatedMetric(m.descender);
    os2.sTypoLineGap = truncatedMetric(m.lineGap);
    os2.usWinAscent = static_cast<std::uint16_t>(truncatedMetric(m.safeTop));
    os2.usWinDescent = static_cast<std::uint16_t>(std::max<std::int16_t>(0, truncatedMetric(m.safeBottom)));
    if (os2.usWinAscent == 0) {
        const tHhea &hhea = requireTable<tHhea>(file, "hhea");
        os2.usWinAscent = static_cast<std::uint16_t>(hhea.ascender);
        os2.usWinDescent = static_cast<std::uint16_t>(-hhea.descender);
    }
    os2.sCapHeight = truncatedMetric(m.capsHeight);
    os2.sxHeight = truncatedMetric(m.xHeight);
    readRoundedValue("subscript_x_size", os2.ySubscriptXSize);
    readRoundedValue("subscript_y_size", os2.ySubscriptYSize);
    readRoundedValue("subscript_x_offset", os2.ySubscriptXOffset);
    readRoundedValue("subscript_y_offset", os2.ySubscriptYOffset);
    readRoundedValue("superscript_x_size", os2.ySuperscriptXSize);
    readRoundedValue("superscript_y_size", os2.ySuperscriptYSize);
    readRoundedValue("superscript_x_offset", os2.ySuperscriptXOffset);
    readRoundedValue("superscript_y_offset", os2.ySuperscriptYOffset);
    readRoundedValue("strikeout_size", os2.yStrikeoutSize);
    readRoundedValue("strikeout_position", os2.yStrikeoutPosition);
    std::int32_t familyClass = 0;
    if (style->intValue("ibm_family_class", familyClass))
        os2.sFamilyClass = static_cast<std::int16_t>(familyClass);
    os2.panose.parse(style->names.dictValue("panose"));
    if (flags.monospaced)
        setFixedPitchPanose(os2.panose);
}

void Writer::fillHheaMetrics(FontFile &file)
{
    const bm::Metrics &m = style->metrics;
    tHhea &hhea = requireTable<tHhea>(file, "hhea");
    hhea.prepare();
    hhea.ascender = truncatedMetric(m.ascender);
    hhea.descender = truncatedMetric(m.descender);
    hhea.lineGap = truncatedMetric(m.lineGap);
    const auto custom = style->flags.flags.find("hhea_use_custom");
    if (custom != style->flags.flags.end() && custom->second) {
        readRoundedValue("hhea_line_gap", hhea.lineGap);
        readRoundedValue("hhea_ascender", hhea.ascender);
        readRoundedValue("hhea_descender", hhea.descender);
    }
}

void Writer::fillHeadHheaPostAfterLayout(FontFile &file)
{
    const bm::Metrics &m = style->metrics;
    tHhea &hhea = requireTable<tHhea>(file, "hhea");
    int rise = 1;
    int run = 0;
    bm::caretSlopeFromAngle(-m.italicAngle, rise, run);
    hhea.caretSlopeRise = static_cast<std::int16_t>(rise);
    hhea.caretSlopeRun = static_cast<std::int16_t>(run);
    hhea.caretOffset = truncatedMetric(m.caretOffset);

    tPost &post = requireTable<tPost>(file, "post");
    post.underlinePosition = truncatedMetric(m.underlinePosition);
    post.underlineThickness = truncatedMetric(m.underlineThickness);
    post.italicAngle = bm::toFixed(m.italicAngle);
    post.isFixedPitch = style->flags.monospaced;

    tHead &head = requireTable<tHead>(file, "head");
    std::int32_t direction = 0;
    if (style->intValue("head_font_direction_hint", direction))
        head.fontDirectionHint = static_cast<std::int16_t>(direction);
    head.fontRevision = static_cast<std::uint32_t>(
        bm::toFixed(style->names.versionMajor + style->names.versionMinor / 1000.0));
}

} // namespace ot
