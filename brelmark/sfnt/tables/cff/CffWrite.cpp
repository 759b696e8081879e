#include "brelmark/sfnt/tables/cff/Cff.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/cff/CffSourceCharStrings.h"
#include "brelmark/sfnt/tables/cff/CffWriteParts.h"
#include "brelmark/sfnt/tables/cff/CharStringBuilder.h"
#include "brelmark/parallel/WorkerPool.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "support/cffbuilder/Subroutinizer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

namespace ot {

namespace {

using CffBytes = std::vector<std::uint8_t>;

// Where the parts after the String and Global Subr INDEXes go.
struct CffLayout {
    std::uint32_t charset = 0;
    std::uint32_t fdSelect = 0;
    std::uint32_t charStrings = 0;
    std::uint32_t fdArray = 0;
    std::uint32_t privateDict = 0;
    std::uint32_t privateSize = 0;
    std::uint32_t end = 0;
};

struct CffWriteSource {
    cffbuilder::SubroutinizedCharStrings charStrings;
    bm::CharStringBuilder::Box box;
};

void cffDictOp(CffBytes &out, std::initializer_list<double> operands, int op)
{
    for (double v : operands)
        appendDictNumber(out, v);
    appendCffOperator(out, op);
}

void cffDictString(CffBytes &out, CffTableData &d, const std::string &text, int op)
{
    if (!text.empty())
        cffDictOp(out, {static_cast<double>(d.sidForString(text))}, op);
}

CffIndex cffIndexOf(const std::vector<std::string> &entries)
{
    CffIndex index(0);
    for (const std::string &entry : entries)
        index.appendString(entry);
    return index;
}

bool cffBoxUsable(const bm::CharStringBuilder::Box &box)
{
    return !box.empty && box.xMin <= box.xMax && box.yMin <= box.yMax;
}

void cffDictDelta(CffBytes &out, const std::vector<double> &values, int op)
{
    if (values.empty())
        return;
    double previous = 0;
    for (double v : values) {
        appendDictNumber(out, v - previous);
        previous = v;
    }
    appendCffOperator(out, op);
}

void cffDictUnlessDefault(CffBytes &out, double value, double defaultValue, int op)
{
    if (value != defaultValue)
        cffDictOp(out, {value}, op);
}

// The hinting values of the Private DICT, each only when it differs from its default.
CffBytes cffPrivateHinting(const bm::FontHinting &hinting)
{
    CffBytes out;
    std::vector<double> values;
    hinting.blueValues(values);
    cffDictDelta(out, values, 6);
    values.clear();
    hinting.otherBlues(values);
    cffDictDelta(out, values, 7);
    values.clear();
    hinting.familyBlues(values);
    cffDictDelta(out, values, 8);
    values.clear();
    hinting.familyOtherBlues(values);
    cffDictDelta(out, values, 9);
    std::vector<double> snapH;
    std::vector<double> snapV;
    bm::FontHinting::stemSnap(snapH, hinting.t1stemsH);
    bm::FontHinting::stemSnap(snapV, hinting.t1stemsV);
    cffDictUnlessDefault(out, snapH.empty() ? 0 : snapH.front(), 0, 10);
    cffDictUnlessDefault(out, snapV.empty() ? 0 : snapV.front(), 0, 11);
    if (snapH.size() >= 2)
        cffDictDelta(out, snapH, 1012);
    if (snapV.size() >= 2)
        cffDictDelta(out, snapV, 1013);
    cffDictUnlessDefault(out, hinting.blueScale, 0.039625, 1009);
    cffDictUnlessDefault(out, hinting.blueShift, 7, 1010);
    cffDictUnlessDefault(out, hinting.blueFuzz, 1, 1011);
    if (hinting.forceBold)
        cffDictOp(out, {1}, 1014);
    return out;
}

// The Private DICT; Subrs counts from the DICT's own start, so it depends on its length.
CffBytes cffPrivateDict(const tCff &cff)
{
    const CffTableData &d = *cff.data;
    CffBytes fixed = cffPrivateHinting(cff.hinting);
    cffDictUnlessDefault(fixed, d.defaultWidthX, 0, 20);
    cffDictUnlessDefault(fixed, d.nominalWidthX, 0, 21);
    CffBytes out;
    std::size_t length = fixed.size() + 2;
    for (;;) {
        out = fixed;
        cffDictOp(out, {static_cast<double>(length)}, 19);
        if (out.size() == length)
            return out;
        length = out.size();
    }
}

CffBytes cffTopDict(tCff &cff, const CffLayout &layout, const bm::CharStringBuilder::Box &box)
{
    CffTableData &d = *cff.data;
    CffBytes out;
    cffDictString(out, d, cff.names.dictValue("version"), 0);
    cffDictString(out, d, cff.names.dictValue("copyright"), 1);
    cffDictString(out, d, cff.names.ffn, 2);
    cffDictString(out, d, cff.names.tfn, 3);
    cffDictString(out, d, cff.names.weight, 4);
    if (cff.styleFlags.monospaced)
        cffDictOp(out, {1}, 1001);
    if (cff.metrics.italicAngle != 0)
        cffDictOp(out, {cff.metrics.italicAngle}, 1002);
    const double underline = cff.metrics.underlinePosition - cff.metrics.underlineThickness / 2;
    if (underline != -100)
        cffDictOp(out, {underline}, 1003);
    if (cff.metrics.underlineThickness != 50)
        cffDictOp(out, {cff.metrics.underlineThickness}, 1004);
    // Glyph units relate to the em through the units per em; the model's matrix adds a slant.
    const double shear = cff.matrix[3] != 0 ? cff.matrix[2] / cff.matrix[3] : 0;
    if (const auto fontMatrix = cffFontMatrix(cff.metrics.upm, shear)) {
        for (double v : *fontMatrix)
            appendDictReal(out, v);
        appendCffOperator(out, 1007);
    }
    if (cffBoxUsable(box))
        cffDictOp(out, {std::floor(box.xMin), std::floor(box.yMin), std::ceil(box.xMax), std::ceil(box.yMax)}, 5);
    const double glyphCount = static_cast<double>(cff.glyphs.size());
    if (cff.isCid) {
        cffDictOp(out, {static_cast<double>(d.sidForString("Adobe")), static_cast<double>(d.sidForString("Identity")), 0},
                  1030);
        if (cff.glyphs.size() != 8720)
            cffDictOp(out, {glyphCount}, 1034);
    }
    cffDictOp(out, {static_cast<double>(layout.charset)}, 15);
    cffDictOp(out, {static_cast<double>(layout.charStrings)}, 17);
    if (cff.isCid) {
        cffDictOp(out, {static_cast<double>(layout.fdArray)}, 1036);
        cffDictOp(out, {static_cast<double>(layout.fdSelect)}, 1037);
    } else {
        cffDictOp(out, {static_cast<double>(layout.privateSize), static_cast<double>(layout.privateDict)}, 18);
    }
    return out;
}

CffBytes cffFdSelect(std::size_t glyphCount)
{
    const auto n = static_cast<std::uint16_t>(glyphCount);
    return {3, 0, 1, 0, 0, 0, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n & 0xFF)};
}

CffBytes cffFdArray(tCff &cff, const CffLayout &layout)
{
    CffBytes fontDict;
    cffDictString(fontDict, *cff.data, cff.names.psn, 1038);
    cffDictOp(fontDict, {static_cast<double>(layout.privateSize), static_cast<double>(layout.privateDict)}, 18);
    CffIndex index(0);
    index.appendBytes(fontDict);
    CffBytes out;
    index.writeTo(out);
    return out;
}

void cffExpectAt(const CffBytes &out, std::uint32_t offset)
{
    if (out.size() != offset)
        throw Exception{kCffLayoutMismatch};
}

// The whole table: the layout is recomputed until the Top DICT's offsets settle.
CffBytes assembleCff(tCff &cff, const CffWriteSource &source)
{
    CffTableData &d = *cff.data;
    CffIndex names(0);
    names.appendString(cff.names.psn);
    const CffIndex charStrings = cffIndexOf(source.charStrings.charStrings);
    const CffIndex globalSubrs = cffIndexOf(source.charStrings.globalSubrs);
    const CffIndex localSubrs = cffIndexOf(source.charStrings.localSubrs);
    const CffBytes charset = encodeCffCharset(d.glyphSids, cff.isCid);
    const CffBytes fdSelect = cffFdSelect(cff.glyphs.size());
    const CffBytes privateDict = cffPrivateDict(cff);

    CffLayout layout;
    CffBytes topDict;
    for (int round = 0; round < 16; ++round) {
        topDict = cffTopDict(cff, layout, source.box); // may add strings
        CffIndex top(0);
        top.appendBytes(topDict);
        CffLayout next;
        std::uint32_t at = 4 + static_cast<std::uint32_t>(names.writtenSize() + top.writtenSize()
                                                          + d.strings.writtenSize() + globalSubrs.writtenSize());
        next.charset = at;
        at += static_cast<std::uint32_t>(charset.size());
        if (cff.isCid) {
            next.fdSelect = at;
            at += static_cast<std::uint32_t>(fdSelect.size());
        }
        next.charStrings = at;
        at += static_cast<std::uint32_t>(charStrings.writtenSize());
        next.privateSize = static_cast<std::uint32_t>(privateDict.size());
        if (cff.isCid) {
            next.fdArray = at;
            next.privateDict = layout.privateDict; // the last round's guess sizes the FDArray
            at += static_cast<std::uint32_t>(cffFdArray(cff, next).size());
        }
        next.privateDict = at;
        at += next.privateSize;
        next.end = at + static_cast<std::uint32_t>(localSubrs.writtenSize());
        const bool settled = next.privateDict == layout.privateDict && next.charStrings == layout.charStrings
                             && next.fdArray == layout.fdArray;
        layout = next;
        if (settled)
            break;
    }

    CffBytes out{cff.majorVersion, cff.minorVersion, 4, 1};
    names.writeTo(out);
    CffIndex top(0);
    top.appendBytes(topDict);
    top.writeTo(out);
    d.strings.writeTo(out);
    globalSubrs.writeTo(out);
    cffExpectAt(out, layout.charset);
    out.insert(out.end(), charset.begin(), charset.end());
    if (cff.isCid) {
        cffExpectAt(out, layout.fdSelect);
        out.insert(out.end(), fdSelect.begin(), fdSelect.end());
    }
    cffExpectAt(out, layout.charStrings);
    charStrings.writeTo(out);
    if (cff.isCid) {
        cffExpectAt(out, layout.fdArray);
        const CffBytes fdArray = cffFdArray(cff, layout);
        out.insert(out.end(), fdArray.begin(), fdArray.end());
    }
    cffExpectAt(out, layout.privateDict);
    out.insert(out.end(), privateDict.begin(), privateDict.end());
    localSubrs.writeTo(out); // Subrs always points here, so an empty INDEX when there are none
    cffExpectAt(out, layout.end);
    return out;
}

void printCffProgress(std::size_t glyphCount, std::size_t index)
{
    if (glyphCount < 10001)
        return;
    if (index == 0)
        std::cout << "Preparing glyphs  : ";
    if (index % 1000 == 0)
        std::cout << '-';
    if (index + 1 == glyphCount)
        std::cout << '\n';
}

// Each glyph's charstring on worker threads, in glyph order: an unchanged glyph's own, else
// drawn anew. The box of every range is united afterwards (the union does not depend on
// the order).
void convertCffGlyphsSideBySide(const tCff &cff, const bm::CharStringBuilder &builder,
                                const UnchangedOutlines &unchanged, CffWriteSource &source)
{
    const std::size_t count = cff.glyphs.size();
    constexpr std::size_t kGlyphsPerRange = 32;
    std::vector<std::vector<std::uint8_t>> charStrings(count);
    std::vector<bm::CharStringBuilder::Box> boxes((count + kGlyphsPerRange - 1) / kGlyphsPerRange);
    const bm::Glyph empty;
    const CffTableData &d = *cff.data;
    bm::forEachRange(count, kGlyphsPerRange, [&](std::size_t begin, std::size_t end) {
        bm::CharStringBuilder::Box &box = boxes[begin / kGlyphsPerRange];
        for (std::size_t i = begin; i < end; ++i) {
            const bm::Glyph &glyph = cff.glyphs[i] ? *cff.glyphs[i] : empty;
            std::optional<std::vector<std::uint8_t>> kept;
            if (unchanged[i])
                kept = unchangedCharStringOf(glyph, *unchanged[i], d.defaultWidthX, d.nominalWidthX, box);
            charStrings[i] = kept ? std::move(*kept) : builder.charStringOf(glyph, box);
        }
    });
    source.charStrings.charStrings.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        printCffProgress(count, i);
        source.charStrings.charStrings.emplace_back(charStrings[i].begin(), charStrings[i].end());
    }
    for (const bm::CharStringBuilder::Box &box : boxes)
        bm::CharStringBuilder::unite(source.box, box);
}

