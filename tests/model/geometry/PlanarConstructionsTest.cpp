#include "model/geometry/PlanarConstructions.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PlanarMeasures, SmallFunctions)
{
    EXPECT_EQ(compareWithTolerance(1.0, 1.05, 0.1), 0);
    EXPECT_EQ(compareWithTolerance(1.0, 1.2, 0.1), -1);
    EXPECT_EQ(compareWithTolerance(1.0, 0.85, 0.1), 1);
    EXPECT_DOUBLE_EQ(paramAlongSegment({0, 0}, {10, 2}, {5, 100}), 0.5); // x dominates
    EXPECT_DOUBLE_EQ(paramAlongSegment({0, 0}, {0, 4}, {100, 1}), 0.25);
    EXPECT_EQ(paramAlongSegment({3, 3}, {3, 3}, {5, 5}), 0);
    EXPECT_EQ(outCode(-1, 20, 0, 0, 10, 10), 9); // left of and below the box
    EXPECT_EQ(outCode(5, 5, 0, 0, 10, 10), 0);
    EXPECT_EQ(sideOfLine({0, 0.5}, {0, 0}, {1, 0}, 1), 0);
    EXPECT_EQ(sideOfLine({0, 2}, {0, 0}, {1, 0}, 1), 1);
    EXPECT_EQ(sideOfLine({0, -2}, {0, 0}, {1, 0}, 1), -1);
    EXPECT_DOUBLE_EQ(angleBetweenVectors(1, 0, 0, 3), M_PI / 2);
    EXPECT_DOUBLE_EQ(angleBetweenVectors(1, 1, 2, 2), 0); // no NaN from rounding above 1
    EXPECT_EQ(crossProduct(1, 2, 3, 4), -2);
    EXPECT_EQ(pointDelta({1, 2}, {4, 6}), QPointF(3, 4));
}

TEST(LineIntersection, PointsParamsAndEquations)
{
    QPointF crossing(-1, -1);
    EXPECT_TRUE(lineIntersection({0, 0}, {1, 1}, {0, 4}, {1, 3}, crossing));
    EXPECT_EQ(crossing, QPointF(2, 2));
    crossing = QPointF(-1, -1);
    EXPECT_FALSE(lineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, crossing));
    EXPECT_EQ(crossing, QPointF(-1, -1)); // untouched

    double t = 0, u = 0;
    EXPECT_TRUE(lineIntersectionParams({0, 0}, {10, 0}, {5, -5}, {5, 15}, t, u));
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(u, 0.25);
    EXPECT_FALSE(intersectLines({0, 0}, {10, 0}, {0, 1}, {10, 1}, t, u));

    EXPECT_TRUE(intersectLineEquations({1, 0, -3}, {0, 1, -4}, crossing)); // x = 3, y = 4
    EXPECT_EQ(crossing, QPointF(3, 4));
    EXPECT_FALSE(intersectLineEquations({1, 1, 0}, {2, 2, 1}, crossing));
}

TEST(ExtendRectToPoint, NullOriginRectStartsAtThePoint)
{
    QRectF r;
    extendRectToPoint({5, 7}, r);
    EXPECT_EQ(r, QRectF(5, 7, 0, 0));
    extendRectToPoint({8, 9}, r);
    EXPECT_EQ(r, QRectF(5, 7, 3, 2));

    QRectF square(0, 0, 10, 10);
    extendRectToPoint({-5, 20}, square);
    EXPECT_EQ(square.left(), -5);
    EXPECT_EQ(square.bottom(), 20);

    QRectF away(3, 3, 0, 0); // a null rectangle elsewhere keeps its corner
    extendRect({1, 1}, away);
    EXPECT_EQ(away, QRectF(1, 1, 2, 2));
}

TEST(SpanLineAcrossRect, ReachesPastBothSides)
{
    const QRectF r(0, 0, 100, 50);
    EXPECT_EQ(spanLineAcrossRect({30, 20}, M_PI / 2, r), QLineF(30, 0, 30, 50));
    const QLineF across = spanLineAcrossRect({30, 20}, 0, r);
    EXPECT_EQ(across, QLineF(30 + 140, 20, 30 - 140, 20));
}

TEST(RectMappingTransform, KeepsTheAspect)
{
    QTransform t;
    ASSERT_TRUE(rectMappingTransform(QRectF(0, 0, 200, 100), QRectF(0, 0, 50, 50), t, true));
    // The source became (0, -50, 200, 200): both axes scale by 0.25.
    EXPECT_NEAR(t.m11(), 0.25, 1e-12);
    EXPECT_NEAR(t.m22(), 0.25, 1e-12);
    EXPECT_NEAR(t.map(QPointF(0, -50)).y(), 0, 1e-9);
    ASSERT_TRUE(rectMappingTransform(QRectF(0, 0, 200, 100), QRectF(0, 0, 50, 50), t, false));
    EXPECT_NEAR(t.m22(), 0.5, 1e-12);
    EXPECT_FALSE(rectMappingTransform(QRectF(0, 0, 0, 100), QRectF(0, 0, 50, 50), t, false));
}

TEST(AlignHandlesStraight, TurnsBothHalfway)
{
    const QPointF node(0, 0);
    QPointF h1(10, 1), h2(-10, 1);
    ASSERT_TRUE(alignHandlesStraight(node, h1, h2, 0.5));
    EXPECT_NEAR(h1.x(), -h2.x(), 1e-12);
    EXPECT_NEAR(h1.y(), -h2.y(), 1e-12);
    EXPECT_NEAR(std::hypot(h1.x(), h1.y()), std::hypot(10, 1), 1e-12); // lengths kept
    EXPECT_NEAR(h1.y(), 0, 1e-12);

    QPointF k1(10, 0), k2(0, 10);
    EXPECT_FALSE(alignHandlesStraight(node, k1, k2, 0.5));
    EXPECT_EQ(k1, QPointF(10, 0));
}
