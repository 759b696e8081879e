#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/contours/Polyline.h"
#include "../ContourTestNodes.h"

#include <gtest/gtest.h>

#include <iterator>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bm::Contour;
using bm::Polyline;
using bmtest::makeContour;

namespace {

// Counter-clockwise, so its area is positive.
Contour square()
{
    return makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, 0, 100}});
}

Polyline polylineOf(std::initializer_list<bm::PointU> vertices) { return Polyline(vertices); }

} // namespace

TEST(ContourCompatibility, Codes)
{
    const Contour sq = square();
    Contour openSquare = square();
    openSquare.open = true;
    Contour moveInside = square();
    std::next(moveInside.nodes.begin(), 2)->kind = bmMOVE;
    const Contour rightCubic = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmCURVE, 130, 40},
                                            {bmCURVE, 130, 60}, {bmLINE, 100, 100}, {bmLINE, 0, 100}});
    const Contour rightQuadratic =
        makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmOFFCURVE, 150, 50}, {bmLINE, 100, 100}});
    const Contour handlesOnly = makeContour({{bmCURVE, 0, 0}, {bmCURVE, 10, 10}});
    const Contour triangle = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 0, 100}});

    const struct {
        const char *name;
        const Contour &a;
        const Contour &b;
        int expected;
    } cases[] = {
        {"open against closed", sq, openSquare, 0},
        {"itself", sq, sq, 2},
        {"a line turned into a move", sq, moveInside, 0},
        {"one side a cubic", sq, rightCubic, 1},
        {"cubic against lines", rightCubic, sq, 1},
        {"an off-curve point against a line", sq, rightQuadratic, 1},
        {"fewer nodes", sq, triangle, 0},
        {"handles only against empty", handlesOnly, Contour(), 2},
        {"empty against empty", Contour(), Contour(), 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.a.compatibility(c.b, false), c.expected) << c.name;
}

TEST(ContourCompatibility, DeepTest)
{
    const Contour sq = square();
    // Reversed: (0,100), (100,100), (100,0), (0,0). Compared as it stands its first corner
    // turns the other way (cross +1 against -1) and the test would answer 0.
    Contour reversed = square();
    reversed.reverse();
    const Contour rotated = makeContour({{bmMOVE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, 0, 100}, {bmLINE, 0, 0}});
    // The fourth corner (70,30) turns right where the square's (0,100) turns left:
    // cross 0.69 against -1.
    const Contour dented = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, 70, 30}});
    // The second corner turns left by about 17 degrees in `bend` (cross -0.29, dot 0.96) and
    // folds back in `spike` (cross -0.35, dot -0.94): same turn, opposite direction.
    const Contour bend = makeContour(
        {{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 200, 30}, {bmLINE, 200, 100}, {bmLINE, 0, 100}});
    const Contour spike = makeContour(
        {{bmMOVE, 0, 0}, {bmLINE, 300, 50}, {bmLINE, 50, 100}, {bmLINE, 200, 100}, {bmLINE, 0, 100}});

    const struct {
        const char *name;
        const Contour &a;
        const Contour &b;
        int expected;
    } cases[] = {
        {"itself", sq, sq, 2},
        {"reversed copy", sq, reversed, 2},
        {"rotated by one node", sq, rotated, 1},
        {"a corner turning the other way", sq, dented, 0},
        {"a corner folding back", bend, spike, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.a.compatibility(c.b, true), c.expected) << c.name;
        EXPECT_EQ(c.a.compatibility(c.b, false), 2) << c.name; // the shallow test sees only kinds
    }
}

TEST(ContourCompatibility, CornerInfo)
{
    const Contour sq = square();
    double crossValue = 0, dotValue = 0, in = 0, out = 0;
    // At (100,0) the path comes in along +x and leaves along +y: u = (0,1), v = (1,0),
    // cross = u.x*v.y - u.y*v.x = -1, dot = 0.
    ASSERT_TRUE(sq.cornerInfo(std::next(sq.nodes.begin()), crossValue, dotValue, in, out));
    EXPECT_DOUBLE_EQ(crossValue, -1);
    EXPECT_DOUBLE_EQ(dotValue, 0);
    EXPECT_DOUBLE_EQ(in, 10000);
    EXPECT_DOUBLE_EQ(out, 10000);
    // The first node's incoming leg comes from the last node.
    ASSERT_TRUE(sq.cornerInfo(sq.nodes.begin(), crossValue, dotValue, in, out));
    EXPECT_DOUBLE_EQ(crossValue, -1);

    Contour openSquare = square();
    openSquare.open = true;
    const Contour shortLeg = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 105, 0}, {bmLINE, 0, 100}});
    EXPECT_FALSE(openSquare.cornerInfo(openSquare.nodes.begin(), crossValue, dotValue, in, out));
    EXPECT_FALSE(openSquare.cornerInfo(std::prev(openSquare.nodes.end()), crossValue, dotValue, in, out));
    EXPECT_FALSE(sq.cornerInfo(sq.nodes.end(), crossValue, dotValue, in, out));
    // A leg of 5 units (squared 25 < 36) is too short on either side of it.
    EXPECT_FALSE(shortLeg.cornerInfo(std::next(shortLeg.nodes.begin()), crossValue, dotValue, in, out));
    EXPECT_FALSE(shortLeg.cornerInfo(std::next(shortLeg.nodes.begin(), 2), crossValue, dotValue, in, out));
}

TEST(PolylineAlignment, StartOffsetAndCost)
{
    const Polyline a = polylineOf({{0, 0, 0}, {100, 0, 1}, {100, 100, 2}, {0, 100, 3}});
    // The same square moved by (50, 50) and started one vertex later.
    const Polyline rotated = polylineOf({{150, 50, 0}, {150, 150, 1}, {50, 150, 2}, {50, 50, 3}});
    const bm::Point cornerA(0, 0);
    const bm::Point cornerB(50, 50);
    EXPECT_DOUBLE_EQ(bm::alignmentCost(a, rotated, 3, cornerA, cornerB), 0);
    // Offset 0 pairs each vertex with the next one round: four sides of 100, squared.
    EXPECT_DOUBLE_EQ(bm::alignmentCost(a, rotated, 0, cornerA, cornerB), 40000);
    EXPECT_EQ(bm::bestStartOffset(a, rotated), 3);
    EXPECT_EQ(bm::bestStartOffset(a, a), 0);

    // Only vertices that stand for nodes are candidates: here the match at 3 is a curve sample.
    Polyline sampled = rotated;
    sampled[3].u = -1;
    EXPECT_EQ(bm::bestStartOffset(a, sampled), 0);

    const Polyline triangle = polylineOf({{0, 0, 0}, {100, 0, 1}, {0, 100, 2}});
    EXPECT_EQ(bm::bestStartOffset(a, triangle), -1);
    EXPECT_EQ(bm::alignmentCost(a, triangle, 0, cornerA, cornerA), -1);
}

TEST(PolylineAlignment, NextNodeVertex)
{
    const Polyline p = polylineOf({{0, 0, 0}, {1, 1, -1}, {2, 2, -1}, {3, 3, 1}, {4, 4, -1}});
    EXPECT_EQ(bm::nextNodeVertex(p, 0), 3);
    EXPECT_EQ(bm::nextNodeVertex(p, -1), 0);
    EXPECT_EQ(bm::nextNodeVertex(p, 3), -1);
}
