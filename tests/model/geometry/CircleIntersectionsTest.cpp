#include "model/geometry/CircleIntersections.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectPoint(const QPointF &actual, const QPointF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

double dot(const QPointF &a, const QPointF &b) { return a.x() * b.x() + a.y() * b.y(); }

} // namespace

TEST(LineCircleIntersections, BothPointsSortedByXThenY)
{
    const struct {
        double a, b, c;
        int count;
        QPointF first, second;
    } cases[] = {
        {0, 1, -3, 2, {-4, 3}, {0, 3}},  // y = 3 about (-2, 3): any line direction
        {0, -1, 3, 2, {-4, 3}, {0, 3}},  // the same line written the other way round
        {1, 0, 2, 2, {-2, 1}, {-2, 5}},  // x = -2: same x, sorted by y
        {-1, 0, -2, 2, {-2, 1}, {-2, 5}},
        {1, 0, 0, 1, {0, 3}, {}},        // tangent at x = 0
        {1, 0, -5, 0, {}, {}},           // misses
    };
    for (const auto &c : cases) {
        QPointF first(99, 99), second(99, 99);
        ASSERT_EQ(lineCircleIntersections(c.a, c.b, c.c, 2, {-2, 3}, first, second), c.count)
            << "case " << &c - cases;
        if (c.count > 0)
            expectPoint(first, c.first);
        if (c.count > 1)
            expectPoint(second, c.second);
        else
            EXPECT_EQ(second, QPointF(99, 99));
    }
}

TEST(CircleCircleIntersections, BothPointsSortedByXThenY)
{
    QPointF first, second;
    ASSERT_EQ(circleCircleIntersections({0, 0}, 5, {8, 0}, 5, first, second), 2);
    expectPoint(first, {4, -3});
    expectPoint(second, {4, 3});
    ASSERT_EQ(circleCircleIntersections({8, 0}, 5, {0, 0}, 5, first, second), 2); // swapped
    expectPoint(first, {4, -3});
    ASSERT_EQ(circleCircleIntersections({0, 0}, 5, {0, 8}, 5, first, second), 2);
    expectPoint(first, {-3, 4});
    expectPoint(second, {3, 4});
    ASSERT_EQ(circleCircleIntersections({0, 0}, 2, {5, 0}, 3, first, second), 1); // touching
    expectPoint(first, {2, 0});
    EXPECT_EQ(circleCircleIntersections({0, 0}, 2, {9, 0}, 3, first, second), 0);
    EXPECT_EQ(circleCircleIntersections({1, 1}, 2, {1, 1}, 2, first, second), 0);
}

TEST(CircleTangentPoints, OuterTangentsInEitherOrder)
{
    const QPointF c1(3, 4), c2(15, -1);
    for (bool swap : {false, true}) {
        const QPointF centreA = swap ? c2 : c1, centreB = swap ? c1 : c2;
        const double ra = swap ? 3 : 1, rb = swap ? 1 : 3;
        QPointF a1, a2, b1, b2;
        ASSERT_EQ(circleTangentPoints(centreA, ra, centreB, rb, a1, a2, b1, b2), 2);
        for (const auto &pair : {std::make_pair(a1, b1), std::make_pair(a2, b2)}) {
            const QPointF along = pair.second - pair.first;
            EXPECT_NEAR(QLineF(centreA, pair.first).length(), ra, 1e-9);
            EXPECT_NEAR(QLineF(centreB, pair.second).length(), rb, 1e-9);
            EXPECT_NEAR(dot(along, pair.first - centreA), 0, 1e-6) << "swap " << swap;
            EXPECT_NEAR(dot(along, pair.second - centreB), 0, 1e-6) << "swap " << swap;
        }
        EXPECT_GT(QLineF(a1, a2).length(), 0.1); // two different tangents
    }
    QPointF a1, a2, b1, b2;
    EXPECT_EQ(circleTangentPoints({0, 0}, 1, {0.5, 0}, 3, a1, a2, b1, b2), 0); // one inside the other
    EXPECT_EQ(circleTangentPoints({0, 0}, 0, {5, 0}, 3, a1, a2, b1, b2), 0);
}
