#include "brelmark/geometry/curves/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using bm::Curve;
using bm::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

using Pieces = std::vector<std::pair<double, double>>;

// Symmetric arch over a chord of `size`, clockwise.
Curve arch(double size) { return {{0, 0}, {0, size}, {size, size}, {size, 0}}; }
// S curve: y = 27t(1 - t)(1 - 2t), x = 9t.
const Curve kSCurve({0, 0}, {3, 9}, {6, -9}, {9, 0});
// Crosses itself at t = (1 -+ sqrt(0.6)) / 2.
const Curve kLoop({0, 0}, {10, 10}, {-5, 10}, {5, 0});
const Curve kLopsided({1, 2}, {7, 13}, {-4, 5}, {9, -3});
// Cusp at t = 0.5: the x and y speeds vanish together.
const Curve kCusp({0, 0}, {10, 10}, {0, 10}, {10, 0});

// A cubic with inflections at r1 and r2. With d1 = k(r1*r2, -(r1 + r2)), second = (0, k), third = (-k, 0):
// cross(third, d1) = cross(second, third) = k^2 and cross(d1, second) = k^2*r1*r2, so the inflection
// equation k^2 (t^2 - t(r1 + r2) + r1*r2) = 0 has exactly these roots.
Curve withInflections(double r1, double r2)
{
    const double k = 10000;
    const Point d1(k * r1 * r2, -k * (r1 + r2));
    const Point d2 = Point(0, k) + d1;
    const Point d3 = Point(-k, 0) + d2 * 2 - d1;
    const Point q1 = d1;
    const Point q2 = q1 + d2;
    return {{0, 0}, q1, q2, q2 + d3};
}

Pieces inflectionPieces(const Curve &c)
{
    Pieces pieces;
    c.splitAtInflections([&pieces](double t0, double t1, const Curve &) { pieces.emplace_back(t0, t1); });
    return pieces;
}

Pieces extremumPieces(const Curve &c, bool inX, bool inY, bool mergeShort)
{
    Pieces pieces;
    c.splitAtExtrema([&pieces](double t0, double t1, const Curve &) { pieces.emplace_back(t0, t1); }, inX, inY,
                     mergeShort);
    return pieces;
}

void expectPieces(const Pieces &actual, const Pieces &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << "piece " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "piece " << i;
    }
}