CffWriteSource convertCffGlyphs(tCff &cff, const UnchangedOutlines &unchanged)
{
    const CffTableData &d = *cff.data;
    const bm::Options *options = cff.owner ? cff.owner->options : nullptr;
    bm::CharStringBuilder builder;
    builder.configure(options ? options->otexport.writeHintedFont : false, cff.isCid);
    builder.setKeepFractional(options && !options->otexport.roundCoordinates);
    builder.setAutohinter(d.autohinter);
    builder.setTransform(d.transform);
    builder.setWidths(d.defaultWidthX, d.nominalWidthX);
    CffWriteSource source;
    convertCffGlyphsSideBySide(cff, builder, unchanged, source);
    return source;
}

// Whether the subroutinizer should run; warns when it is skipped for the font's size.
bool cffShouldSubroutinize(const tCff &cff)
{
    const bm::Options *options = cff.owner ? cff.owner->options : nullptr;
    if (options && !options->otexport.subrize)
        return false;
    if (cff.glyphs.size() >= 70000) {
        std::cerr << "Warning: there are too many glyphs in the font for the subrotinization\n";
        return false;
    }
    double nodes = 0;
    double contours = 0;
    std::int32_t largest = 0;
    for (const bm::Glyph *glyph : cff.glyphs) {
        if (const bm::BrelmarkData *data = glyph ? glyph->bmData() : nullptr) {
            const bm::NodeContourCount count = data->countNodesContours();
            nodes += count.nodes;
            contours += count.contours;
            largest = std::max(largest, count.nodes);
        }
    }
    const double n = std::max<double>(1, static_cast<double>(cff.glyphs.size()));
    if (nodes / n >= 1300 || contours / n >= 175) {
        std::cerr << "Warning: glyphs are too complex for the subrotinization\n";
        return false;
    }
    if (largest >= 1000) {
        std::cerr << "Warning: font contains glyph which is too complex for the subrotinization\n";
        return false;
    }
    return true;
}

