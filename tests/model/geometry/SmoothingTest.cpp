#include "model/geometry/Smoothing.h"

#include <gtest/gtest.h>

TEST(SmoothValuesInPlace, FeedsOnItsOwnOutput)
{
    const struct {
        std::vector<double> values;
        int s, e, n;
        std::vector<double> expected;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 9, 5, {1, 1, 2.25, 2.8, 3.8, 5, 6, 7, 8, 8.8}},
        {{0, 10, 0, 0}, 0, 3, 5, {0, 10 / 3.0, 10 / 3.0, 10 / 3.0}}, // range shorter than the window
        {{1, 2, 3}, 0, 2, 1, {1, 2, 3}},                           // window below 2
        {{1, 2, 3}, 2, 1, 5, {1, 2, 3}},                           // reversed range
        {{1, 2, 3}, 0, 3, 5, {1, 2, 3}},                           // end past the vector
        {{1, 2, 3}, -1, 2, 5, {1, 2, 3}},
    };
    for (const auto &c : cases) {
        std::vector<double> values = c.values;
        smoothValuesInPlace(values, c.s, c.e, c.n);
        ASSERT_EQ(values.size(), c.expected.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.expected[i], 1e-12) << "case " << &c - cases << " index " << i;
    }
}

TEST(SmoothPointsInPlace, AveragesBothCoordinates)
{
    std::vector<QPointF> points;
    for (int i = 1; i <= 10; ++i)
        points.emplace_back(i, -2 * i);
    smoothPointsInPlace(points, 0, 9, 5);
    const double expected[] = {1, 1, 2.25, 2.8, 3.8, 5, 6, 7, 8, 8.8};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(points[i].x(), expected[i], 1e-12);
        EXPECT_NEAR(points[i].y(), -2 * expected[i], 1e-12);
    }
}

TEST(SmoothedPoints, NarrowingNeighbourhoods)
{
    std::vector<QPointF> points;
    for (int i = 0; i < 8; ++i)
        points.emplace_back(i * i, i);
    // n = 8, half window min(4, 4) / 2 = 2: point 3 is the mean of points 1 to 4.
    const auto smoothed = smoothedPoints(points, 0, 8, 4);
    ASSERT_EQ(smoothed.size(), 8u);
    EXPECT_EQ(smoothed[0], QPointF(0, 0));             // points 0 .. 0
    EXPECT_EQ(smoothed[1], QPointF(5 / 3.0, 1));       // points 0 .. 2
    EXPECT_EQ(smoothed[3], QPointF(7.5, 2.5));         // points 1 .. 4
    EXPECT_EQ(smoothed[7], points[6]);                 // reach 1: points 6 .. 6

    // A sub-range reads its own points, not those at the start of the vector.
    const auto tail = smoothedPoints(points, 4, 8, 4);
    ASSERT_EQ(tail.size(), 4u);
    EXPECT_EQ(tail[0], points[4]);

    const std::vector<QPointF> few = {QPointF(1, 2), QPointF(3, 4)};
    EXPECT_EQ(smoothedPoints(few, 0, 2, 5), few); // no neighbourhood: copies
    EXPECT_TRUE(smoothedPoints(few, 1, 3, 5).empty());
}
