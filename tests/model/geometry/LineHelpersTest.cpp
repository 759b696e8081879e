#include "model/geometry/LineHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(IsNearSegment, MeasuredAlongTheDominantAxis)
{
    EXPECT_TRUE(isNearSegment({0, 0}, {10, 0}, {5, 0.5}, 1));
    EXPECT_FALSE(isNearSegment({0, 0}, {10, 0}, {10.01, 0}, 1)); // beyond an end
    EXPECT_FALSE(isNearSegment({0, 0}, {10, 0}, {-0.01, 0}, 1));
    // Against (0,0)-(10,10) the point (5,3) is measured to (5,5), not perpendicularly.
    EXPECT_FALSE(isNearSegment(0, 0, 10, 10, 5, 3, 1.5));
    EXPECT_TRUE(isNearSegment(0, 0, 10, 10, 5, 3, 2.01));
    EXPECT_TRUE(pointNearSegment({2, 2}, {2, 2}, {2, 2.5}, 1)); // a point segment
}

TEST(Distances, LinesSegmentsAndRects)
{
    EXPECT_DOUBLE_EQ(distanceToLine({0, 0}, {10, 0}, {20, 3}), 3);
    EXPECT_DOUBLE_EQ(distanceToLine({1, 1}, {1, 1}, {4, 5}), 5);
    EXPECT_DOUBLE_EQ(distanceToSegment({0, 0}, {10, 0}, {5, -2}), 2);
    EXPECT_DOUBLE_EQ(distanceToSegment({0, 0}, {10, 0}, {13, 4}), 5);
    const QRectF r(0, 0, 10, 10);
    EXPECT_EQ(distanceToRect(r, {5, 5}), 0); // inside: not the distance to a side
    EXPECT_DOUBLE_EQ(distanceToRect(r, {5, 13}), 3);
    EXPECT_DOUBLE_EQ(distanceToRect(r, {13, 14}), 5);
    EXPECT_EQ(normalizedPoint({3, 4}), QPointF(0.6, 0.8));
    EXPECT_EQ(unitVector({0, 0}), QPointF(0, 0));
}

TEST(ClipLine, CohenSutherland)
{
    const QRectF r(0, 0, 10, 10);
    const struct {
        QLineF in;
        bool kept;
        QLineF out;
    } cases[] = {
        {{5, -10, 5, 30}, true, {5, 0, 5, 10}},  // vertical: clamped
        {{2, 2, 8, 8}, true, {2, 2, 8, 8}},      // inside
        {{-5, 5, 15, 5}, true, {0, 5, 10, 5}},   // horizontal through
        {{-5, -5, 15, 15}, true, {0, 0, 10, 10}},
        {{-5, 0, 5, -10}, false, {-5, 0, 5, -10}}, // misses the corner
        {{-5, -1, 20, -3}, false, {-5, -1, 20, -3}}, // both above
    };
    for (const auto &c : cases) {
        QLineF line = c.in;
        EXPECT_EQ(clipLine(line, r), c.kept) << &c - cases;
        EXPECT_EQ(line, c.out) << &c - cases;
    }
}

TEST(TrimLine, StopsAtEndMarkers)
{
    EXPECT_EQ(trimmedLine(QLineF(0, 0, 10, 0), 3, 3), QLineF(3, 0, 7, 0));
    EXPECT_EQ(trimmedLine(QLineF(0, 0, 10, 0), 6, 6), QLineF(10, 0, 10, 0));
    EXPECT_EQ(trimmedLine(QLineF(0, 0, 10, 0), 12, 0), QLineF(10, 0, 10, 0));
    EXPECT_EQ(trimmedLine(QLineF(0, 0, 10, 0), 0, 0), QLineF(0, 0, 10, 0));
    EXPECT_EQ(trimmedLine(QLineF(4, 4, 4, 4), 1, 1), QLineF(4, 4, 4, 4));
}

TEST(DefaultCurveHandles, BendToOneSide)
{
    QPointF h1, h2;
    defaultCurveHandles({0, 0}, {30, 0}, h1, h2);
    const double rad = M_PI / 180;
    // Qt's line angles run counter-clockwise with y growing downwards.
    EXPECT_NEAR(h1.x(), 10 * std::cos(20 * rad), 1e-9);
    EXPECT_NEAR(h1.y(), -10 * std::sin(20 * rad), 1e-9);
    EXPECT_NEAR(h2.x(), 30 + 10 * std::cos(185 * rad), 1e-9);
    EXPECT_NEAR(h2.y(), -10 * std::sin(185 * rad), 1e-9);
}