void expectPoint(const Point &actual, const Point &expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST(Curve, StraightFromTwoPoints)
{
    const Curve c({0, 0}, {3, 6});
    EXPECT_EQ(c.q1, Point(1, 2));
    EXPECT_EQ(c.q2, Point(2, 4));
    EXPECT_EQ(c.q3, Point(3, 6));
}

TEST(Curve, PointAndDerivatives)
{
    const Curve c = arch(1);
    // B(0.5) = (q0 + 3q1 + 3q2 + q3) / 8.
    expectPoint(c.pointAt(0.5), {0.5, 0.75});
    EXPECT_EQ(c.pointAt(0), c.q0);
    EXPECT_EQ(c.pointAt(1), c.q3);
    // B'(0) = 3(q1 - q0); B'(0.5) = 0.75(-q0 - q1 + q2 + q3).
    expectPoint(c.derivative(0), {0, 3});
    expectPoint(c.derivative(0.5), {1.5, 0});
    // B''(0) = 6q0 - 12q1 + 6q2; B''(0.5) = 3(q0 - q1 - q2 + q3).
    expectPoint(c.secondDerivative(0), {6, -6});
    expectPoint(c.secondDerivative(0.5), {0, -6});
    // cross((1.5, 0), (0, -6)) / 1.5^3 = -9 / 3.375.
    EXPECT_NEAR(c.curvature(0.5), -8.0 / 3, 1e-12);
    EXPECT_EQ(Curve({1, 1}, {1, 1}, {1, 1}, {1, 1}).curvature(0.5), 0);
}

TEST(Curve, DirectionAtLooksPastRetractedHandles)
{
    const struct {
        const char *name;
        Curve c;
        double t;
        Point direction;
    } cases[] = {
        {"start", arch(1), 0, {0, 1}},
        {"middle", arch(1), 0.5, {1, 0}},
        {"end", arch(1), 1, {0, -1}},
        {"handle on the start", {{0, 0}, {0, 0}, {3, 4}, {10, 0}}, 0, {0.6, 0.8}},
        // Squared handle length 0.08 is below 0.1: still taken as retracted, so towards q2.
        {"handle near the start", {{0, 0}, {0.2, 0.2}, {3, 4}, {10, 0}}, 0, {0.6, 0.8}},
        {"handle on the end", {{0, 0}, {4, 8}, {10, 0}, {10, 0}}, 1, {0.6, -0.8}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectPoint(c.c.directionAt(c.t), c.direction);
    }
}

TEST(Curve, SegmentTracesThePart)
{
    const Curve c = arch(1);
    // de Casteljau at 0.5: (q0 + q1)/2, (q0 + 2q1 + q2)/4, B(0.5); then (q1 + 2q2 + q3)/4, (q2 + q3)/2.
    const Curve first = c.segment(0, 0.5);
    expectPoint(first.q0, {0, 0});
    expectPoint(first.q1, {0, 0.5});
    expectPoint(first.q2, {0.25, 0.75});
    expectPoint(first.q3, {0.5, 0.75});
    const Curve second = c.segment(0.5, 1);
    expectPoint(second.q0, {0.5, 0.75});
    expectPoint(second.q1, {0.75, 0.75});
    expectPoint(second.q2, {1, 0.5});
    expectPoint(second.q3, {1, 0});

    // Any sub-range of a lopsided curve runs through the same points.
    for (const auto &range : {std::make_pair(0.2, 0.7), std::make_pair(0.9, 0.35), std::make_pair(0.0, 1.0)}) {
        const Curve part = kLopsided.segment(range.first, range.second);
        for (double u : {0.0, 0.3, 0.5, 1.0})
            expectPoint(part.pointAt(u), kLopsided.pointAt(range.first + u * (range.second - range.first)));
    }
}

TEST(Curve, Lengths)
{
    // Straight from (0,0) to (3,4): constant speed |(1, 4/3)| * 3 = 5, exact for any step count.
    const Curve straight({0, 0}, {3, 4});
    for (int quality : {1, 2, 3, 10, 31})
        EXPECT_DOUBLE_EQ(straight.length(quality), 5) << quality;
    // B(t) = (t^3, 0): |B'/3| = t^2 is a parabola, which Simpson's rule integrates exactly.
    const Curve accelerating({0, 0}, {0, 0}, {0, 0}, {1, 0});
    for (int quality : {1, 4, 10})
        EXPECT_NEAR(accelerating.length(quality), 1, 1e-14) << quality;
    // Quarter circle of radius 100 with handles at 0.5523 * r: close to 50 pi.
    const double k = 55.22847498;
    const Curve quarter({100, 0}, {100, k}, {k, 100}, {0, 100});
    EXPECT_NEAR(quarter.length(10), 50 * kPi, 0.03);
    // (|q0q1| + |q1q2| + |q2q3| + |q3q0|) / 2 = (1 + 1 + 1 + 1) / 2.
    EXPECT_DOUBLE_EQ(arch(1).quickLength(), 2);
}

TEST(Curve, LengthQualityIsAtLeastOneAndEven)
{
    const Curve c = kLopsided;
    EXPECT_TRUE(std::isfinite(c.length(0)));
    EXPECT_EQ(c.length(0), c.length(2));
    EXPECT_EQ(c.length(-7), c.length(1));
    EXPECT_EQ(c.length(3), c.length(4));
    EXPECT_NE(c.length(2), c.length(4));
}

TEST(Curve, MaximumDeviation)
{
    const struct {
        const char *name;
        Curve c;
        double deviation;
    } cases[] = {
        // a = b = -100 over a chord of 10: h = 1, (4.180556 * 0.072 + 0.449) * 100 / 10; the true top is 7.5.
        {"arch", arch(10), 7.5000003},
        // a = -100, b = 100: h = -1, (2.180556 * 0.072 * -1 + 0.449) * 10.
        {"s curve", {{0, 0}, {0, 10}, {10, -10}, {10, 0}}, 2.9199997},
        // a = 0, b = -100: h = 0, 0.449 * 10 (the true top is 4/9 of the handle height).
        {"one handle on the chord", {{0, 0}, {2, 0}, {5, 10}, {10, 0}}, 4.49},
        {"handles on the chord line", {{0, 0}, {-5, 0}, {15, 0}, {10, 0}}, 0},
        // No chord: the farther handle bounds the curve's distance from its start.
        {"closed", {{0, 0}, {3, 4}, {-6, 8}, {0, 0}}, 10},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.c.maximumDeviation(), c.deviation, 1e-6) << c.name;
}

TEST(Curve, IsFlat)
{
    // d1 = (1, 0.01), second = (0, -0.01), third = 0: the only non-zero cross product is 0.01.
    const Curve slightBend({0, 0}, {1, 0.01}, {2, 0.01}, {3, 0});
    EXPECT_TRUE(slightBend.isFlat(0.1));
    EXPECT_FALSE(slightBend.isFlat(0.005));
    EXPECT_TRUE(Curve({0, 0}, {30, 40}).isFlat(1e-12));
    EXPECT_FALSE(arch(10).isFlat(0.1));  // cross(third, second) = 200
}

TEST(Curve, Extrema)
{
    const double lo = 0.5 - std::sqrt(3.0) / 6; // roots of 6t^2 - 6t + 1
    const double hi = 0.5 + std::sqrt(3.0) / 6;
    const struct {
        const char *name;
        Curve c;
        bool horizontal;
        std::vector<double> roots;
    } cases[] = {
        // x speed: -20t^2 + 20t, zero at both ends; y speed: -20t + 10 (no t^2 term).
        {"arch in x", arch(10), true, {0, 1}},
        {"arch in y", arch(10), false, {0.5}},
        // y speed 54t^2 - 54t + 9; x has constant speed.
        {"s curve in y", kSCurve, false, {lo, hi}},
        {"s curve in x", kSCurve, true, {}},
        {"flipped s curve in y", {{0, 0}, {3, -9}, {6, 9}, {9, 0}}, false, {lo, hi}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double roots[2];
        const int n = c.c.extrema(c.horizontal, roots);
        ASSERT_EQ(n, static_cast<int>(c.roots.size()));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-12);
    }
    // The arch's x extrema sit on its ends, which do not count.
    EXPECT_FALSE(arch(10).hasExtrema(true, false));
    EXPECT_TRUE(arch(10).hasExtrema(false, true));
    EXPECT_TRUE(arch(10).hasExtrema(true, true));
    EXPECT_FALSE(arch(10).hasExtrema(false, false));
}

TEST(Curve, Inflections)
{
    const struct {
        const char *name;
        Curve c;
        std::vector<double> values;
    } cases[] = {
        {"two", withInflections(0.25, 0.75), {0.25, 0.75}},
        {"one inside", withInflections(0.3, 1.5), {0.3}},
        {"one at the very start", withInflections(0.005, 1.5), {}},  // not within 0.49 of 0.5
        // p = -162, c' = 0, b' = -81: 162t - 81 = 0.
        {"s curve", kSCurve, {0.5}},
        // p = c' = 400, b' = 100: E = 0, the double root of (2t - 1)^2.
        {"cusp", kCusp, {0.5}},
        // d1 = 0 gives E = 0 and the root 0, but a retracted handle makes no inflection.
        {"retracted start handle", {{0, 0}, {0, 0}, {10, 10}, {20, 0}}, {}},
        // E = 250000 - 300000 < 0; 250000t^2 - 250000t + 25000 = 0 gives (1 -+ sqrt(0.6)) / 2.
        {"loop", kLoop, {(1 - std::sqrt(0.6)) / 2}},
        // p = c' = -200, b' = -100: E < 0 and the loop equation t^2 - t - 0.5 has roots outside [0, 1].
        {"arch", arch(10), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double values[2];
        const int n = c.c.inflections(values);
        ASSERT_EQ(n, static_cast<int>(c.values.size()));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-9);
        EXPECT_EQ(c.c.hasInflection(), n > 0);
    }
    double loop[2];
    ASSERT_EQ(kLoop.inflections(loop), 1);
    EXPECT_NEAR(loop[0], 0.1127, 1e-4);
}

TEST(Curve, SplitAtInflections)
{
    const double loopCut = (1 - std::sqrt(0.6)) / 2;
    const struct {
        const char *name;
        Curve c;
        Pieces pieces;
    } cases[] = {
        {"none", arch(10), {{0, 1}}},
        {"one", kSCurve, {{0, 0.5}, {0.5, 1}}},
        {"loop", kLoop, {{0, loopCut}, {loopCut, 1}}},
        {"two", withInflections(0.25, 0.75), {{0, 0.25}, {0.25, 0.75}, {0.75, 1}}},
        {"first too near the start", withInflections(0.03, 0.5), {{0, 0.5}, {0.5, 1}}},
        {"second too near the end", withInflections(0.5, 0.97), {{0, 0.5}, {0.5, 1}}},
        {"too near each other", withInflections(0.4, 0.42), {{0, 0.4}, {0.4, 1}}},
        {"both too near the ends", withInflections(0.03, 0.97), {{0, 1}}},
        {"one too near the start", withInflections(0.03, 1.5), {{0, 1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectPieces(inflectionPieces(c.c), c.pieces);
    }
}

TEST(Curve, SplitAtExtrema)
{
    // Loop x speed 50t^2 - 50t + 10 is zero at (1 -+ sqrt(0.2)) / 2, y speed -20t + 10 at 0.5.
    const double x1 = (1 - std::sqrt(0.2)) / 2;
    const double x2 = (1 + std::sqrt(0.2)) / 2;
    const auto loop = [](double k) { return Curve({0, 0}, {10 * k, 10 * k}, {-5 * k, 10 * k}, {5 * k, 0}); };
    const struct {
        const char *name;
        Curve c;
        bool inX, inY, mergeShort;
        Pieces pieces;
    } cases[] = {
        {"no extrema", Curve({0, 0}, {30, 30}), true, true, false, {{0, 1}}},
        {"only at the ends", arch(100), true, false, false, {{0, 1}}},
        {"arch", arch(100), true, true, false, {{0, 0.5}, {0.5, 1}}},
        // x and y extrema both at 0.5 make one cut.
        {"cusp", kCusp, true, true, false, {{0, 0.5}, {0.5, 1}}},
        {"loop", loop(10), true, true, false, {{0, x1}, {x1, 0.5}, {0.5, x2}, {x2, 1}}},
        {"loop in y", loop(10), false, true, false, {{0, 0.5}, {0.5, 1}}},
        // Squared distances between q0, the cuts and q3 at scale 10: 4909, 350, 350, 4909.
        // The close middle cuts fold into the last of them.
        {"loop merged", loop(10), true, true, true, {{0, x2}, {x2, 1}}},
        // At scale 4: 785, 56, 56, 785; the first cut is too near q0 and the rest run into the end.
        {"small loop merged", loop(4), true, true, true, {{0, 1}}},
        {"large arch merged", arch(100), true, true, true, {{0, 0.5}, {0.5, 1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectPieces(extremumPieces(c.c, c.inX, c.inY, c.mergeShort), c.pieces);
    }
}

TEST(Curve, SplitAtExtremaVisitsATinyClosedCurveOnce)
{
    // Its extrema (x at 0.5, y at 0 and 2/3) all lie within 0.1 (squared) of the node, and the end
    // returns to the start: nothing is cut, but the curve is still visited.
    const Curve tiny({0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0});
    expectPieces(extremumPieces(tiny, true, true, false), {{0, 1}});
}

TEST(Curve, Check)
{
    // The arch of 10 deviates 7.5 from its chord; its quick length is 20. Normals: (1, 0) at the start,
    // (-1, 0) at the end; width 10 moves q0 to (10, 0) and q1 to (-10, 10): they lie sqrt(500) = 22.4 apart.
    const Curve c = arch(10);
    const struct {
        double flatness, length, w0, w1;
        bool ok;
    } cases[] = {
        {7, 0, 0, 0, false},
        {8, 0, 0, 0, true},
        {0, 0, 0, 0, true},
        {0, 19, 0, 0, false},
        {0, 21, 0, 0, true},
        {0, -1, 10, 10, true},
        {0, 21, 10, 0, false},
        {0, 21, 0, 10, false},
        {0, 21, -10, 0, false},
        {0, 21, 2, 2, true},   // sqrt(4^2 + 10^2) = 10.8
        {0, 23, 10, 10, true},
    };
    for (const auto &k : cases) {
        EXPECT_EQ(c.check(k.flatness, k.length, k.w0, k.w1), k.ok)
            << k.flatness << " " << k.length << " " << k.w0 << " " << k.w1;
    }
}

TEST(Curve, IsConvex)
{
    // Each corner of the clockwise arch's control square gives -100; the sum is four times the area.
    double area = 0;
    EXPECT_TRUE(arch(10).isConvex(&area));
    EXPECT_DOUBLE_EQ(area, -400);
    const Curve ccw({10, 0}, {10, 10}, {0, 10}, {0, 0});
    EXPECT_TRUE(ccw.isConvex(&area));
    EXPECT_DOUBLE_EQ(area, 400);
    EXPECT_TRUE(Curve({0, 0}, {3, 6}).isConvex(&area));
    EXPECT_EQ(area, 0);
    EXPECT_FALSE(kSCurve.isConvex());
}
