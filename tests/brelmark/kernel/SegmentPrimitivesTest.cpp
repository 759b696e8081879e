#include "brelmark/geometry/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool samePoint(bm_point a, bm_point b, double tolerance = 1e-12)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

void expectSegment(const bm_segment &s, const bm_segment &expected)
{
    EXPECT_TRUE(samePoint(s.p0, expected.p0) && samePoint(s.c1, expected.c1) && samePoint(s.c2, expected.c2) &&
                samePoint(s.p3, expected.p3))
        << "(" << s.p0.x << " " << s.p0.y << ")-(" << s.c1.x << " " << s.c1.y << ")-(" << s.c2.x << " " << s.c2.y
        << ")-(" << s.p3.x << " " << s.p3.y << ")";
}

std::vector<double> sortedRoots(const double *roots, int count)
{
    std::vector<double> out(roots, roots + count);
    std::sort(out.begin(), out.end());
    return out;
}

// An S-curve symmetric about (15, 0): x(0.5) = 0.375 * (10 + 20) + 0.125 * 30 = 15, y(0.5) = 0.
const bm_segment kSCurve{{0, 0}, {10, 20}, {20, -20}, {30, 0}};

} // namespace

TEST(KernelSegmentForms, SplitKeepsLinesInComputationForm)
{
    bm_segment left, right;
    bm_segment_split(0.5, {{0, 0}, {0, 0}, {10, 0}, {10, 0}}, &left, &right);
    expectSegment(left, {{0, 0}, {0, 0}, {5, 0}, {5, 0}});
    expectSegment(right, {{5, 0}, {5, 0}, {10, 0}, {10, 0}});
    // A curve by de Casteljau: midpoints (5 10) (15 0) (25 -10), then (10 5) (20 -5), then (15 0).
    bm_segment_split(0.5, kSCurve, &left, &right);
    expectSegment(left, {{0, 0}, {5, 10}, {10, 5}, {15, 0}});
    expectSegment(right, {{15, 0}, {20, -5}, {25, -10}, {30, 0}});
    // Without the shortcut the parts of a line come out of de Casteljau, then in computation form.
    EXPECT_TRUE(bm_segment_splitAt(0.25, {{0, 0}, {0, 0}, {8, 0}, {8, 0}}, &left, &right));
    expectSegment(left, {{0, 0}, {0, 0}, {1.25, 0}, {1.25, 0}}); // 8 * (3t^2 - 2t^3) at t = 1/4
    EXPECT_FALSE(bm_segment_splitAt(0.5, kSCurve, &left, &right));
}

TEST(KernelSegmentForms, PowerFormAndDerivative)
{
    bm_cubicForm x, y;
    bm_segment_coefficients(kSCurve, &x, &y);
    // a1 = 3 (10 - 0) = 30, a2 = 3 (20 - 10) - 30 = 0, a3 = 30 - 0 - 30 - 0 = 0.
    EXPECT_DOUBLE_EQ(x.a1, 30);
    EXPECT_DOUBLE_EQ(x.a2, 0);
    EXPECT_DOUBLE_EQ(x.a3, 0);
    // y: a1 = 60, a2 = 3 (-40) - 60 = -180, a3 = 0 + 180 - 60 = 120.
    EXPECT_DOUBLE_EQ(y.a3, 120);
    bm_quadForm dy;
    bm_poly_derivative(y, &dy);
    EXPECT_DOUBLE_EQ(dy.d2, 360);
    EXPECT_DOUBLE_EQ(dy.d1, -360);
    EXPECT_DOUBLE_EQ(dy.d0, 60);
}

