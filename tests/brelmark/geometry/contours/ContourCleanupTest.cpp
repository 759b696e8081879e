#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/contours/SegmentPoints.h"

#include "../ContourTestNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

using bm::Contour;
using bm::Point;
using bmtest::makeContour;

namespace {

std::vector<std::string> pointTexts(const std::vector<Point> &points)
{
    std::vector<std::string> texts;
    for (const Point &p : points)
        texts.push_back(bmtest::pointText(p));
    return texts;
}

} // namespace

TEST(ContourCleanup, SegmentPointsEndingAtANode)
{
    // Closed: (0,0) cubic to (20,20), line to (20,0), closing line back to (0,0).
    const Contour curved = makeContour({{bm::bmMOVE, 0, 0},
                                        {bm::bmCURVE, 0, 10},
                                        {bm::bmCURVE, 10, 20},
                                        {bm::bmLINE, 20, 20},
                                        {bm::bmLINE, 20, 0}});
    // Closed by a cubic from (20,0) back to the first node.
    const Contour closingCurve = makeContour(
        {{bm::bmMOVE, 0, 0}, {bm::bmLINE, 20, 0}, {bm::bmCURVE, 20, 20}, {bm::bmCURVE, 0, 20}});
    const Contour quadratic = makeContour({{bm::bmMOVE, 0, 0}, {bm::bmOFFCURVE, 10, 10}, {bm::bmLINE, 20, 0}});
    const Contour open = makeContour({{bm::bmMOVE, 0, 0}, {bm::bmLINE, 20, 0}}, true);
    const Contour single = makeContour({{bm::bmMOVE, 3, 4}});
    struct Case {
        const char *what;
        const Contour &contour;
        int node;
        std::vector<std::string> points;
    };
    const Case cases[] = {
        {"line", curved, 4, {"20 20", "20 0"}},
        {"cubic", curved, 3, {"0 0", "0 10", "10 20", "20 20"}},
        {"first node of a closed contour", curved, 0, {"20 0", "0 0"}},
        {"closing cubic", closingCurve, 0, {"20 0", "20 20", "0 20", "0 0"}},
        {"handle", curved, 1, {}},
        {"quadratic", quadratic, 2, {}},
        {"first node of an open contour", open, 0, {}},
        {"single node", single, 0, {"3 4"}},
    };
    std::vector<Point> points{{9, 9}};
    for (const Case &c : cases) {
        const int n = c.contour.segmentPoints(std::next(c.contour.nodes.begin(), c.node), points);
        EXPECT_EQ(n, int(points.size())) << c.what;
        EXPECT_EQ(pointTexts(points), c.points) << c.what;
    }
}

TEST(ContourCleanup, OnCurveNeighboursWrapOnlyOnClosedContours)
{
    struct Case {
        const char *what;
        Contour contour;
        int from;
        int next;     // -1: none
        int previous; // -1: none
    };
    const auto kinds = [](bool open) {
        return makeContour({{bm::bmMOVE, 0, 0},
                            {bm::bmLINE, 10, 0},
                            {bm::bmCURVE, 10, 5},
                            {bm::bmCURVE, 5, 10},
                            {bm::bmLINE, 0, 10},
                            {bm::bmCURVE, -5, 5}},
                           open);
    };
    const Case cases[] = {
        {"inner node", kinds(false), 1, 4, 0},
        {"closed, from the first", kinds(false), 0, 1, 4},
        {"closed, from the last handle", kinds(false), 5, 0, 4},
        {"open, from the first", kinds(true), 0, 1, -1},
        {"open, from the last handle", kinds(true), 5, -1, 4},
        {"no on-curve node before", makeContour({{bm::bmOFFCURVE, 0, 0}, {bm::bmOFFCURVE, 5, 5}, {bm::bmLINE, 9, 0}}, true),
         2, -1, -1},
    };
    for (Case c : cases) {
        const auto index = [&c](bm::NodeIter it) { return int(std::distance(c.contour.nodes.begin(), it)); };
        const bm::NodeIter from = std::next(c.contour.nodes.begin(), c.from);
        bm::NodeIter found;
        EXPECT_EQ(c.contour.nextOnCurve(from, found) ? index(found) : -1, c.next) << c.what;
        EXPECT_EQ(c.contour.previousOnCurve(from, found) ? index(found) : -1, c.previous) << c.what;
    }
}

