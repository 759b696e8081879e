#include "CmapTestSupport.h"
#include "../SfntTestCommon.h"

#include "brelmark/sfnt/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using cmaptest::Bytes;
using cmaptest::GlyphList;
using ot::CmapRange;
using ot::CmapSubtable;
using Mapping = std::map<std::uint32_t, std::int32_t>;

// Glyphs 0..count-1; each (glyph, code) pair gives the glyph that code.
std::vector<std::vector<std::int32_t>> codesOf(std::size_t count, const std::vector<std::pair<int, int>> &pairs)
{
    std::vector<std::vector<std::int32_t>> codes(count);
    for (const auto &[glyph, code] : pairs)
        codes[static_cast<std::size_t>(glyph)].push_back(code);
    return codes;
}

std::vector<std::pair<int, int>> run(int firstGlyph, int firstCode, int count)
{
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < count; ++i)
        pairs.emplace_back(firstGlyph + i, firstCode + i);
    return pairs;
}

const CmapRange kFinal{0xFFFF, 0xFFFF, 0, true, {}};

using sfnttest::thrownCode;

void putU16(Bytes &out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void putU32(Bytes &out, std::uint32_t v)
{
    putU16(out, v >> 16);
    putU16(out, v & 0xFFFF);
}

struct SegmentCase {
    const char *name;
    std::vector<std::vector<std::int32_t>> codes;
    std::vector<CmapRange> expected;
};

TEST(CmapSubtableBuild, Format4SegmentsFollowGlyphRuns)
{
    const std::vector<SegmentCase> cases = {
        {"nine codes with consecutive glyphs: one delta segment", codesOf(14, run(5, 0x41, 9)),
         {{0x41, 0x49, 5, true, {}}, kFinal}},
        {"eight codes: one array segment", codesOf(13, run(5, 0x41, 8)),
         {{0x41, 0x48, 5, true, {5, 6, 7, 8, 9, 10, 11, 12}}, kFinal}},
        {"a single code: a delta segment", codesOf(2, {{1, 0x20}}), {{0x20, 0x20, 1, true, {}}, kFinal}},
        {"the later glyph wins a shared code", codesOf(3, {{1, 0x41}, {2, 0x41}}), {{0x41, 0x41, 2, true, {}}, kFinal}},
        {"a mapped 0xFFFF ends the list itself", codesOf(2, {{1, 0xFFFF}}), {{0xFFFF, 0xFFFF, 1, true, {}}}},
        {"no codes: the final segment alone", codesOf(2, {}), {kFinal}},
    };
    for (const SegmentCase &c : cases) {
        const GlyphList list(c.codes);
        const CmapSubtable subtable = CmapSubtable::build(3, 1, 0, 4, list.glyphs, false);
        EXPECT_EQ(subtable.ranges, c.expected) << c.name;
    }
}

TEST(CmapSubtableBuild, Format12GroupsRunAcrossPlanes)
{
    const GlyphList list(codesOf(6, {{1, 0x41}, {2, 0x42}, {3, 0x1F600}, {4, 0x1F601}, {5, 0x1F603}}));
    const CmapSubtable subtable = CmapSubtable::build(3, 10, 0, 12, list.glyphs, false);
    const std::vector<CmapRange> expected = {
        {0x41, 0x42, 1, true, {}}, {0x1F600, 0x1F601, 3, true, {}}, {0x1F603, 0x1F603, 5, true, {}}};
    EXPECT_EQ(subtable.ranges, expected);
    EXPECT_TRUE(subtable.hasBmp);
    EXPECT_TRUE(subtable.hasSupplementary);
    EXPECT_EQ(subtable.glyphFor(0x1F601), 4);
}

TEST(CmapSubtableBuild, SymbolAreaCodesGainTheirWesternCharacter)
{
    struct Case {
        const char *name;
        std::vector<std::vector<std::int32_t>> codes;
        Mapping expected;
    };
    const std::vector<Case> cases = {
        {"U+F041 also maps A", codesOf(2, {{1, 0xF041}}), {{0x41, 1}, {0xF041, 1}}},
        {"A of another glyph stays", codesOf(3, {{1, 0xF041}, {2, 0x41}}), {{0x41, 2}, {0xF041, 1}}},
        {"byte 0x80 is the euro sign", codesOf(2, {{1, 0xF080}}), {{0x20AC, 1}, {0xF080, 1}}},
        {"byte 0x81 is undefined", codesOf(2, {{1, 0xF081}}), {{0xF081, 1}}},
        {"below the symbol area nothing is added", codesOf(2, {{1, 0xF01F}}), {{0xF01F, 1}}},
    };
    for (const Case &c : cases) {
        const GlyphList list(c.codes);
        EXPECT_EQ(cmaptest::mappingOf(CmapSubtable::build(3, 0, 0, 4, list.glyphs, true)), c.expected) << c.name;
    }
}

TEST(CmapSubtableBuild, AliasesAreNotAddedWithoutTheFlag)
{
    const GlyphList list(codesOf(2, {{1, 0xF041}}));
    EXPECT_EQ(CmapSubtable::build(3, 0, 0, 4, list.glyphs, false).glyphFor(0x41), 0);
}

TEST(CmapSubtableWrite, Format6RunsFromFirstToLastMappedCode)
{
    CmapSubtable subtable(1, 0, 0, 6);
    subtable.setMapping(0x41, 3);
    subtable.setMapping(0x43, 4);
    // firstCode 0x41, entryCount 0x43 - 0x41 + 1 = 3, glyphs 3, 0, 4: 10 + 3 * 2 bytes.
    const Bytes expected = {0, 6, 0, 16, 0, 0, 0, 0x41, 0, 3, 0, 3, 0, 0, 0, 4};
    EXPECT_EQ(cmaptest::bodyOf(subtable), expected);

    const Bytes empty = {0, 6, 0, 10, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(cmaptest::bodyOf(CmapSubtable(1, 0, 0, 6)), empty);
}

TEST(CmapSubtableWrite, Format10IsWrittenInTheLayoutOf12)
{
    const GlyphList list(codesOf(2, {{1, 0x10400}}));
    const Bytes body = cmaptest::bodyOf(CmapSubtable::build(3, 10, 0, 10, list.glyphs, false));
    // Format 12, reserved, length 16 + 12, language, one group 0x10400..0x10400 -> 1.
    const Bytes expected = {0, 12, 0, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 1,
                            0, 1, 4, 0, 0, 1, 4, 0, 0, 0, 0, 1};
    EXPECT_EQ(body, expected);
}

TEST(CmapSubtableWrite, FormatsWithoutAWriterWriteNothing)
{
    for (const int format : {0, 2, 8, 13, 14}) {
        CmapSubtable subtable(3, 1, 0, format);
        subtable.setMapping(0x41, 1);
        EXPECT_FALSE(subtable.writable()) << format;
        EXPECT_TRUE(cmaptest::bodyOf(subtable).empty()) << format;
    }
}

TEST(CmapSubtableWrite, ReadFormat4IsWrittenFromItsMapping)
{
    const GlyphList list(codesOf(20, {{1, 0x20}, {7, 0x21}, {3, 0x3000}}));
    const CmapSubtable built = CmapSubtable::build(3, 1, 0, 4, list.glyphs, false);
    const CmapSubtable read = cmaptest::parsed(cmaptest::bodyOf(built));
    ASSERT_TRUE(read.ranges.empty());
    EXPECT_EQ(cmaptest::bodyOf(read), cmaptest::bodyOf(built));
}

// A format 4 body keeps at most 65,535 bytes: the lowest codes, then the final segment.
TEST(CmapSubtableWrite, Format4KeepsWhatFitsLowestCodesFirst)
{
    struct Case {
        const char *name;
        std::function<std::int32_t(std::uint32_t)> glyphOf; // 0 leaves the code unmapped
        std::size_t size;
        std::uint32_t lastKept;
    };
    const std::vector<Case> cases = {
        // Every code 1..0xFFFE in one array segment (no two glyphs consecutive): 16 header
        // bytes, 2 segments of 8, then (65535 - 32) / 2 = 32751 glyphs: codes 1..32751.
        {"an array segment is cut", [](std::uint32_t c) { return static_cast<std::int32_t>(c * 7 % 1000 + 1); },
         32 + 2 * 32751, 32751},
        // Every even code alone: 8 bytes per segment, (65535 - 16) / 8 = 8189 segments,
        // the last one final: 8188 codes 2..16376.
        {"single-code segments are dropped", [](std::uint32_t c) { return c % 2 ? 0 : static_cast<std::int32_t>(c / 2); },
         16 + 8 * 8189, 16376},
    };
    for (const Case &c : cases) {
        CmapSubtable subtable(3, 1, 0, 4);
        for (std::uint32_t code = 1; code < 0xFFFF; ++code)
            if (c.glyphOf(code))
                subtable.setMapping(code, c.glyphOf(code));
        EXPECT_TRUE(subtable.format4Overflows()) << c.name;
        const Bytes body = cmaptest::bodyOf(subtable);
        EXPECT_EQ(body.size(), c.size) << c.name;
        const CmapSubtable read = cmaptest::parsed(body);
        std::uint32_t code = c.lastKept + 1;
        EXPECT_EQ(read.nextMapped(code), 0) << c.name;
        EXPECT_EQ(read.glyphFor(c.lastKept), c.glyphOf(c.lastKept)) << c.name;
        EXPECT_EQ(read.glyphFor(2), c.glyphOf(2)) << c.name;
    }
}

TEST(CmapSubtableRead, Format4RangeOffset0xFFFFCountsAsDelta)
{
    Bytes bytes;
    for (const std::uint32_t v : {4u, 32u, 0u, 4u, 4u, 1u, 0u}) // format .. rangeShift, 2 segments
        putU16(bytes, v);
    for (const std::uint32_t v : {0x43u, 0xFFFFu, 0u, 0x41u, 0xFFFFu, 4u, 1u, 0xFFFFu, 0u})
        putU16(bytes, v); // ends, pad, starts, deltas, range offsets
    const CmapSubtable read = cmaptest::parsed(bytes);
    EXPECT_EQ(cmaptest::mappingOf(read), (Mapping{{0x41, 0x45}, {0x42, 0x46}, {0x43, 0x47}}));
}

TEST(CmapSubtableRead, Format2MapsSingleAndDoubleByteCodes)
{
    Bytes bytes;
    putU16(bytes, 2);
    putU16(bytes, 544); // 6 + 512 keys + 2 sub-headers of 8 + 3 glyphs of 2
    putU16(bytes, 0);
    for (int high = 0; high < 256; ++high)
        putU16(bytes, high == 0x81 ? 8 : 0);
    // Sub-header 0 at 518: its range offset field at 524 points at the glyphs at 534.
    for (const std::uint32_t v : {0x20u, 2u, 0u, 10u})
        putU16(bytes, v);
    // Sub-header 1: field at 532, its one value the third glyph at 538; delta 10.
    for (const std::uint32_t v : {0x40u, 1u, 10u, 6u})
        putU16(bytes, v);
    for (const std::uint32_t v : {3u, 4u, 5u})
        putU16(bytes, v);
    EXPECT_EQ(cmaptest::mappingOf(cmaptest::parsed(bytes)), (Mapping{{0x20, 3}, {0x21, 4}, {0x8140, 15}}));
}

TEST(CmapSubtableRead, GroupsAreBoundedByTheLengthAndTheCodeSpace)
{
    for (const std::uint32_t format : {12u, 13u}) {
        Bytes bytes;
        putU16(bytes, format);
        putU16(bytes, 0);
        putU32(bytes, 16 + 3 * 12); // room for three of the five groups counted
        putU32(bytes, 0);
        putU32(bytes, 5);
        for (const std::uint32_t v : {0x41u, 0x42u, 1u, 0x50u, 0x4Fu, 9u, 0x10FFFFu, 0x110000u, 3u, 0x60u, 0x60u, 4u})
            putU32(bytes, v);
        const CmapSubtable read = cmaptest::parsed(bytes);
        const std::vector<CmapRange> expected = {{0x41, 0x42, 1, format == 12, {}}};
        EXPECT_EQ(read.ranges, expected) << format;
        EXPECT_EQ(read.glyphFor(0x42), format == 12 ? 2 : 1) << format;
        EXPECT_EQ(read.glyphFor(0x60), 0) << format;
    }
}

TEST(CmapSubtableRead, Format10CountIsBoundedByTheLength)
{
    Bytes bytes;
    putU16(bytes, 10);
    putU16(bytes, 0);
    putU32(bytes, 24);
    putU32(bytes, 0);
    putU32(bytes, 0x10000);
    putU32(bytes, 1000);
    putU16(bytes, 7);
    putU16(bytes, 8);
    putU16(bytes, 9); // past the length
    EXPECT_EQ(cmaptest::mappingOf(cmaptest::parsed(bytes)), (Mapping{{0x10000, 7}, {0x10001, 8}}));
}

TEST(CmapSubtableRead, Format0NeedsItsFixedLength)
{
    Bytes bytes;
    putU16(bytes, 0);
    putU16(bytes, 262);
    putU16(bytes, 0);
    for (int code = 0; code < 256; ++code)
        bytes.push_back(code == 0x41 ? 36 : 0);
    EXPECT_EQ(cmaptest::mappingOf(cmaptest::parsed(bytes)), (Mapping{{0x41, 36}}));
    bytes[3] = 5; // length 261
    EXPECT_TRUE(cmaptest::mappingOf(cmaptest::parsed(bytes)).empty());
}

TEST(CmapSubtableRead, FormatErrors)
{
    struct Case {
        const char *name;
        Bytes bytes;
        int code;
    };
    const std::vector<Case> cases = {
        {"format 14 is accepted empty", {0, 14, 0, 0, 0, 10}, -1},
        {"format 7 is unknown", {0, 7, 0, 0}, ot::kUnknownCmapFormat},
        {"a format 4 whose arrays pass its length", {0, 4, 0, 16, 0, 0, 0, 4, 0, 4, 0, 1, 0, 0, 0xFF, 0xFF}, 2},
        {"a format 12 header cut short", {0, 12, 0, 0, 0, 0}, 2},
        {"no bytes at all", {}, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(thrownCode([&] { cmaptest::parsed(c.bytes); }), c.code) << c.name;
}

TEST(CmapSubtable, NextMappedWalksArrayMapAndRanges)
{
    CmapSubtable subtable(3, 10, 0, 12);
    subtable.setMapping(0x41, 1); // a 256-entry array: the walk must not run past it
    subtable.ranges.push_back({0x20000, 0x20002, 4, true, {}});
    subtable.setMapping(0x1F600, 9);
    subtable.setMapping(0x20001, 5); // the range maps it already: not stored
    subtable.setMapping(0x20000, 0); // the map shadows the range
    ASSERT_EQ(subtable.glyphs.size(), 256u);
    EXPECT_EQ(subtable.supplementary.size(), 2u);
    EXPECT_EQ(cmaptest::mappingOf(subtable), (Mapping{{0x41, 1}, {0x1F600, 9}, {0x20001, 5}, {0x20002, 6}}));
    std::uint32_t code = 0x20003;
    EXPECT_EQ(subtable.nextMapped(code), 0);
    EXPECT_EQ(code, 0x20003u);
    EXPECT_TRUE(subtable.mapsSupplementary());
}

TEST(CmapSubtable, ApplyToGlyphsGivesEachCodeItsGlyph)
{
    // Codes 0x41..0x43 with glyphs 1, 3, 2: an array segment, whose codes come from the
    // array and not from the first glyph counted up.
    const GlyphList source(codesOf(5, {{1, 0x41}, {3, 0x42}, {2, 0x43}, {4, 0x1F600}}));
    const CmapSubtable subtable = CmapSubtable::build(3, 1, 0, 4, source.glyphs, false);
    const GlyphList target(std::vector<std::vector<std::int32_t>>(4));
    bm::GlyphVector glyphs = target.glyphs;
    subtable.applyToGlyphs(glyphs);
    EXPECT_EQ(glyphs[0]->unicodes, std::vector<std::int32_t>{});
    EXPECT_EQ(glyphs[1]->unicodes, std::vector<std::int32_t>{0x41});
    EXPECT_EQ(glyphs[2]->unicodes, std::vector<std::int32_t>{0x43});
    EXPECT_EQ(glyphs[3]->unicodes, std::vector<std::int32_t>{0x42});
}

TEST(CmapSubtable, SortsByPlatformEncodingAndLanguage)
{
    EXPECT_LT(CmapSubtable(0, 4, 0, 12), CmapSubtable(1, 0, 0, 6));
    EXPECT_LT(CmapSubtable(3, 1, 0, 4), CmapSubtable(3, 10, 0, 4));
    EXPECT_LT(CmapSubtable(3, 1, 0, 12), CmapSubtable(3, 1, 1, 4));
    EXPECT_FALSE(CmapSubtable(3, 1, 0, 12) < CmapSubtable(3, 1, 0, 4));
}

} // namespace
