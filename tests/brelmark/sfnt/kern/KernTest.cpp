#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/GlyphIndex.h"
#include "brelmark/sfnt/tables/kern/Kern.h"
#include "brelmark/sfnt/tables/kern/KernPruning.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include "tests/brelmark/support/TestFonts.h"
#include "../MetricsTestFont.h"
#include "../SfntFileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using metricstest::Bytes;
using metricstest::MemoryFont;
using metricstest::readFrom;
using metricstest::thrownCode;
using metricstest::writtenBytes;
using sfnttest::putU16;
using sfnttest::putU32;

std::int32_t atomOf(const std::string &name) { return bm::NameAtoms::instance().atomFor(name); }

// Glyph id i is named "kt<i>".
otl::GlyphIndex numberedIndex(std::uint16_t count)
{
    otl::GlyphIndex index;
    for (std::uint16_t i = 1; i < count; ++i)
        index.add(i, atomOf("kt" + std::to_string(i)));
    return index;
}

Bytes bytesOf(const std::string &text) { return Bytes(text.begin(), text.end()); }

using PairTuple = std::tuple<int, int, int>;

std::vector<PairTuple> tuplesOf(const std::vector<ot::KernPair> &pairs)
{
    std::vector<PairTuple> result;
    for (const ot::KernPair &p : pairs)
        result.emplace_back(p.left, p.right, p.value);
    return result;
}

// Glyph pairs of the kerning with groups expanded, by name.
std::vector<std::tuple<std::string, std::string, double>> plainByName(const bm::Kerning &kerning)
{
    std::vector<bm::PlainKerningPair> plain;
    kerning.plainPairs(plain);
    std::vector<std::tuple<std::string, std::string, double>> result;
    for (const bm::PlainKerningPair &p : plain)
        result.emplace_back(bm::NameAtoms::instance().nameOf(p.left), bm::NameAtoms::instance().nameOf(p.right),
                            p.value);
    return result;
}

ot::tKern readKern(const std::string &bytes, bm::Font *font, const otl::GlyphIndex *index)
{
    ot::tKern kern;
    kern.setFont(font, index);
    kern.length = static_cast<std::uint32_t>(bytes.size());
    readFrom(kern, bytesOf(bytes));
    return kern;
}

// A container that writes "kern" from a font whose kerning pairs glyphs "kt<i>".
struct KernExport {
    MemoryFont memory;
    bm::Options options;
    bm::Font font;
    otl::GlyphIndex index = numberedIndex(400);
    ot::tKern &kern = memory.added<ot::tKern>("kern");

    KernExport()
    {
        memory.file.options = &options;
        kern.setFont(&font, &index);
    }
    void addPairs(int count)
    {
        for (int i = 0; i < count; ++i)
            font.kerning.setPair(bm::KerningObject::glyph(atomOf("kt" + std::to_string(1 + i / 100))),
                                 bm::KerningObject::glyph(atomOf("kt" + std::to_string(300 + i % 100))), 10, true);
    }
    std::string written()
    {
        const Bytes bytes = writtenBytes(kern);
        return std::string(bytes.begin(), bytes.end());
    }
};

std::vector<int> subtablePairCounts(const std::string &table)
{
    std::vector<int> counts;
    std::size_t at = 4;
    for (int t = 0; t < sfnttest::getU16(table, 2); ++t) {
        counts.push_back(sfnttest::getU16(table, at + 6));
        EXPECT_EQ(sfnttest::getU16(table, at + 2), static_cast<std::uint16_t>(14 + 6 * counts.back()));
        at += 14 + 6u * counts.back();
    }
    EXPECT_EQ(at, table.size());
    return counts;
}