// The source charstrings with the subroutines and widths they count on, when every glyph
// is as it was read.
std::optional<CffWriteSource> unchangedCffGlyphs(tCff &cff, const UnchangedOutlines &outlines)
{
    std::optional<UnchangedCharStrings> unchanged = unchangedSourceCharStrings(cff, outlines);
    if (!unchanged)
        return std::nullopt;
    CffWriteSource source;
    source.charStrings.charStrings = std::move(unchanged->charStrings);
    source.charStrings.localSubrs = unchanged->font->localSubrs;
    source.charStrings.globalSubrs = unchanged->font->globalSubrs;
    source.charStrings.subroutinized = !source.charStrings.localSubrs.empty() || !source.charStrings.globalSubrs.empty();
    source.box = unchanged->box;
    cff.data->defaultWidthX = unchanged->font->defaultWidthX;
    cff.data->nominalWidthX = unchanged->font->nominalWidthX;
    return source;
}

} // namespace

void tCff::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    tHead &head = loadedSibling<tHead>(*this, "head", kHeadMissing);
    // The builder path left the own writer's preparation out of prepare.
    if (data->useCffBuilder)
        prepareCffOwnWriter(*this);
    const UnchangedOutlines outlines = unchangedOutlines(*this);
    std::optional<CffWriteSource> unchanged = unchangedCffGlyphs(*this, outlines);
    CffWriteSource source = unchanged ? std::move(*unchanged) : convertCffGlyphs(*this, outlines);
    if (!unchanged && data->useCffBuilder && cffShouldSubroutinize(*this))
        source.charStrings = cffbuilder::subroutinize(source.charStrings.charStrings);
    const CffBytes bytes = assembleCff(*this, source);
    if (!s.out)
        throw Exception{kWriteError};
    s.out->write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!s.out->good())
        throw Exception{kWriteError};
    if (cffBoxUsable(source.box)) {
        head.xMin = static_cast<std::int16_t>(std::floor(source.box.xMin));
        head.yMin = static_cast<std::int16_t>(std::floor(source.box.yMin));
        head.xMax = static_cast<std::int16_t>(std::ceil(source.box.xMax));
        head.yMax = static_cast<std::int16_t>(std::ceil(source.box.yMax));
    }
    state = TableState::Written;
}

} // namespace ot
