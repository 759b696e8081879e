#include "brelmark/records/PointsMath.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using bm::Brush;
using bm::BrushesMath;
using bm::Point;
using bm::PointsMath;

TEST(PointsMath, SumAndDifferenceRunOverTheShorterVector)
{
    const PointsMath three{{{1, 1}, {2, 2}, {3, 3}}};
    const PointsMath two{{{10, 20}, {30, 40}}};
    EXPECT_EQ((three + two).points, (std::vector<Point>{{11, 21}, {32, 42}, {3, 3}}));
    EXPECT_EQ((three - two).points, (std::vector<Point>{{-9, -19}, {-28, -38}, {3, 3}}));
    EXPECT_EQ((two + three).points, (std::vector<Point>{{11, 21}, {32, 42}}));
}

TEST(PointsMath, Scaling)
{
    const PointsMath p{{{1, 2}, {-3, 4}}};
    EXPECT_EQ((p * 2).points, (std::vector<Point>{{2, 4}, {-6, 8}}));
    EXPECT_EQ((p * 1).points, p.points);
    EXPECT_EQ(p.scaled(2, -1).points, (std::vector<Point>{{2, -2}, {-6, -4}}));
    EXPECT_EQ(p.scaled(1, 1).points, p.points);
}

TEST(BrushesMath, CombinesLeadingBrushesAndKeepsTheirOtherMembers)
{
    Brush named(bm::bkSolid, bm::Color(0.5, 0.5, 0.5, 1));
    named.name = "fill";
    const BrushesMath a{{named, named}};
    const BrushesMath b{{Brush(bm::bkGradient, bm::Color(0.25, 0, 0, 0))}};

    const BrushesMath sum = a + b;
    ASSERT_EQ(sum.brushes.size(), 2u);
    EXPECT_EQ(sum.brushes[0].kind, bm::bkGradient);
    EXPECT_EQ(sum.brushes[0].solid.r, 0.75);
    EXPECT_EQ(sum.brushes[0].size, Point(2, 0));
    EXPECT_EQ(sum.brushes[0].name, "fill");
    EXPECT_EQ(sum.brushes[1].kind, bm::bkSolid);
    EXPECT_EQ(sum.brushes[1].solid.r, 0.5);

    const BrushesMath difference = a - b;
    EXPECT_EQ(difference.brushes[0].solid.r, 0.25);
    EXPECT_EQ(difference.brushes[0].size, Point(0, 0));

    // Unlike Brush::operator*, scaling the vector keeps names and gradients.
    const BrushesMath half = a * 0.5;
    EXPECT_EQ(half.brushes[1].solid.r, 0.25);
    EXPECT_EQ(half.brushes[1].size, Point(0.5, 0));
    EXPECT_EQ(half.brushes[1].name, "fill");
    EXPECT_EQ((a * 1).brushes[0].solid.r, 0.5);
}

TEST(PointsMath, FuzzyEqualComparesTheCommonLength)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Point> base = {{0, 0}, {1, 1}};
    const struct { std::vector<Point> other; bool equal; } cases[] = {
        {{{0, 0}, {1, 1}, {5, 5}}, true},
        {{{0, 0.000009}, {1.000009, 1}}, true},
        {{{0, 0.00002}, {1, 1}}, false},
        {{{0, 0}, {1, 0.99}}, false},
        {{}, true},
        {{{nan, 0}}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::pointsFuzzyEqual(base, c.other), c.equal) << c.other.size();
}