TEST(KernTable, DejaVuSansReadsAndWritesBackTheSamePairs)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    auto memory = MemoryFont::fromFile(path);
    const auto &maxp = static_cast<const ot::tMaxp &>(*memory->file.table(metricstest::tagOf("maxp"), true));
    const otl::GlyphIndex index = numberedIndex(maxp.numGlyphs);
    const Bytes original = memory->original("kern");
    ASSERT_EQ(sfnttest::getU16(std::string(original.begin(), original.end()), 2), 1); // one subtable

    bm::Font font;
    auto &kern = static_cast<ot::tKern &>(*memory->file.table(metricstest::tagOf("kern"), false));
    kern.setFont(&font, &index);
    ASSERT_TRUE(kern.load());
    ASSERT_EQ(kern.pairs.size(), 2727u);
    kern.pairsToKerning(index, font.kerning);

    ot::tKern exported;
    exported.setFont(&font, &index);
    const Bytes written = writtenBytes(exported);
    bm::Font again;
    const ot::tKern reread = readKern(std::string(written.begin(), written.end()), &again, &index);
    EXPECT_EQ(subtablePairCounts(std::string(written.begin(), written.end())), std::vector<int>{2727});
    EXPECT_EQ(tuplesOf(reread.pairs), tuplesOf(kern.pairs));
}

TEST(KernTable, WriteSplitsPairsIntoSubtablesByTheLimit)
{
    struct Case {
        int pairs;
        std::uint32_t limit;
        bool oneSubtable;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {25000, 10240, false, {10240, 10240, 4520}},
        {20480, 10240, false, {10240, 10240}},
        {25000, 0, false, {10920, 10920, 3160}},     // 0 means the most a subtable holds
        {25000, 20000, false, {10920, 10920, 3160}}, // and so does a value above it
        {25000, 10240, true, {10240}},               // pruned
        {0, 10240, false, {}},
    };
    for (const Case &c : cases) {
        KernExport out;
        out.options.writerOptions.TtKernTableMax = c.limit;
        out.options.writerOptions.saveTheOnlySubtableInKernTable = c.oneSubtable;
        out.addPairs(c.pairs);
        const std::string table = out.written();
        EXPECT_EQ(sfnttest::getU16(table, 0), 0);
        EXPECT_EQ(subtablePairCounts(table), c.expected) << c.pairs << " pairs, limit " << c.limit;
    }
}

TEST(KernTable, SubtableHeaderSearchFields)
{
    // searchRange = 6 * 2^floor(log2 n), entrySelector = floor(log2 n), rangeShift = 6n - searchRange.
    const std::tuple<int, int, int, int> cases[] = {{1, 6, 0, 0}, {5, 24, 2, 6}, {8, 48, 3, 0}};
    for (const auto &[count, range, selector, shift] : cases) {
        KernExport out;
        out.addPairs(count);
        const std::string table = out.written();
        EXPECT_EQ(sfnttest::getU16(table, 8), 0x0001);
        EXPECT_EQ(sfnttest::getU16(table, 12), range) << count;
        EXPECT_EQ(sfnttest::getU16(table, 14), selector) << count;
        EXPECT_EQ(sfnttest::getU16(table, 16), shift) << count;
    }
}

TEST(KernTable, WrittenValuesRoundHalfAwayFromZeroAndSortById)
{
    KernExport out;
    const auto glyph = [](int i) { return bm::KerningObject::glyph(atomOf("kt" + std::to_string(i))); };
    out.font.kerning.setPair(glyph(9), glyph(2), 25, true);
    out.font.kerning.setPair(glyph(3), glyph(7), -25, true);
    out.font.kerning.scale(0.5); // 12.5 and -12.5, unrounded
    const std::string table = out.written();
    bm::Font font;
    const ot::tKern reread = readKern(table, &font, &out.index);
    EXPECT_EQ(tuplesOf(reread.pairs), (std::vector<PairTuple>{{3, 7, -13}, {9, 2, 13}}));
}

