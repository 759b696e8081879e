#include "brelmark/geometry/curves/Point.h"
#include "brelmark/math/Roots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using bm::Point;

TEST(Roots, RoundingToleratesNoise)
{
    const struct { double x; std::int32_t floor, ceil; } cases[] = {
        {2.9999999999999996, 3, 3},  // one ulp below 3
        {1.0000000000000002, 1, 1},  // one ulp above 1
        {-2.0000000000001, -2, -2},  // 1e-13 from a whole number
        {-1.5, -2, -1},
        {2.5, 2, 3},
        {0.999, 0, 1},
        {-0.3, -1, 0},
        {1.000000001, 1, 2},         // 1e-9 is real, not noise
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bm::floorTolerant(c.x), c.floor) << c.x;
        EXPECT_EQ(bm::ceilTolerant(c.x), c.ceil) << c.x;
    }
}

TEST(Roots, QuadraticRootsAscending)
{
    const struct { double a, b, c; std::vector<double> roots; } cases[] = {
        {1, -3, 2, {1, 2}},       // (t - 1)(t - 2)
        {-1, 3, -2, {1, 2}},      // same roots with a negative leading term
        {1, -2, 1, {1}},          // double root
        {1, 0, 1, {}},            // complex pair
        {0, 2, -3, {1.5}},        // linear
        {1e-13, 2, -1, {0.5}},    // leading term below noise counts as linear
        {0, 1e-13, 1, {}},        // nothing left
        {2, 0, -8, {-2, 2}},
    };
    for (const auto &c : cases) {
        double roots[2] = {7, 7};
        const int n = bm::solveQuadratic(roots, c.a, c.b, c.c);
        ASSERT_EQ(n, static_cast<int>(c.roots.size())) << c.a << " " << c.b << " " << c.c;
        for (int i = 0; i < n; ++i)
            EXPECT_DOUBLE_EQ(roots[i], c.roots[i]);
        for (int i = n; i < 2; ++i)
            EXPECT_EQ(roots[i], 0) << "unused roots are cleared";
    }
}

TEST(Roots, QuadraticRootsInUnitInterval)
{
    const struct { double a, b, c; std::vector<double> roots; } cases[] = {
        {1, -1.5, 0.5, {0.5, 1}},   // both kept, the bound 1 included
        {1, -1, 0, {0, 1}},         // t(t - 1): both bounds included
        {1, -3, 2, {1}},            // roots 1 and 2
        {1, 0.5, -0.5, {0.5}},      // roots -1 and 0.5: the larger moves to the front
        {1, -5, 6, {}},             // roots 2 and 3
        {0, 2, -3, {}},             // linear root 1.5
        {0, 4, -1, {0.25}},
    };
    for (const auto &c : cases) {
        double roots[2];
        const int n = bm::solveQuadraticUnit(roots, c.a, c.b, c.c);
        ASSERT_EQ(n, static_cast<int>(c.roots.size())) << c.a << " " << c.b << " " << c.c;
        for (int i = 0; i < n; ++i)
            EXPECT_DOUBLE_EQ(roots[i], c.roots[i]);
    }
}

TEST(Roots, PolygonArea)
{
    const struct { std::vector<Point> closed; double area; } cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},      // counter-clockwise unit square
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, -1},     // clockwise
        {{{1, 1}, {5, 1}, {1, 4}, {1, 1}}, 6},              // right triangle 4 x 3 off the origin
        // L shape: 2x2 square without its top-right unit square.
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}}, 3},
        {{{0, 0}, {4, 0}, {0, 0}}, 0},                      // fewer than three vertices
    };
    for (const auto &c : cases) {
        const int n = static_cast<int>(c.closed.size()) - 1;
        EXPECT_DOUBLE_EQ(bm::polygonArea(n, c.closed.data()), c.area) << "n = " << n;
    }
}
