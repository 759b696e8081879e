#include "model/geometry/PlanarPredicates.h"

#include <gtest/gtest.h>

TEST(SegmentsCross, SharedEndsParallelsAndTheHalfOpenRange)
{
    const struct {
        QPointF a, b, c, d;
        bool crosses;
        double u;
    } cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 0.5},
        {{0, 0}, {10, 0}, {10, 0}, {20, 5}, false, 0},  // shared end
        {{0, 0}, {10, 0}, {5, 5}, {5, 0}, false, 0},    // u = 1 is excluded
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true, 0},     // u = 0 is included
        {{0, 0}, {5, 0}, {5, 0}, {9, 0}, false, 0},     // collinear, sharing an end
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, 0},   // parallel apart
        {{0, 0}, {10, 0}, {20, 5}, {20, -5}, false, 0}, // crossing beyond AB
        {{1e6, 1e6}, {1e6 + 1e-7, 1e6}, {1e6, 1e6}, {0, 0}, false, 0}, // fuzzily shared end
    };
    for (const auto &c : cases) {
        double u = -7;
        EXPECT_EQ(segmentsCross(c.a, c.b, c.c, c.d, u), c.crosses) << "case " << &c - cases;
        EXPECT_EQ(u, c.crosses ? c.u : -7) << "case " << &c - cases;
    }
}

TEST(SegmentTouchesRect, EndsInsideOrSidesCrossed)
{
    const QRectF r(0, 0, 10, 10);
    EXPECT_TRUE(segmentTouchesRect({2, 2}, {3, 3}, r));      // wholly inside
    EXPECT_TRUE(segmentTouchesRect({0, 5}, {0, 8}, r));      // along a side
    EXPECT_TRUE(segmentTouchesRect({-5, 5}, {15, 5}, r));    // straight through
    EXPECT_FALSE(segmentTouchesRect({-5, -5}, {-1, 20}, r)); // passes by
}

TEST(PlanarPredicates, LinesAndSides)
{
    EXPECT_TRUE(segmentOnLine(QLineF(0, 0, 10, 10), QLineF(20, 20, -3, -3)));
    EXPECT_FALSE(segmentOnLine(QLineF(0, 0, 10, 10), QLineF(20, 20, -3, -3.1)));
    EXPECT_TRUE(segmentOnLine(QLineF(1, 1, 1, 1), QLineF(1, 1, 1, 1)));
    EXPECT_TRUE(sameLine({0, 0}, {1, 2}, {2, 4}, {-1, -2}));
    EXPECT_FALSE(sameLine({0, 0}, {1, 2}, {0, 1}, {1, 3}));
    EXPECT_TRUE(sameLineEquation({1, 2, 3}, {2, 4, 6}));
    EXPECT_TRUE(directionsParallel({0, 0}, {2, 1}, {5, 5}, {9, 7}));
    EXPECT_FALSE(vectorsParallel({1, 0}, {0, 1}));
    EXPECT_TRUE(rectsNearlyEqual(QRectF(10, 10, -10, -10), QRectF(0, 0, 10, 10)));
    EXPECT_TRUE(isLeftOfLine({0, 1}, {0, 0}, {1, 0}));
    EXPECT_FALSE(isLeftOfLine({0, -1}, {0, 0}, {1, 0}));
    EXPECT_TRUE(linesCrossAtEndpoint({0, 0}, {10, 0}, {10, -5}, {10, 5})); // at B
    EXPECT_TRUE(linesCrossAtEndpoint({0, 0}, {10, 0}, {20, 0.0}, {20, 5})); // at C, beyond AB
    EXPECT_FALSE(linesCrossAtEndpoint({0, 0}, {10, 0}, {5, -5}, {5, 5}));
}

TEST(SegmentBoxesOverlap, WritesTheCommonBox)
{
    QPointF min(-1, -1), max(-1, -1);
    EXPECT_TRUE(segmentBoxesOverlap({0, 0}, {10, 10}, {20, 5}, {5, 20}, min, max));
    EXPECT_EQ(min, QPointF(5, 5));
    EXPECT_EQ(max, QPointF(10, 10));
    min = max = QPointF(-1, -1);
    EXPECT_FALSE(segmentBoxesOverlap({0, 0}, {10, 10}, {5, 11}, {6, 12}, min, max));
    EXPECT_EQ(min, QPointF(5, -1)); // x decided and written, y left alone
    EXPECT_TRUE(segmentBoxesOverlap({0, 0}, {10, 0}, {10, 0}, {20, 0}, min, max)); // touching
}

TEST(PointInTriangle, StrictlyInside)
{
    const QPointF a(0, 0), b(10, 0), c(0, 10);
    EXPECT_TRUE(pointInTriangle(a, b, c, {2, 2}));
    EXPECT_FALSE(pointInTriangle(a, b, c, a));      // a vertex
    EXPECT_FALSE(pointInTriangle(a, b, c, {5, 0})); // on an edge
    EXPECT_FALSE(pointInTriangle(a, b, c, {6, 6}));
    EXPECT_FALSE(pointInTriangle(a, a, a, a));      // no area
}