TEST(KernTable, PairsOfGlyphsOutsideTheFontAreLeftOutAndRepeatsWrittenOnce)
{
    KernExport out;
    // Two names that the glyph map sends to one glyph id make the same id pair twice.
    out.index.add(5, atomOf("kt.alias"));
    out.index.add(5, atomOf("kt5"));
    const auto glyph = [](const char *name) { return bm::KerningObject::glyph(atomOf(name)); };
    out.font.kerning.setPair(glyph("kt5"), glyph("kt6"), -30, true);
    out.font.kerning.setPair(glyph("kt.alias"), glyph("kt6"), -40, true);
    out.font.kerning.setPair(glyph("kt.missing"), glyph("kt6"), -50, true);
    bm::Font font;
    const ot::tKern reread = readKern(out.written(), &font, &out.index);
    ASSERT_EQ(reread.pairs.size(), 1u);
    EXPECT_EQ(reread.pairs[0].left, 5);
    EXPECT_EQ(reread.pairs[0].right, 6);
}

TEST(KernTable, WriteWithoutOutputIsCode6)
{
    ot::tKern kern;
    EXPECT_EQ(thrownCode([&] { kern.write(nullptr); }), 6);
}

std::string openTypeHeader(std::uint16_t subtables)
{
    std::string t;
    putU16(t, 0);
    putU16(t, subtables);
    return t;
}

std::string appleHeader(std::uint32_t subtables)
{
    std::string t;
    putU32(t, 0x00010000);
    putU32(t, subtables);
    return t;
}

// An Apple format 0 subtable holding the pair (1, 3, -20).
std::string appleFormat0(std::uint16_t coverage)
{
    std::string t;
    putU32(t, 8 + 8 + 6);
    putU16(t, coverage);
    putU16(t, 0);
    for (std::uint16_t word : {1, 6, 0, 0, 1, 3})
        putU16(t, word);
    putU16(t, static_cast<std::uint16_t>(-20));
    return t;
}

class KernClassReading : public ::testing::Test {
protected:
    otl::GlyphIndex index;
    bm::Font font;

    void SetUp() override
    {
        const char *names[] = {"A", "B", "V", "W"};
        for (std::uint16_t i = 0; i < 4; ++i)
            index.add(static_cast<std::uint16_t>(i + 1), atomOf(names[i]));
    }
};

TEST_F(KernClassReading, AppleFormat0ReadsOnlyHorizontalSubtables)
{
    EXPECT_EQ(tuplesOf(readKern(appleHeader(1) + appleFormat0(0x0000), &font, &index).pairs),
              std::vector<PairTuple>{PairTuple(1, 3, -20)});
    EXPECT_TRUE(readKern(appleHeader(1) + appleFormat0(0x8000), &font, &index).pairs.empty()); // vertical
    EXPECT_TRUE(readKern(appleHeader(1) + appleFormat0(0x2000), &font, &index).pairs.empty()); // variation
}

TEST_F(KernClassReading, ShortTablesAndMissingFontReadNothing)
{
    const ot::tKern tiny = readKern(std::string(2, '\0'), &font, &index);
    EXPECT_EQ(tiny.state, ot::TableState::Created);
    std::string sub;
    for (std::uint16_t word : {0, 20, 0x0001, 1, 6, 0, 0, 1, 3})
        putU16(sub, word);
    putU16(sub, static_cast<std::uint16_t>(-20));
    const ot::tKern fontless = readKern(openTypeHeader(1) + sub, nullptr, nullptr);
    EXPECT_TRUE(fontless.pairs.empty());
    EXPECT_EQ(fontless.state, ot::TableState::Created);
    const ot::tKern read = readKern(openTypeHeader(1) + sub, &font, &index);
    EXPECT_EQ(read.state, ot::TableState::Loaded);
    EXPECT_EQ(read.pairs.size(), 1u);
    // Apple's table does not touch a missing font either.
    EXPECT_TRUE(readKern(appleHeader(1) + appleFormat0(0), nullptr, nullptr).pairs.empty());
}