TEST(KernelSegmentForms, SimplifyTurnsLinesInDisguiseIntoTheStoredForm)
{
    const struct {
        const char *what;
        bm_segment in;
        bm_segment out;
    } cases[] = {
        {"stored line stays", {{0, 0}, {9, 0}, {9, 0}, {9, 0}}, {{0, 0}, {9, 0}, {9, 0}, {9, 0}}},
        {"computation form", {{0, 0}, {0, 0}, {9, 0}, {9, 0}}, {{0, 0}, {9, 0}, {9, 0}, {9, 0}}},
        {"handles swapped onto the ends", {{0, 0}, {9, 0}, {0, 0}, {9, 0}}, {{0, 0}, {9, 0}, {9, 0}, {9, 0}}},
        {"flat within 0.001", {{0, 0}, {3, 0.0009}, {6, -0.0009}, {9, 0}}, {{0, 0}, {9, 0}, {9, 0}, {9, 0}}},
        {"a real curve", {{0, 0}, {3, 0.01}, {6, 0}, {9, 0}}, {{0, 0}, {3, 0.01}, {6, 0}, {9, 0}}},
        {"a loop back to its start", {{0, 0}, {3, 0}, {6, 0}, {0, 0}}, {{0, 0}, {3, 0}, {6, 0}, {0, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bm_segment s = c.in;
        bm_segment_simplify(&s);
        expectSegment(s, c.out);
    }
    bm_segment stored{{0, 0}, {9, 0}, {9, 0}, {9, 0}};
    bm_segment_normalizeLine(&stored);
    expectSegment(stored, {{0, 0}, {0, 0}, {9, 0}, {9, 0}});
}

TEST(KernelSegmentRoots, Cubic)
{
    const struct {
        double a, b, c, d;
        int count;
        std::vector<double> roots;
    } cases[] = {
        {1, -6, 11, -6, 3, {1, 2, 3}},
        {0, 1, -3, 2, 2, {1, 2}}, // solved as the quadratic
        {1, 0, 0, 0, 2, {0, 0}},  // zero, then the quadratic t^2 = 0 once
        {1, 0, 0, -8, 1, {2}},    // one real root and a complex pair
        {1, -3, 3, -1, 3, {1, 1, 1}},
        {1, -4, 5, -2, 3, {1, 1, 2}},
        // Rounding leaves these discriminants slightly positive; the double root is kept.
        {1, -1.1, 0.19, -0.009, 3, {0.1, 0.1, 0.9}},
        {1, -0.65, 0.14, -0.01, 3, {0.2, 0.2, 0.25}},
        {1, -2.9, 2.8, -0.9, 3, {0.9, 1, 1}},
    };
    for (const auto &c : cases) {
        double roots[3];
        const int count = bm_solveCubic(c.a, c.b, c.c, c.d, roots);
        ASSERT_EQ(count, c.count) << c.a << " " << c.b << " " << c.c << " " << c.d;
        const auto sorted = sortedRoots(roots, count);
        for (int i = 0; i < count; ++i)
            EXPECT_NEAR(sorted[i], c.roots[i], 1e-9);
    }
}

TEST(KernelSegmentRoots, QuadraticAndCubeRoot)
{
    double roots[3];
    EXPECT_EQ(bm_solveQuadratic(1, 0, 1, roots), 0);
    EXPECT_EQ(roots[0], 0); // real part
    EXPECT_EQ(roots[1], 1); // imaginary part
    EXPECT_EQ(bm_solveQuadratic(1, -3, 2, roots), 2);
    EXPECT_EQ(sortedRoots(roots, 2), (std::vector<double>{1, 2}));
    EXPECT_EQ(bm_solveQuadratic(0, 2, -4, roots), 1); // 2t - 4 = 0
    EXPECT_EQ(roots[0], 2);
    EXPECT_EQ(bm_cbrt(0), 0);
    EXPECT_EQ(bm_cbrt(-1), -1);
    EXPECT_NEAR(bm_cbrt(27), 3, 1e-9);
    EXPECT_NEAR(bm_cbrt(-8), -2, 1e-9);
    EXPECT_NEAR(bm_cbrt(1.000003), 1.000001, 1e-11);
}

TEST(KernelSegmentShape, SignsPointsAndBoxes)
{
    EXPECT_EQ(bm_crossSign(1000, 0, 0, 0.0001), -1);
    EXPECT_EQ(bm_crossSignTolerant(1000, 0, 0, 0.0001), 0); // |-0.1| <= 1000.0001 / 4000
    EXPECT_EQ(bm_crossSign(1, 0, 0, -1), 1); // (0, -1) lies to the right of (1, 0)
    const bm_point moved = bm_movePoint({3, 4}, 10, {1, 1});
    EXPECT_DOUBLE_EQ(moved.x, 7); // 10 along (3, 4) / 5
    EXPECT_DOUBLE_EQ(moved.y, 9);
    EXPECT_EQ(bm_movePoint({0.0005, 0}, 10, {1, 1}).x, 1);
    EXPECT_DOUBLE_EQ(bm_quickLength({0, 0}, {4, -3}), 5.5); // 4 + 3 / 2
    EXPECT_DOUBLE_EQ(bm_segment_lengthEstimate({{0, 0}, {0, 0}, {4, 0}, {4, 0}}), 4);

    const bm_box a{0, 0, 10, 10}, b{10, 5, 20, 20}, far{11, 0, 12, 1};
    bm_box out{};
    EXPECT_FALSE(bm_box_intersect(nullptr, nullptr, &out));
    EXPECT_TRUE(bm_box_intersect(nullptr, &b, &out));
    EXPECT_EQ(out.xMin, 10);
    EXPECT_TRUE(bm_box_intersect(&a, &b, &out)); // touching counts
    EXPECT_EQ(out.xMin, 10);
    EXPECT_EQ(out.xMax, 10);
    EXPECT_EQ(out.yMin, 5);
    EXPECT_FALSE(bm_box_intersect(&a, &far, nullptr));
    bm_box_union(a, far, &out);
    EXPECT_EQ(out.xMax, 12);
    bm_node node{nullptr, {-1, 3}, {4, 12}, {2, 2}, 0};
    bm_box box{0, 0, 1, 1};
    bm_box_addNode(&box, &node);
    EXPECT_EQ(box.xMin, -1);
    EXPECT_EQ(box.yMax, 12);
}

TEST(KernelSegmentShape, TrianglesAndLines)
{
    const bm_point a{0, 0}, b{10, 0}, c{0, 10};
    EXPECT_TRUE(bm_pointInTriangle(a, b, c, {2, 2}));
    EXPECT_TRUE(bm_pointInTriangle(a, b, c, {5, 0})); // on an edge
    EXPECT_FALSE(bm_pointInTriangle(a, b, c, {6, 6}));
    EXPECT_TRUE(bm_pointInTriangle(a, a, a, {50, 50})); // a degenerate triangle accepts anything
    EXPECT_TRUE(bm_pointNearLine(a, b, {20, 0.0009}));   // the infinite line, within 0.001
    EXPECT_FALSE(bm_pointNearLine(a, b, {5, 0.002}));
    EXPECT_FALSE(bm_pointNearLine(a, a, a));
    EXPECT_TRUE(bm_segment_handlesForward(kSCurve));
    EXPECT_FALSE(bm_segment_handlesForward({{0, 0}, {-5, 1}, {10, 1}, {10, 0}}));
    EXPECT_TRUE(bm_segment_handlesCross({{0, 0}, {10, 10}, {0, 10}, {10, 0}}));
    EXPECT_FALSE(bm_segment_handlesCross(kSCurve));
    EXPECT_TRUE(bm_segment_isWithin({{0, 0}, {0.5, 0}, {0.5, 0.5}, {0.9, 0}}, 1));
    EXPECT_FALSE(bm_segment_isWithin({{0, 0}, {0.5, 0}, {0.5, 0.5}, {1, 0}}, 1));
}

TEST(KernelSegmentShape, Loops)
{
    // The end near the first handle, inside the control triangle: the curve turns back on itself.
    EXPECT_TRUE(bm_segment_hasLoop({{0, 0}, {10, 10}, {0, 10}, {9, 9}}));
    // Crossing handles far past each other make a loop too.
    EXPECT_TRUE(bm_segment_hasLoop({{0, 0}, {30, 20}, {-10, 20}, {20, 0}}));
    EXPECT_FALSE(bm_segment_hasLoop({{0, 0}, {3, 4}, {7, 4}, {10, 0}}));
    EXPECT_FALSE(bm_segment_hasLoop(kSCurve));
    EXPECT_FALSE(bm_segment_hasLoop({{0, 0}, {0, 0}, {7, 4}, {10, 0}})); // a retracted handle
}

TEST(KernelSegmentShape, SlowestPointAndProbes)
{
    // A symmetric cusp stops in its middle.
    EXPECT_NEAR(bm_segment_minSpeedParam({{0, 0}, {10, 10}, {0, 10}, {10, 0}}), 0.5, 1e-9);
    EXPECT_EQ(bm_segment_minSpeedParam({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 0.5); // constant speed: no root
    // A line answers its start; a curve a point about the distance before its end.
    const bm_point onLine = bm_segment_pointBeforeEnd({{0, 0}, {9, 0}, {9, 0}, {9, 0}}, 1);
    EXPECT_EQ(onLine.x, 0);
    const bm_point onCurve = bm_segment_pointBeforeEnd(kSCurve, 2);
    EXPECT_NEAR(bm_quickLength(onCurve, kSCurve.p3), 2, 0.5); // seven halvings of the parameter

    bm_point left, right;
    ASSERT_TRUE(bm_segment_sidePoints({{0, 0}, {0, 0}, {10, 0}, {10, 0}}, &left, &right, 0.5, 1));
    EXPECT_TRUE(samePoint(right, {5, -1})); // right of an eastward line is south
    EXPECT_TRUE(samePoint(left, {5, 1}));
    EXPECT_FALSE(bm_segment_sidePoints({{0, 0}, {0, 0}, {1, 0}, {1, 0}}, &left, &right, 0.5, 1));
}
