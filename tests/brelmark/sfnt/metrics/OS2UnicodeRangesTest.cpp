#include "brelmark/font/GlyphKeyIndex.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/tables/metrics/OS2UnicodeRanges.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <vector>

namespace {

TEST(UnicodeRangeNames, EntriesByIndex)
{
    EXPECT_EQ(bm::unicodeRangeCount(), 168);
    std::string name = "unchanged";
    EXPECT_EQ(bm::unicodeRangeName(8, name), 9);
    EXPECT_EQ(name, "Cyrillic");
    EXPECT_EQ(bm::unicodeRangeName(167, name), 90);
    EXPECT_EQ(name, "Private Use (plane 16)");
    name = "unchanged";
    EXPECT_EQ(bm::unicodeRangeName(168, name), -1);
    EXPECT_EQ(bm::unicodeRangeName(-1, name), -1);
    EXPECT_EQ(name, "unchanged");
}

TEST(UnicodeRangeNames, TableIsInUnicodeOrderWithoutOverlaps)
{
    for (std::size_t i = 0; i < bm::kUnicodeRangeCount; ++i) {
        const bm::UnicodeRangeEntry &e = bm::unicodeRangeEntries[i];
        EXPECT_LE(e.first, e.last) << e.name;
        EXPECT_LE(e.size, e.last - e.first + 1) << e.name;
        EXPECT_NE(e.bit, bm::kUnicodeRangeBeyondBmpBit) << e.name;
        if (i > 0) {
            EXPECT_LT(bm::unicodeRangeEntries[i - 1].last, e.first) << e.name;
        }
    }
}

// The bits a font with these characters gets, computed from its glyph index and from the
// sorted codes; both must agree.
std::bitset<128> rangesOf(const std::vector<std::uint32_t> &codes, int divisor)
{
    bm::Glyph glyph("g");
    bm::GlyphKeyIndex index;
    for (const std::uint32_t code : codes)
        index.set(code, &glyph);
    std::bitset<128> fromIndex;
    fromIndex.set(100); // cleared by the call
    bm::unicodeRangesFromFont(&index, fromIndex, divisor);
    std::bitset<128> fromCodes;
    bm::unicodeRangesFromCodes(codes, fromCodes, divisor);
    EXPECT_EQ(fromIndex, fromCodes);
    return fromIndex;
}

std::vector<std::uint32_t> codesFrom(std::uint32_t first, std::uint32_t count)
{
    std::vector<std::uint32_t> codes;
    for (std::uint32_t i = 0; i < count; ++i)
        codes.push_back(first + i);
    return codes;
}

TEST(UnicodeRangesFromFont, BlocksCountAboveTheirShare)
{
    struct Case {
        std::vector<std::uint32_t> codes;
        int divisor;
        std::vector<int> bits;
    };
    const Case cases[] = {
        {codesFrom(0x41, 12), 10, {}},                // 12 of 128: not above 128 / 10 = 12
        {codesFrom(0x41, 13), 10, {0}},
        {codesFrom(0x41, 13), 0, {}},                 // divisor 1: needs all 128 + 1, never reached
        {codesFrom(0x400, 26), 10, {9}},              // Cyrillic: 256 / 10 + 1 = 26
        {codesFrom(0x500, 5), 10, {9}},               // Cyrillic Supplement: 48 / 10 + 1 = 5, same bit
        {{0x4E00}, 10, {59}},                         // one CJK ideograph
        {{0xAC00}, 10, {56}},                         // one Hangul syllable: 1 / 10 + 1 = 1
        {{0xAC00}, 1, {}},                            // without a divisor a block of size 1 needs 2
        {{0xAC00, 0xD7A3}, 1, {56}},
        {{0x1F600}, 10, {57}},                        // beyond the BMP, in no block
        {{0x30000}, 10, {57}},                        // any code above U+FFFF
        {{0x10FFFD}, 10, {57, 90}},                   // plane 16 private use counts one by one
        {{0xFFFF}, 10, {69}},                         // the last BMP code is a Special, not bit 57
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.codes.front());
        std::bitset<128> expected;
        for (const int bit : c.bits)
            expected.set(static_cast<std::size_t>(bit));
        EXPECT_EQ(rangesOf(c.codes, c.divisor), expected) << "divisor " << c.divisor;
    }
}

TEST(UnicodeRangesFromFont, NoIndexClearsEverything)
{
    std::bitset<128> bits;
    bits.set();
    bm::unicodeRangesFromFont(nullptr, bits, 10);
    EXPECT_TRUE(bits.none());
}

} // namespace