TEST_F(KernClassReading, Format2ClassesBecomeGroupPairs)
{
    // Left classes: glyph 1 (A) row 0, glyph 2 (B) row 1; right classes: glyph 3 (V) column 0,
    // glyph 4 (W) column 1; rowWidth 4, array at 30 holds [0, -50; 70, 0].
    std::string sub;
    for (std::uint16_t word : {0, 38, 0x0201, 4, 14, 22, 30})
        putU16(sub, word);
    for (std::uint16_t word : {1, 2, 30, 34})
        putU16(sub, word);
    for (std::uint16_t word : {3, 2, 0, 2})
        putU16(sub, word);
    for (int value : {0, -50, 70, 0})
        putU16(sub, static_cast<std::uint16_t>(value));
    readKern(openTypeHeader(1) + sub, &font, &index);
    using Named = std::tuple<std::string, std::string, double>;
    EXPECT_EQ(plainByName(font.kerning), (std::vector<Named>{Named("A", "W", -50), Named("B", "V", 70)}));
    EXPECT_EQ(font.kerning.groups.groups.size(), 4u);
}

TEST_F(KernClassReading, AppleFormat3ClassesBecomeGroupPairs)
{
    // Glyph 1 (A) is left class 1, glyph 4 (W) right class 1; kernIndex [0, 0; 0, 1] gives
    // value[1] = -40 to those classes only (value 0 sets no pair).
    std::string sub;
    putU32(sub, 32);
    putU16(sub, 0x0003);
    putU16(sub, 0);
    putU16(sub, 5);
    sub += std::string{2, 2, 2, 0};
    putU16(sub, 0);
    putU16(sub, static_cast<std::uint16_t>(-40));
    sub += std::string{0, 1, 0, 0, 0};
    sub += std::string{0, 0, 0, 0, 1};
    sub += std::string{0, 0, 0, 1};
    ASSERT_EQ(sub.size(), 32u);
    readKern(appleHeader(1) + sub, &font, &index);
    using Named = std::tuple<std::string, std::string, double>;
    EXPECT_EQ(plainByName(font.kerning), std::vector<Named>{Named("A", "W", -40)});
}

TEST_F(KernClassReading, PairsToKerningSkipsUnknownGlyphs)
{
    ot::tKern kern;
    kern.pairs = {{1, 4, -60}, {1, 99, -70}};
    kern.pairsToKerning(index, font.kerning);
    using Named = std::tuple<std::string, std::string, double>;
    EXPECT_EQ(plainByName(font.kerning), std::vector<Named>{Named("A", "W", -60)});
}

TEST(KernPruning, KeepsTheStrongestPairs)
{
    bm::Font font;
    const std::pair<const char *, int> glyphs[] = {{"a", 0x61}, {"b", 0x62}, {"x", -1}, {"y", -1}};
    for (const auto &[name, unicode] : glyphs) {
        auto *glyph = new bm::Glyph(name);
        if (unicode >= 0)
            glyph->unicodes = {unicode};
        font.addGlyph(glyph);
    }
    const auto pair = [](const char *l, const char *r, double v) {
        return bm::PlainKerningPair{atomOf(l), atomOf(r), v};
    };
    const auto valuesOf = [](const std::vector<bm::PlainKerningPair> &pairs) {
        std::vector<double> values;
        for (const auto &p : pairs)
            values.push_back(p.value);
        return values;
    };

    std::vector<bm::PlainKerningPair> plain = {pair("a", "b", -80), pair("a", "x", 120), pair("b", "a", 30)};
    ot::pruneKerningPairs(plain, 2, &font, false);
    EXPECT_EQ(valuesOf(plain), (std::vector<double>{120, -80}));

    // Unencoded glyphs weigh nothing; "a.sc" counts as encoded through "a".
    plain = {pair("x", "y", -300), pair("a", "b", 10), pair("a.sc", "b", 5)};
    ot::pruneKerningPairs(plain, 2, &font, true);
    EXPECT_EQ(valuesOf(plain), (std::vector<double>{10, 5}));

    plain = {pair("x", "y", -300)};
    ot::pruneKerningPairs(plain, 1, &font, true); // within the limit: untouched
    EXPECT_EQ(plain.size(), 1u);
}

} // namespace
