#include "brelmark/geometry/curves/Line.h"

#include <gtest/gtest.h>

using bm::Line;
using bm::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

TEST(Line, AngleLiesInZeroToTwoPi)
{
    const struct { Point to; double angle; } cases[] = {
        {{1, 0}, 0},
        {{0, 1}, kPi / 2},
        {{-1, 0}, kPi},
        {{0, -1}, 3 * kPi / 2},  // not -pi/2
        {{1, -1}, 7 * kPi / 4},
        {{0, 0}, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Line({0, 0}, c.to).angle(), c.angle) << c.to.x << " " << c.to.y;
    // Differences of negative zeros would make atan2 answer -pi.
    EXPECT_EQ(Line({0, 0}, {-0.0, -0.0}).angle(), 0);
}

TEST(Line, AngleToWrapsForward)
{
    const Line right({0, 0}, {1, 0});
    const Line down({0, 0}, {0, -1});
    EXPECT_DOUBLE_EQ(right.angleTo(down), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(down.angleTo(right), kPi / 2);  // 0 - 3pi/2 + 2pi
    EXPECT_EQ(right.angleTo(right), 0);
}

TEST(Line, FromCenter)
{
    const Line l = Line::fromCenter({1, 2}, 4, kPi / 2);
    EXPECT_NEAR(l.q0.x, 1, 1e-12);
    EXPECT_NEAR(l.q0.y, 0, 1e-12);
    EXPECT_NEAR(l.q1.x, 1, 1e-12);
    EXPECT_NEAR(l.q1.y, 4, 1e-12);
    EXPECT_DOUBLE_EQ(l.length(), 4);
}

TEST(Line, ParallelEquivalentAndInfiniteIntersection)
{
    const struct {
        const char *name;
        Line a, b;
        bool parallel, equivalent, meet;
        Point at;
    } cases[] = {
        {"parallel apart", {{0, 0}, {2, 0}}, {{0, 1}, {5, 1}}, true, false, false, {}},
        {"same line apart", {{0, 0}, {2, 0}}, {{5, 0}, {7, 0}}, true, true, false, {}},
        {"same line reversed", {{0, 0}, {2, 0}}, {{3, 0}, {1, 0}}, true, true, false, {}},
        {"diagonals", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, false, false, true, {1, 1}},
        {"meet beyond the segments", {{0, 0}, {1, 0}}, {{5, -1}, {5, 1}}, false, false, true, {5, 0}},
        // a*B - b*A is the other's rise: 2^-31 (4.7e-10) is below the 1e-9 bound, 2^-29 (1.9e-9) is not;
        // then x = -(c*B - C*b) / det = -1 / 2^-29.
        {"nearly parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1 + 0x1p-31}}, true, false, false, {}},
        {"just not parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1 + 0x1p-29}}, false, false, true, {-0x1p29, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.parallel(c.b), c.parallel);
        EXPECT_EQ(c.a.equivalent(c.b), c.equivalent);
        Point at(-1, -1);
        ASSERT_EQ(c.a.intersect(c.b, at), c.meet);
        if (c.meet) {
            EXPECT_DOUBLE_EQ(at.x, c.at.x);
            EXPECT_DOUBLE_EQ(at.y, c.at.y);
        }
    }
}

TEST(Line, SegmentIntersection)
{
    const struct {
        const char *name;
        Line a, b;
        bool meet;
        Point at;
        double t;
    } cases[] = {
        {"crossing", {{0, 0}, {2, 0}}, {{1, -1}, {1, 1}}, true, {1, 0}, 0.5},
        // D = 0*0 - 2*(-5) = 10, s = 0, t = (0 - 2*(-5)) / 10 = 1.
        {"touching at the end", {{0, 0}, {2, 0}}, {{2, 0}, {2, 5}}, true, {2, 0}, 1},
        {"collinear overlap", {{0, 0}, {4, 0}}, {{1, 0}, {3, 0}}, false, {}, 0},
        {"boxes apart", {{0, 0}, {4, 0}}, {{1, 1}, {1, 3}}, false, {}, 0},
        // y = x meets the other's line at s = 8/3 along the other segment.
        {"beyond the other", {{0, 0}, {4, 4}}, {{4, 0}, {3, 0.5}}, false, {}, 0},
        // y = x/2 meets x + y = 3.3 at x = 2.2, t = 1.1; the other's s = 0.55.
        {"beyond this one", {{0, 0}, {2, 1}}, {{3.3, 0}, {1.3, 2}}, false, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Point at;
        double t = -1;
        ASSERT_EQ(c.a.intersection(c.b, at, &t), c.meet);
        if (c.meet) {
            EXPECT_DOUBLE_EQ(at.x, c.at.x);
            EXPECT_DOUBLE_EQ(at.y, c.at.y);
            EXPECT_DOUBLE_EQ(t, c.t);
        }
    }
}

TEST(Line, IntersectY)
{
    const struct {
        Line l;
        double pos;
        bool hit;
        double x;
    } cases[] = {
        {{{0, 0}, {4, 2}}, 1, true, 2},
        {{{4, 2}, {0, 0}}, 1, true, 2},
        {{{0, 4}, {4, 0}}, 1, true, 3},   // 4 + (0 - 4) * (1 - 0) / 4
        {{{0, 0}, {4, 2}}, 0, true, 0},
        {{{0, 0}, {4, 2}}, 2, true, 4},
        {{{0, 0}, {4, 2}}, 3, false, 0},
        {{{0, 0}, {4, 2}}, -1, false, 0},
        {{{1, 5}, {7, 5}}, 5, true, 1},   // horizontal at its own height: the start's x
        {{{1, 5}, {7, 5}}, 6, false, 0},
    };
    for (const auto &c : cases) {
        double x = -99;
        ASSERT_EQ(c.l.intersectY(c.pos, x), c.hit) << c.pos;
        if (c.hit) {
            EXPECT_DOUBLE_EQ(x, c.x) << c.pos;
        }
    }
}

TEST(Line, BlendAngleTakesTheShortWay)
{
    const Line east({0, 0}, {1, 0});
    const Line northEast({0, 0}, {1, 1});
    const Line north({0, 0}, {0, 1});
    const Line southEast({0, 0}, {1, -1});
    const struct {
        const char *name;
        Line a, b;
        double la, lb, f, angle;
    } cases[] = {
        {"both empty", north, east, 0, 0, 0.5, 0},
        {"other empty", north, east, 1, 0, 0.5, kPi / 2},
        {"this empty", north, east, 0, 1, 0.5, 0},
        {"plain", northEast, north, 1, 1, 0.5, 3 * kPi / 8},
        // 7pi/4 and pi/4 are a quarter turn apart through 0: 7pi/4 - 2pi = -pi/4.
        {"across zero from above", southEast, northEast, 1, 1, 0.5, 0},
        {"across zero from below", northEast, southEast, 1, 1, 0.25, kPi / 8},  // pi/4 + (-pi/2) / 4
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.a.blendAngle(c.b, c.la, c.lb, c.f), c.angle, 1e-15) << c.name;
}

TEST(Line, ImplicitForms)
{
    EXPECT_EQ(bm::determinant2(1, 2, 3, 4), -2);
    const bm::ImplicitLine diagonal{1, -1, 0};   // x = y
    const bm::ImplicitLine antiDiagonal{1, 1, -2}; // x + y = 2
    const bm::ImplicitLine shifted{2, 2, -6};     // x + y = 3
    const bm::ImplicitLine scaled{3, 3, -6};      // x + y = 2 again
    Point at;
    ASSERT_TRUE(bm::intersectImplicit(diagonal, antiDiagonal, at));
    EXPECT_DOUBLE_EQ(at.x, 1);
    EXPECT_DOUBLE_EQ(at.y, 1);
    EXPECT_FALSE(bm::intersectImplicit(antiDiagonal, shifted, at));
    EXPECT_TRUE(bm::parallelImplicit(antiDiagonal, shifted));
    EXPECT_FALSE(bm::equivalentImplicit(antiDiagonal, shifted));
    EXPECT_TRUE(bm::equivalentImplicit(antiDiagonal, scaled));
    EXPECT_DOUBLE_EQ(bm::angleBetweenPoints({1, 1}, {1, 0}), 3 * kPi / 2);
}
