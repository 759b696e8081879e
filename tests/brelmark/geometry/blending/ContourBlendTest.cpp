#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/blending/ContourBlend.h"
#include "../ContourTestNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using bm::bmLINE;
using bm::bmMOVE;
using bm::Contour;
using bm::Line;
using bm::Point;
using bmtest::makeContour;

namespace {

Contour squareOfSide(double s)
{
    return makeContour({{bmMOVE, 0, 0}, {bmLINE, s, 0}, {bmLINE, s, s}, {bmLINE, 0, s}});
}

void expectPoints(const Contour &c, const std::vector<Point> &expected, const std::string &what)
{
    ASSERT_EQ(c.nodes.size(), expected.size()) << what;
    auto e = expected.begin();
    for (const bm::Node &n : c.nodes) {
        EXPECT_NEAR(n.point.x, e->x, 1e-9) << what;
        EXPECT_NEAR(n.point.y, e->y, 1e-9) << what;
        ++e;
    }
}

} // namespace

TEST(ContourBlend, SquaresBlendToTheAverageSquare)
{
    Contour a = squareOfSide(100);
    a.nodes.back().name = "corner";
    a.nodes.back().smooth = true;
    a.nodes.back().flags = bm::nfSelected;
    a.name = "small";
    Contour b = squareOfSide(200);
    b.nodes.back().name = "other";
    // In angle mode the corner (100,0)~(200,0) at 1/2: the incoming legs blend to the one from
    // (0,0) of length 150 along x, the outgoing ones to x = 150; they meet at (150, 0).
    const struct {
        int angleMode;
        double f;
        double side;
    } cases[] = {{0, 0, 100}, {0, 0.5, 150}, {0, 1, 200}, {1, 0, 100}, {1, 0.5, 150}, {1, 1, 200}};
    for (const auto &c : cases) {
        const Contour blend(a, b, c.f, c.f, c.angleMode);
        const std::string what = "mode " + std::to_string(c.angleMode) + " at " + std::to_string(c.f);
        expectPoints(blend, {{0, 0}, {c.side, 0}, {c.side, c.side}, {0, c.side}}, what);
        EXPECT_TRUE(blend.name.empty());
        EXPECT_FALSE(blend.open);
        const bm::Node &last = blend.nodes.back();
        EXPECT_EQ(last.name, "corner") << what;
        EXPECT_TRUE(last.smooth) << what;
        EXPECT_EQ(last.flags, bm::nfSelected) << what;
        EXPECT_EQ(blend.nodes.front().kind, bmMOVE);
    }
}

TEST(ContourBlend, AngleModeMeetsTheBlendedLegs)
{
    // b's last side slants from (-100,100) to (0,0). At 1/2 the first node's incoming leg has
    // centre (-25,50) and angle (3pi/2 + 7pi/4)/2 = 13pi/8; it meets y = 0 at
    // x = -25 + 50*tan(pi/8) = 50*sqrt(2) - 75.
    const double x0 = 50 * std::sqrt(2.0) - 75;
    const Contour a = squareOfSide(100);
    const Contour b = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, -100, 100}});
    // A closing node that repeats the first is skipped as the first node's predecessor, and the
    // node after the first is the repeat's successor.
    Contour aRepeat = a;
    aRepeat.nodes.emplace_back(bmLINE, Point(0, 0));
    Contour bRepeat = b;
    bRepeat.nodes.emplace_back(bmLINE, Point(0, 0));

    expectPoints(Contour(a, b, 0, 0, 1), {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, "at 0");
    const Contour half(a, b, 0.5, 0.5, 1);
    ASSERT_EQ(half.nodes.size(), 4u);
    EXPECT_NEAR(half.nodes.front().point.x, x0, 1e-9);
    EXPECT_NEAR(half.nodes.front().point.y, 0, 1e-9);
    const Contour repeated(aRepeat, bRepeat, 0.5, 0.5, 1);
    ASSERT_EQ(repeated.nodes.size(), 5u);
    for (const Point &p : {repeated.nodes.front().point, repeated.nodes.back().point}) {
        EXPECT_NEAR(p.x, x0, 1e-9);
        EXPECT_NEAR(p.y, 0, 1e-9);
    }
}

TEST(ContourBlend, DifferentNodeCountsGiveAnEmptyClosedContour)
{
    Contour a = squareOfSide(100);
    a.open = true;
    const Contour b = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 0, 100}});
    const Contour blend(a, b, 0.5, 0.5, 0);
    EXPECT_TRUE(blend.nodes.empty());
    EXPECT_FALSE(blend.open);
}

TEST(ContourBlend, NodePoint)
{
    // A node on a straight run: (10,0) between (0,0) and (100,0) in a, (50,0) between (0,0)
    // and (200,0) in b. Its ratio blends from 10/100 to 50/200: h = 0.175 at 1/2, along the
    // blended neighbours (0,0)-(150,0): x = 26.25, not the plain average 30.
    const Line inA({0, 0}, {10, 0}), outA({10, 0}, {100, 0});
    const Line inB({0, 0}, {50, 0}), outB({50, 0}, {200, 0});
    // A hairpin: the legs leave the node back the way they came, so the blended legs are
    // parallel and opposite; the node is blended as a point.
    const Line pinInA({0, 0}, {10, 0}), pinOutA({10, 0}, {0, 0});
    const Line pinInB({0, 0}, {20, 0}), pinOutB({20, 0}, {0, 0});
    // A corner: coordinates blend by fx and fy separately.
    const Line cornerInA({0, 0}, {100, 0}), cornerOutA({100, 0}, {100, 100});
    const Line cornerInB({0, 0}, {200, 0}), cornerOutB({200, 0}, {200, 100});
    const struct {
        const char *name;
        Line inA, outA, inB, outB;
        double fx, fy;
        int angleMode;
        Point expected;
    } cases[] = {
        {"smooth node keeps its ratio", inA, outA, inB, outB, 0.5, 0.5, 0, {26.25, 0}},
        {"smooth node in angle mode", inA, outA, inB, outB, 0.5, 0.5, 1, {30, 0}},
        {"hairpin in angle mode", pinInA, pinOutA, pinInB, pinOutB, 0.5, 0.5, 1, {15, 0}},
        {"corner by fx and fy", cornerInA, cornerOutA, cornerInB, cornerOutB, 0.25, 0.75, 0, {125, 0}},
        {"zero-length leg", Line({5, 5}, {5, 5}), outA, Line({9, 9}, {9, 9}), outB, 0.5, 0.5, 1, {7, 7}},
    };
    for (const auto &c : cases) {
        const Point p = bm::blendNodePoint(c.inA, c.outA, c.inB, c.outB, c.fx, c.fy, c.angleMode);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.name;
    }
}