TEST(ContourCleanup, PointsLengthAndTurn)
{
    EXPECT_DOUBLE_EQ(bm::pointsLength({}), 0);
    EXPECT_DOUBLE_EQ(bm::pointsLength({{1, 1}}), 0);
    EXPECT_DOUBLE_EQ(bm::pointsLength({{0, 0}, {3, 4}}), 5);
    EXPECT_DOUBLE_EQ(bm::pointsLength({{0, 0}, {50, 50}, {6, 8}}), 10); // first to last
    // A cubic by its arc length: a straight one of 30 units, and a bent one longer than its
    // chord of 14.1.
    EXPECT_NEAR(bm::pointsLength({{0, 0}, {10, 0}, {20, 0}, {30, 0}}), 30, 1e-9);
    EXPECT_GT(bm::pointsLength({{0, 0}, {0, 5.5}, {4.5, 10}, {10, 10}}), 14);

    struct Case {
        std::vector<Point> p, q;
        double turn;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, {{10, 0}, {10, 7}}, 1},             // left
        {{{0, 0}, {10, 0}}, {{10, 0}, {10, -7}}, -1},           // right
        {{{0, 0}, {0, 0}, {9, 9}, {10, 10}}, {{10, 10}, {20, 10}}, -std::sqrt(0.5)},
        {{{0, 0}, {10, 0}}, {{10, 0}, {10, 0}}, 0},             // zero vector
        {{{0, 0}}, {{10, 0}, {10, 7}}, 0},                      // too few points
    };
    for (const Case &c : cases)
        EXPECT_NEAR(bm::turnBetween(c.p, c.q), c.turn, 1e-12);
}

TEST(ContourCleanup, FittingNoPointsGivesAnEmptyContour)
{
    const Contour fitted(std::vector<Point>{}, 1.0);
    EXPECT_TRUE(fitted.nodes.empty());
    EXPECT_FALSE(fitted.open);
    Contour c = makeContour({{bm::bmMOVE, 0, 0}, {bm::bmLINE, 10, 0}}, true);
    c.appendFittedPoints({}, 1.0);
    EXPECT_EQ(c.nodes.size(), 2u);
}

TEST(ContourCleanup, FittingPointsOfAnArcGivesAFewSmoothCurves)
{
    // Half a circle of radius 100 sampled every 2 degrees.
    std::vector<Point> points;
    for (int i = 0; i <= 90; ++i) {
        const double a = i * 2 * 3.14159265358979323846 / 180;
        points.emplace_back(100 * std::cos(a), 100 * std::sin(a));
    }
    const Contour fitted(points, 0.5);
    EXPECT_TRUE(fitted.open);
    ASSERT_GE(fitted.nodes.size(), 4u);
    EXPECT_LE(fitted.nodes.size(), 13u) << "at most four cubics of three nodes each, and the start";
    EXPECT_EQ(fitted.nodes.front().point, points.front());
    EXPECT_NEAR(fitted.nodes.back().point.x, -100, 1e-9);
    int curves = 0;
    for (const bm::Node &n : fitted.nodes)
        curves += n.kind == bm::bmCURVE ? 1 : 0;
    EXPECT_GE(curves, 2) << "handles, two per cubic";

    Contour extended = makeContour({{bm::bmMOVE, 200, 0}, {bm::bmLINE, 100, 0}}, true);
    extended.appendFittedPoints(points, 0.5);
    EXPECT_EQ(extended.nodes.size(), 2 + fitted.nodes.size());
}
