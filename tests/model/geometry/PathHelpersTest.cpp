#include "model/geometry/PathHelpers.h"

#include <gtest/gtest.h>

TEST(PathNearPoint, LinesAndCubics)
{
    QPainterPath path({0, 0});
    path.lineTo(100, 0);
    path.cubicTo({100, 50}, {50, 100}, {0, 100});
    const struct {
        QPointF p;
        double r;
        bool near;
    } cases[] = {
        {{50, 3}, 4, true},      // beside the line
        {{50, 5}, 4, false},
        {{71, 71}, 4, true},     // beside the cubic's middle (68.75, 68.75)
        {{60, 60}, 4, false},    // inside the bend, away from it
        {{500, 500}, 4, false},  // outside the bounds
    };
    for (const auto &c : cases)
        EXPECT_EQ(pathNearPoint(c.p, c.r, path, false), c.near) << c.p.x() << " " << c.p.y();
    EXPECT_TRUE(pathNearPoint({50, 3}, 4, path, true));
    EXPECT_FALSE(pathNearPoint({500, 500}, 4, path, true));
}

TEST(IsPathAreaPositive, FollowsTheTurningDirection)
{
    QPainterPath counterClockwise({0, 0});
    counterClockwise.lineTo(10, 0);
    counterClockwise.lineTo(10, 10);
    counterClockwise.lineTo(0, 10);
    EXPECT_TRUE(isPathAreaPositive(counterClockwise));
    EXPECT_FALSE(isPathAreaPositive(counterClockwise.toReversed()));

    // A second, larger subpath turning the other way wins.
    QPainterPath both = counterClockwise;
    both.moveTo(0, 0);
    both.lineTo(0, 30);
    both.lineTo(30, 30);
    both.lineTo(30, 0);
    EXPECT_FALSE(isPathAreaPositive(both));
    EXPECT_FALSE(isPathAreaPositive(QPainterPath()));
}
