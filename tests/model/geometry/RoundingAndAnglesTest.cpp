#include "model/geometry/Rounding.h"
#include "model/geometry/VectorAngles.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(VectorAngles, DirectionFromSecondToFirst)
{
    EXPECT_DOUBLE_EQ(angleTo({0, 0}, {1, 0}), M_PI);
    EXPECT_DOUBLE_EQ(angleTo({0, 1}, {0, 0}), M_PI / 2);
    EXPECT_DOUBLE_EQ(angleTo({3, 3}, {3, 3}), -M_PI / 2);
    EXPECT_DOUBLE_EQ(vectorAngle({-1, -1}), 1.25 * M_PI); // range [-pi/2, 3pi/2)
    EXPECT_DOUBLE_EQ(angleOf(1, 1, 0, 0), M_PI / 4);
    EXPECT_DOUBLE_EQ(transformScale(QTransform(3, 4, 0, 1, 50, 60)), 5);
}

TEST(Rounding, HalfAwayFromZeroAndOnlyWhenClose)
{
    const struct {
        double v, tolerance, close, within;
    } cases[] = {
        {2.4999, 0.5, 2, 2},
        {2.5, 0.5, 2.5, 3}, // the tolerance itself only counts for roundIfWithin
        {-2.5, 0.5, -2.5, -3},
        {-2.5, 0.6, -3, -3},
        {7.3, 0.1, 7.3, 7.3},
        {1e12 + 0.5, 1, 1e12 + 1, 1e12 + 1}, // beyond the integer range
    };
    for (const auto &c : cases) {
        EXPECT_EQ(roundIfClose(c.v, c.tolerance), c.close) << c.v;
        EXPECT_EQ(roundIfWithin(c.v, c.tolerance), c.within) << c.v;
    }
    EXPECT_EQ(roundedPoint({-2.5, 2.5}), QPointF(-3, 3));
    QPointF p(0.49, -1.5);
    roundPoint(p);
    EXPECT_EQ(p, QPointF(0, -2));
    EXPECT_EQ(roundedPointIfClose({3.05, 4.5}, 0.1), QPointF(3, 4.5));
    QPointF nearWhole(9.999999, 3.00002);
    snapNearInteger(nearWhole);
    EXPECT_EQ(nearWhole.x(), 10);
    EXPECT_EQ(nearWhole.y(), 3.00002);
    EXPECT_TRUE(std::isnan(roundHalfAwayValue(std::nan(""))));
}
