#include "brelmark/sfnt/tables/glyf/TrueTypePointCoding.h"

#include "GlyfTestFont.h"
#include "brelmark/sfnt/ByteCursor.h"

#include <gtest/gtest.h>

namespace {

using glyftest::ByteBuilder;
using glyftest::Bytes;

std::vector<bm::TrueTypePoint> decoded(const Bytes &bytes, std::size_t count)
{
    ot::ByteCursor cursor(bytes.data(), bytes.size());
    return ot::readTrueTypePoints(cursor, count);
}

Bytes encoded(const std::vector<bm::TrueTypePoint> &points)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    ot::writeTrueTypePoints(stream, points);
    return glyftest::outputBytes(out);
}

std::vector<std::uint8_t> flagsOf(const std::vector<bm::TrueTypePoint> &points)
{
    std::vector<std::uint8_t> flags;
    for (const bm::TrueTypePoint &p : points)
        flags.push_back(p.flag);
    return flags;
}

TEST(TrueTypePointCoding, RepeatRunExpandsWithTheLastCopyClearingBit3)
{
    // Flags 0x01, then 0x09 repeated 3 more times: five points. Neither flag has a short or
    // "same" bit, so each point has a word x and a word y delta.
    ByteBuilder b;
    b.u8(0x01).u8(0x09).u8(3);
    for (int x : {10, 1, 1, 1, -20})
        b.u16(x & 0xFFFF);
    for (int y : {0, 5, 0, 0, -5})
        b.u16(y & 0xFFFF);
    const auto points = decoded(b.bytes, 5);
    EXPECT_EQ(flagsOf(points), (std::vector<std::uint8_t>{0x01, 0x09, 0x09, 0x09, 0x01}));
    // Accumulated from the origin: x 10, 11, 12, 13, -7; y 0, 5, 5, 5, 0.
    EXPECT_EQ(points[3].x, 13);
    EXPECT_EQ(points[4].x, -7);
    EXPECT_EQ(points[2].y, 5);
    EXPECT_EQ(points[4].y, 0);
}

TEST(TrueTypePointCoding, RepeatCountPastThePointCountEndsWithTheGlyph)
{
    // Flag 0x39 (on curve, x and y unchanged) claims 1 + 9 points; the glyph has 3.
    const auto points = decoded({0x39, 9}, 3);
    EXPECT_EQ(flagsOf(points), (std::vector<std::uint8_t>{0x39, 0x39, 0x31}));
}

TEST(TrueTypePointCoding, ShortDeltasTakeTheirSignFromTheSameBit)
{
    // Point 0: x short positive (0x12), y short negative (0x04); point 1: x short negative
    // (0x02), y short positive (0x24); all on curve. x: +100, -50; y: -7, +7.
    const auto points = decoded({0x17, 0x27, 100, 50, 7, 7}, 2);
    EXPECT_EQ(points[0].x, 100);
    EXPECT_EQ(points[1].x, 50);
    EXPECT_EQ(points[0].y, -7);
    EXPECT_EQ(points[1].y, 0);
}

TEST(TrueTypePointCoding, ComputedFlagsDescribeTheDeltas)
{
    struct Case {
        std::vector<bm::TrueTypePoint> points;
        std::vector<std::uint8_t> flags;
    };
    const std::vector<Case> cases = {
        // (0,0) from the origin: both unchanged (0x30); bit 0 kept; bit 3 where the next
        // point has the same flags.
        {{{0, 0, 0x01}, {0, 0, 0x01}, {0, 0, 0x00}}, {0x39, 0x31, 0x30}},
        // x +255 short positive (0x12), y -255 short negative (0x04) -> 0x17.
        {{{255, -255, 0x01}}, {0x17}},
        // x +256 and y -300 need words: no axis bits.
        {{{256, -300, 0x01}}, {0x01}},
        // Bits 6 and 7 and a stale bit 3 are cleared.
        {{{0, 0, 0xC9}}, {0x31}},
        // 16-bit differences: 32767 to -32768 is a step of +1.
        {{{32767, 0, 0}, {-32768, 0, 0}}, {0x20, 0x32}},
    };
    for (const Case &c : cases) {
        auto points = c.points;
        ot::computeTrueTypePointFlags(points);
        EXPECT_EQ(flagsOf(points), c.flags);
    }
}

TEST(TrueTypePointCoding, LongRunsAreSplitAt255Repeats)
{
    // 600 points at the origin: flag 0x31, bit 3 on all but the last. Runs cover 256, 256
    // and 88 points: 0x39 255, 0x39 255, 0x39 87; no deltas.
    std::vector<bm::TrueTypePoint> points(600, bm::TrueTypePoint{0, 0, 0x01});
    ot::computeTrueTypePointFlags(points);
    const Bytes bytes = encoded(points);
    EXPECT_EQ(bytes, (Bytes{0x39, 255, 0x39, 255, 0x39, 87}));
    // Read back, the last copy of each run has bit 3 cleared; written again, the same runs.
    const auto back = decoded(bytes, 600);
    EXPECT_EQ(back[255].flag, 0x31);
    EXPECT_EQ(back[256].flag, 0x39);
    EXPECT_EQ(encoded(back), bytes);
}

TEST(TrueTypePointCoding, WrittenPointsDecodeToThemselves)
{
    std::vector<std::vector<bm::TrueTypePoint>> cases = {
        {{0, 0, 1}, {100, 0, 1}, {100, 700, 0}, {-5, 700, 1}},
        {{-32768, 32767, 1}, {32767, -32768, 1}},
    };
    // A 300-point zigzag: long runs of alternating flags, short and word deltas.
    std::vector<bm::TrueTypePoint> zigzag;
    for (int i = 0; i < 300; ++i)
        zigzag.push_back({static_cast<std::int16_t>(i * 3), static_cast<std::int16_t>(i % 2 ? 400 : 0), 1});
    cases.push_back(zigzag);
    for (auto points : cases) {
        ot::computeTrueTypePointFlags(points);
        const auto back = decoded(encoded(points), points.size());
        ASSERT_EQ(back.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(back[i].x, points[i].x) << i;
            EXPECT_EQ(back[i].y, points[i].y) << i;
            EXPECT_EQ(back[i].flag & ~bm::ttRepeat, points[i].flag & ~bm::ttRepeat) << i;
        }
        EXPECT_EQ(encoded(back), encoded(points));
    }
}

TEST(TrueTypePointCoding, StaleFlagsAreMendedForTheAxisThatCannotCarryItsDelta)
{
    // The flags claim a short positive x and an unchanged y, but the point moved to
    // (300, -2): x needs a word, y a short negative delta. Bit 3 on the only point
    // cannot open a run either. Written: flag 0x05, x word 300, y byte 2.
    const std::vector<bm::TrueTypePoint> points = {{300, -2, 0x3B}};
    EXPECT_EQ(encoded(points), (Bytes{0x05, 0x01, 0x2C, 0x02}));
}

} // namespace
