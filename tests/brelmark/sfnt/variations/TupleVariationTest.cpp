#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/tables/variations/TupleVariation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct PointCase {
    const char *what;
    Bytes bytes;
    std::size_t pointCount;
    std::vector<std::uint16_t> expected;
    std::size_t bytesRead;
};

TEST(TupleVariationTest, PackedPointNumbers)
{
    const PointCase cases[] = {
        {"0 means every point", {0x00}, 4, {0, 1, 2, 3}, 1},
        {"byte run, running total", {0x03, 0x02, 1, 2, 4}, 10, {1, 3, 7}, 5},
        // Count 0x8003 & 0x7FFF = 3; one run of 3 words: 1, 1+2, 3+256.
        {"long count, word run", {0x80, 0x03, 0x82, 0x00, 0x01, 0x00, 0x02, 0x01, 0x00}, 300, {1, 3, 259}, 9},
        {"run cut at the count", {0x02, 0x04, 1, 1, 1, 1, 1}, 10, {1, 2}, 4},
        {"count above the point count", {0x05, 0x04, 0, 1, 1, 1, 1}, 4, {}, 1},
    };
    for (const PointCase &c : cases) {
        ot::ByteCursor cursor(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ot::readPackedPointNumbers(cursor, c.pointCount), c.expected) << c.what;
        EXPECT_EQ(cursor.position(), c.bytesRead) << c.what;
    }
}

TEST(TupleVariationTest, PackedRunsPastTheBytesThrow)
{
    const Bytes points = {0x03, 0x02, 1, 1}; // three numbers promised, two given
    ot::ByteCursor pointCursor(points.data(), points.size());
    EXPECT_THROW(ot::readPackedPointNumbers(pointCursor, 10), ot::Exception);

    const Bytes deltas = {0x41, 0x00}; // two words promised, one byte given
    ot::ByteCursor deltaCursor(deltas.data(), deltas.size());
    std::vector<std::int16_t> read;
    EXPECT_THROW(ot::readPackedDeltas(deltaCursor, 2, read), ot::Exception);
}

TEST(TupleVariationTest, PackedDeltas)
{
    // Two zeros, two words (256, -2), two signed bytes (5, -5).
    const Bytes bytes = {0x81, 0x41, 0x01, 0x00, 0xFF, 0xFE, 0x01, 0x05, 0xFB};
    ot::ByteCursor cursor(bytes.data(), bytes.size());
    std::vector<std::int16_t> deltas;
    ASSERT_TRUE(ot::readPackedDeltas(cursor, 6, deltas));
    EXPECT_EQ(deltas, (std::vector<std::int16_t>{0, 0, 256, -2, 5, -5}));

    const Bytes tooLong = {0x03, 1, 2, 3, 4}; // a run of four where two are expected
    ot::ByteCursor longCursor(tooLong.data(), tooLong.size());
    std::vector<std::int16_t> cut;
    EXPECT_FALSE(ot::readPackedDeltas(longCursor, 2, cut));
}

struct ScalarCase {
    const char *what;
    ot::TupleVariation tuple;
    std::vector<double> location;
    double expected;
};

ot::TupleVariation tupleAt(std::vector<double> peak, std::vector<double> start = {}, std::vector<double> end = {})
{
    ot::TupleVariation tuple;
    tuple.peak = std::move(peak);
    tuple.start = std::move(start);
    tuple.end = std::move(end);
    return tuple;
}

