#include "model/geometry/QuadInversion.h"

#include <gtest/gtest.h>

TEST(InverseBilinear, RecoversTheParameters)
{
    const struct {
        QPointF a, b, c, d;
    } quads[] = {
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},           // unit square: needs the swapped roles
        {{0, 0}, {10, 0}, {2, 8}, {9, 12}},         // general quadrilateral
        {{0, 0}, {0, 10}, {10, 0}, {10, 10}},       // vertical sides
    };
    const double params[][2] = {{0.25, 0.75}, {0.5, 0.5}, {0.9, 0.1}, {0, 0}};
    for (const auto &q : quads) {
        for (const auto &st : params) {
            const double s0 = st[0], v0 = st[1];
            const QPointF p = (1 - v0) * (q.a + s0 * (q.b - q.a)) + v0 * (q.c + s0 * (q.d - q.c));
            double s = -1, v = -1;
            ASSERT_TRUE(inverseBilinear(q.a, q.b, q.c, q.d, p, s, v)) << &q - quads;
            EXPECT_NEAR(s, s0, 1e-9) << &q - quads;
            EXPECT_NEAR(v, v0, 1e-9) << &q - quads;
        }
    }
}

TEST(InverseBilinear, FromLines)
{
    double s = 0, v = 0;
    const QLineF side(0, 0, 4, 0);
    EXPECT_FALSE(bilinearParamsFromLines(side, side, {1, 0}, s, v));
    ASSERT_TRUE(bilinearParamsFromLines(side, QLineF(0, 4, 4, 4), {1, 3}, s, v));
    EXPECT_NEAR(s, 0.25, 1e-12);
    EXPECT_NEAR(v, 0.75, 1e-12);
}
