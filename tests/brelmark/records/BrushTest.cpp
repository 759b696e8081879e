#include "brelmark/records/Brush.h"

#include <gtest/gtest.h>

#include <vector>

using bm::Brush;
using bm::Color;
using bm::Gradient;
using bm::GradientStop;

namespace {

// A brush whose gradient and name are not the defaults.
Brush decoratedBrush(std::int32_t kind, const Color &color, const bm::Point &size)
{
    Brush b(kind, color);
    b.size = size;
    b.name = "ink";
    b.gradient.kind = 1;
    b.gradient.stops.push_back({0.5, Color(1, 1, 1, 1)});
    return b;
}

void expectValues(const Brush &b, std::int32_t kind, const bm::Point &size, const Color &color)
{
    EXPECT_EQ(b.kind, kind);
    EXPECT_DOUBLE_EQ(b.size.x, size.x);
    EXPECT_DOUBLE_EQ(b.size.y, size.y);
    EXPECT_DOUBLE_EQ(b.solid.r, color.r);
    EXPECT_DOUBLE_EQ(b.solid.g, color.g);
    EXPECT_DOUBLE_EQ(b.solid.b, color.b);
    EXPECT_DOUBLE_EQ(b.solid.a, color.a);
}

bool hasDefaultGradientAndNoName(const Brush &b)
{
    return b.gradient.kind == 0 && b.gradient.stops.empty() && b.name.empty();
}

void expectPositions(const std::vector<GradientStop> &stops, const std::vector<double> &expected)
{
    ASSERT_EQ(stops.size(), expected.size());
    for (std::size_t i = 0; i < stops.size(); ++i)
        EXPECT_NEAR(stops[i].position, expected[i], 1e-12) << i;
}

} // namespace

TEST(Brush, Defaults)
{
    const Brush b;
    expectValues(b, bm::bkEmpty, {1, 0}, Color(0, 0, 0, 0));
    EXPECT_TRUE(hasDefaultGradientAndNoName(b));
    EXPECT_TRUE(b.gradient.matrix.standard());
}

TEST(Brush, SumAndDifferenceTakeTheLargerKindAndAFreshGradient)
{
    const Brush empty = decoratedBrush(bm::bkEmpty, Color(0.5, 0.25, 0, 1), {2, 3});
    const Brush gradient = decoratedBrush(bm::bkGradient, Color(0.25, 0.25, 0.5, 0.5), {1, 1});

    const Brush sum = empty + gradient;
    expectValues(sum, bm::bkGradient, {3, 4}, Color(0.75, 0.5, 0.5, 1.5));
    EXPECT_TRUE(hasDefaultGradientAndNoName(sum));

    const Brush difference = empty - gradient;
    expectValues(difference, bm::bkGradient, {1, 2}, Color(0.25, 0, -0.5, 0.5));
    EXPECT_TRUE(hasDefaultGradientAndNoName(difference));
}

TEST(Brush, InPlaceSumAndDifferenceKeepGradientAndName)
{
    Brush b = decoratedBrush(bm::bkSolid, Color(0.5, 0.5, 0.5, 0.5), {2, 2});
    b += Brush(bm::bkGradient, Color(0.25, 0, 0, 0));
    expectValues(b, bm::bkGradient, {3, 2}, Color(0.75, 0.5, 0.5, 0.5)); // default size (1, 0) added
    EXPECT_EQ(b.name, "ink");
    ASSERT_EQ(b.gradient.stops.size(), 1u);

    b -= Brush(bm::bkEmpty, Color(0.75, 0, 0, 0));
    expectValues(b, bm::bkGradient, {2, 2}, Color(0, 0.5, 0.5, 0.5)); // kind stays the larger
    EXPECT_EQ(b.name, "ink");
}

TEST(Brush, ScalingByExactlyOneKeepsEverything)
{
    const Brush b = decoratedBrush(bm::bkSolid, Color(0.5, 0.25, 1, 1), {4, 2});

    const Brush same = b * 1.0;
    expectValues(same, bm::bkSolid, {4, 2}, b.solid);
    EXPECT_EQ(same.name, "ink");
    EXPECT_EQ(same.gradient.stops.size(), 1u);

    const Brush half = b * 0.5;
    expectValues(half, bm::bkSolid, {2, 1}, Color(0.25, 0.125, 0.5, 0.5));
    EXPECT_TRUE(hasDefaultGradientAndNoName(half));

    Brush inPlace = b;
    inPlace *= 2;
    expectValues(inPlace, bm::bkSolid, {8, 4}, Color(1, 0.5, 2, 2));
    EXPECT_EQ(inPlace.name, "ink");
}

TEST(Gradient, SeparateAndMergeCoincidentStops)
{
    // Pairs at 0, 0.5 and 1: the ends are pushed inwards, the middle spreads around
    // (0.5 + 0.5 - 0.001) / 2 = 0.4995.
    std::vector<GradientStop> stops = {{1, {}}, {0.5, {}}, {0, {}}, {1, {}}, {0.5, {}}, {0, {}}};
    Gradient::separateStops(stops);
    expectPositions(stops, {0, 0.001, 0.4995, 0.5005, 0.999, 1});

    Gradient g;
    g.stops = stops;
    g.mergeStops();
    expectPositions(g.stops, {0, 0, 0.5, 0.5, 1, 1});
}

TEST(Gradient, StopsSortStablyAndKeepTheirColours)
{
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    std::vector<GradientStop> stops = {{0.7, blue}, {0.3, red}, {0.3, green}};
    Gradient::separateStops(stops);
    // Equal positions keep their order: red before green, moved apart around 0.3.
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].color.r, 1);
    EXPECT_NEAR(stops[0].position, 0.2995, 1e-12);
    EXPECT_EQ(stops[1].color.g, 1);
    EXPECT_NEAR(stops[1].position, 0.3005, 1e-12);
    EXPECT_EQ(stops[2].color.b, 1);
    EXPECT_EQ(stops[2].position, 0.7);
}

TEST(Gradient, MergeLeavesStopsThatWereNotSeparated)
{
    Gradient g;
    g.stops = {{0.2, {}}, {0.25, {}}, {0.9, {}}};
    g.mergeStops();
    expectPositions(g.stops, {0.2, 0.25, 0.9});
}