TEST(TupleVariationTest, Scalar)
{
    const ScalarCase cases[] = {
        {"half way to the peak", tupleAt({1}), {0.5}, 0.5},
        {"other side of the default", tupleAt({1}), {-0.5}, 0},
        {"at the default", tupleAt({1}), {0}, 0},
        {"negative peak", tupleAt({-1}), {-0.25}, 0.25},
        {"past the peak", tupleAt({0.5}), {0.75}, 0},
        // (0.35 - 0.2) / (0.5 - 0.2) and (1 - 0.625) / (1 - 0.5).
        {"intermediate, rising", tupleAt({0.5}, {0.2}, {1.0}), {0.35}, 0.5},
        {"intermediate, falling", tupleAt({0.5}, {0.2}, {1.0}), {0.625}, 0.75},
        {"intermediate, before start", tupleAt({0.5}, {0.2}, {1.0}), {0.1}, 0},
        {"axis the tuple ignores", tupleAt({0, 1}), {0.3, 1}, 1},
        {"product of the axes", tupleAt({1, 1}), {0.5, 0.5}, 0.25},
    };
    for (const ScalarCase &c : cases)
        EXPECT_DOUBLE_EQ(ot::tupleScalar(c.tuple, c.location), c.expected) << c.what;
}

TEST(TupleVariationTest, AddDeltasIgnoresPointsPastTheList)
{
    ot::TupleVariation tuple = tupleAt({1});
    tuple.pointNumbers = {1, 9};
    tuple.deltas = {10, 20, -4, -8}; // X: 10, 20; Y: -4, -8
    ot::VariedPoints points(3);
    std::vector<bool> touched(3, false);
    ot::addTupleDeltas(points, touched, tuple, 0.5);
    EXPECT_EQ(points[1], bm::Point(5, -2));
    EXPECT_EQ(touched, (std::vector<bool>{false, true, false}));
}

// Four outline points of one contour plus the four phantoms.
ot::VariedPoints withPhantoms(ot::VariedPoints outline)
{
    outline.resize(outline.size() + 4);
    return outline;
}

TEST(TupleVariationTest, InferBetweenAndAroundTouchedPoints)
{
    const ot::VariedPoints defaults = withPhantoms({{0, 0}, {50, 0}, {100, 0}, {100, 100}});
    ot::VariedPoints work = defaults;
    work[0] = {10, 0};
    work[2] = {130, 0};
    std::vector<bool> touched(work.size(), false);
    touched[0] = touched[2] = true;
    ot::inferUntouched(work, defaults, touched, {3});
    // Point 1: x = 10 + (50 - 0) * (130 - 10) / (100 - 0) = 70; the references share
    // y = 0 with equal moves, so y moves by 0.
    EXPECT_EQ(work[1], bm::Point(70, 0));
    // Point 3 wraps from point 2 to point 0: x = 100 is at point 2's default, so it takes
    // point 2's move of 30.
    EXPECT_EQ(work[3], bm::Point(130, 100));
}

TEST(TupleVariationTest, InferShiftsOrLeavesContours)
{
    // Contour 0: points 0-2, one touched; contour 1: points 3-4, none touched.
    const ot::VariedPoints defaults = withPhantoms({{0, 0}, {10, 0}, {10, 10}, {50, 50}, {60, 60}});
    ot::VariedPoints work = defaults;
    work[1] += bm::Point(5, -5);
    std::vector<bool> touched(work.size(), false);
    touched[1] = true;
    ot::inferUntouched(work, defaults, touched, {2, 4});
    EXPECT_EQ(work[0], bm::Point(5, -5));
    EXPECT_EQ(work[2], bm::Point(15, 5));
    EXPECT_EQ(work[3], defaults[3]);
    EXPECT_EQ(work[4], defaults[4]);
}

TEST(TupleVariationTest, EqualReferenceCoordinatesWithDifferentMovesStay)
{
    const ot::VariedPoints defaults = withPhantoms({{0, 0}, {5, 20}, {0, 40}});
    ot::VariedPoints work = defaults;
    work[0] = {3, 0};
    work[2] = {7, 40};
    std::vector<bool> touched(work.size(), false);
    touched[0] = touched[2] = true;
    ot::interpolateUntouched(work, defaults, 1, 1, 0, 2);
    // x: both references sit at 0 but move by 3 and 7: x stays. y: 20 lies half way
    // between 0 and 40, both unmoved.
    EXPECT_EQ(work[1], bm::Point(5, 20));
}

} // namespace
