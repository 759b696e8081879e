#include "brelmark/outlines/strokes/ParallelContour.h"

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/strokes/ParallelGeometry.h"
#include "brelmark/geometry/strokes/ParallelSegment.h"

#include "tests/brelmark/geometry/ContourTestNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bmtest::makeContour;
using bmtest::NodeSpec;

namespace {

// Arc handle of a right-angle round join 10 units wide: 0.551915024494 * 10.
constexpr double kArc = 5.51915024494;
// Circle handle for radius 100: 0.5522847498 * 100.
constexpr double kCircle = 55.22847498;

// Counter-clockwise with y up: offsets to the right of travel go outwards.
bm::Contour squareContour()
{
    return makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, 0, 100}});
}

bm::Contour circleContour()
{
    return makeContour({{bmMOVE, 100, 0},
                        {bmCURVE, 100, kCircle},
                        {bmCURVE, kCircle, 100},
                        {bmLINE, 0, 100},
                        {bmCURVE, -kCircle, 100},
                        {bmCURVE, -100, kCircle},
                        {bmLINE, -100, 0},
                        {bmCURVE, -100, -kCircle},
                        {bmCURVE, -kCircle, -100},
                        {bmLINE, 0, -100},
                        {bmCURVE, kCircle, -100},
                        {bmCURVE, 100, -kCircle}});
}

bm::Contour parallelOf(const bm::Contour &source, double dx, double dy, int joinStyle)
{
    bm::ParallelContour parallel;
    parallel.dx = dx;
    parallel.dy = dy;
    parallel.joinStyle = joinStyle;
    parallel.setContour(source);
    parallel.run();
    return parallel.result;
}

void expectNodes(const bm::Contour &contour, const std::vector<NodeSpec> &expected)
{
    ASSERT_EQ(contour.nodes.size(), expected.size());
    auto it = contour.nodes.begin();
    for (std::size_t i = 0; i < expected.size(); ++i, ++it) {
        EXPECT_EQ(it->kind, expected[i].kind) << i;
        EXPECT_NEAR(it->point.x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(it->point.y, expected[i].y, 1e-6) << i;
    }
}

bool hasOnCurveNode(const bm::Contour &contour, double x, double y)
{
    for (const bm::Node &n : contour.nodes)
        if (n.isOnCurve() && std::fabs(n.point.x - x) < 1e-6 && std::fabs(n.point.y - y) < 1e-6)
            return true;
    return false;
}

// Samples every segment of a closed contour and reports the extreme distances from the origin.
void radiusRange(const bm::Contour &contour, double &lowest, double &highest)
{
    lowest = 1e300;
    highest = 0;
    std::vector<bm::Point> points;
    for (const bm::Node &n : contour.nodes)
        points.push_back(n.point);
    points.push_back(points.front());
    std::size_t i = 0;
    while (i + 1 < points.size()) {
        const bool cubic = std::next(contour.nodes.begin(), long(i + 1))->kind == bmCURVE;
        const bm::Curve c = cubic ? bm::Curve(points[i], points[i + 1], points[i + 2], points[i + 3])
                                  : bm::Curve(points[i], points[i + 1]);
        for (int k = 0; k <= 20; ++k) {
            const double r = c.pointAt(k / 20.0).len();
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        i += cubic ? 3 : 1;
    }
}

} // namespace

TEST(ParallelContour, RoundJoinsAroundASquare)
{
    // Each corner turns by 90 degrees (cosine 0, sine 1): arc handles 0.5519 * 10 along the sides.
    // The walk starts with the closing side, so the first node is its offset end.
    const std::vector<NodeSpec> expected = {
        {bmMOVE, -10, 0},    {bmCURVE, -10, -kArc}, {bmCURVE, -kArc, -10},      {bmLINE, 0, -10},
        {bmLINE, 100, -10},  {bmCURVE, 100 + kArc, -10}, {bmCURVE, 110, -kArc}, {bmLINE, 110, 0},
        {bmLINE, 110, 100},  {bmCURVE, 110, 100 + kArc}, {bmCURVE, 100 + kArc, 110}, {bmLINE, 100, 110},
        {bmLINE, 0, 110},    {bmCURVE, -kArc, 110}, {bmCURVE, -10, 100 + kArc}, {bmLINE, -10, 100}};
    expectNodes(parallelOf(squareContour(), 10, 10, 0), expected);
    // A last node within 0.5 of the first adds nothing: the same outline.
    bm::Contour explicitClose = squareContour();
    explicitClose.nodes.emplace_back(bmLINE, bm::Point(0, 0.3));
    expectNodes(parallelOf(explicitClose, 10, 10, 0), expected);
}

TEST(ParallelContour, SharpJoinsAndSides)
{
    struct Case {
        double dx, dy;
        int join;
        std::vector<NodeSpec> nodes;
    };
    const Case cases[] = {
        // Style 1 at a right angle takes the extended bevel: both ends reach out by 10 and meet.
        {10, 10, 1, {{bmMOVE, -10, -10}, {bmLINE, 110, -10}, {bmLINE, 110, 110}, {bmLINE, -10, 110}}},
        // Style 2 mitres: the offset sides meet at the corners.
        {10, 10, 2, {{bmMOVE, -10, -10}, {bmLINE, 110, -10}, {bmLINE, 110, 110}, {bmLINE, -10, 110}}},
        // A negative distance forces style 2 (no arcs); x moves the vertical sides inwards,
        // y the horizontal ones outwards.
        {-10, 10, 0, {{bmMOVE, 10, -10}, {bmLINE, 90, -10}, {bmLINE, 90, 110}, {bmLINE, 10, 110}}},
        // Both negative: the other side, cut at the inner corners; reversed back, so it still
        // starts at the first node's corner and runs counter-clockwise.
        {-10, -10, 0, {{bmMOVE, 10, 10}, {bmLINE, 90, 10}, {bmLINE, 90, 90}, {bmLINE, 10, 90}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " join " << c.join);
        const bm::Contour result = parallelOf(squareContour(), c.dx, c.dy, c.join);
        EXPECT_FALSE(result.open);
        expectNodes(result, c.nodes);
    }
}

TEST(ParallelContour, HorizontalDistanceOnlyMovesVerticalSides)
{
    const bm::Rect box = parallelOf(squareContour(), 10, 0, 0).boundingBox(bm::Matrix());
    EXPECT_NEAR(box.x1, -10, 1e-9);
    EXPECT_NEAR(box.y1, 0, 1e-9);
    EXPECT_NEAR(box.x2, 110, 1e-9);
    EXPECT_NEAR(box.y2, 100, 1e-9);
}

TEST(ParallelContour, InnerCornerIsCutAtTheCrossing)
{
    // An L: the corner at (50, 50) turns right. Its offset sides y = 60 and x = 60 cross at
    // (60, 60); their uncut ends (50, 60) and (60, 50) must not appear.
    const bm::Contour ell = makeContour(
        {{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 50}, {bmLINE, 50, 50}, {bmLINE, 50, 100}, {bmLINE, 0, 100}});
    const bm::Contour result = parallelOf(ell, 10, 10, 2);
    EXPECT_TRUE(hasOnCurveNode(result, 60, 60));
    EXPECT_FALSE(hasOnCurveNode(result, 50, 60));
    EXPECT_FALSE(hasOnCurveNode(result, 60, 50));
    expectNodes(result, {{bmMOVE, -10, -10},
                         {bmLINE, 110, -10},
                         {bmLINE, 110, 60},
                         {bmLINE, 60, 60},
                         {bmLINE, 60, 110},
                         {bmLINE, -10, 110}});
}

TEST(ParallelContour, CircleStaysACircle)
{
    struct Case {
        double distance;
        double radius;
    };
    // Both negative run along the reversed circle: the inside.
    for (const Case &c : {Case{10, 110}, Case{-10, 90}, Case{30, 130}}) {
        SCOPED_TRACE(c.distance);
        const bm::Contour result = parallelOf(circleContour(), c.distance, c.distance, 0);
        double lowest = 0;
        double highest = 0;
        radiusRange(result, lowest, highest);
        EXPECT_NEAR(lowest, c.radius, 0.2);
        EXPECT_NEAR(highest, c.radius, 0.2);
        EXPECT_GT(result.area(), 0); // still counter-clockwise
    }
}

TEST(ParallelContour, EllipticalPenOnACircle)
{
    // dx only: the sides at x = +-100 move out by 10, the top and bottom stay.
    const bm::Rect box = parallelOf(circleContour(), 10, 0, 0).boundingBox(bm::Matrix(), true);
    EXPECT_NEAR(box.x1, -110, 0.2);
    EXPECT_NEAR(box.x2, 110, 0.2);
    EXPECT_NEAR(box.y1, -100, 0.2);
    EXPECT_NEAR(box.y2, 100, 0.2);
}

TEST(ParallelContour, ContourClosedByACurveIntoACorner)
{
    // A "D": the straight side x = 0 and a half circle of radius 100 that closes the contour
    // into the corner at (0, 100).
    const bm::Contour d = makeContour({{bmMOVE, 0, 100},
                                       {bmLINE, 0, -100},
                                       {bmCURVE, kCircle, -100},
                                       {bmCURVE, 100, -kCircle},
                                       {bmLINE, 100, 0},
                                       {bmCURVE, 100, kCircle},
                                       {bmCURVE, kCircle, 100}});
    // Outside, mitred: both corners at x = -10, y = +-110, the arc's middle at (110, 0).
    const bm::Contour outside = parallelOf(d, 10, 10, 2);
    EXPECT_FALSE(outside.open);
    EXPECT_EQ(outside.nodes.front().point, bm::Point(-10, 110));
    EXPECT_TRUE(hasOnCurveNode(outside, -10, -110));
    EXPECT_TRUE(hasOnCurveNode(outside, 110, 0));

    // Inside, the side x = 10 cuts the arc of radius 90 where y = +-sqrt(90^2 - 10^2) = +-89.4427;
    // the crossing comes from the sampled arc, so it lies within a few hundredths.
    const bm::Contour inside = parallelOf(d, -10, -10, 2);
    ASSERT_EQ(inside.nodes.size(), 7u);
    EXPECT_NEAR(inside.nodes.front().point.x, 10, 1e-9);
    EXPECT_NEAR(inside.nodes.front().point.y, -89.4427, 0.05);
    EXPECT_NEAR(inside.nodes.back().point.x, 10, 1e-9);
    EXPECT_NEAR(inside.nodes.back().point.y, 89.4427, 0.05);
    EXPECT_TRUE(hasOnCurveNode(inside, 90, 0));
}

TEST(ParallelContour, OpenContourKeepsItsEnds)
{
    const bm::Contour corner = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}}, true);
    const bm::Contour result = parallelOf(corner, 10, 10, 0);
    EXPECT_TRUE(result.open);
    expectNodes(result, {{bmMOVE, 0, -10},
                         {bmLINE, 100, -10},
                         {bmCURVE, 100 + kArc, -10},
                         {bmCURVE, 110, -kArc},
                         {bmLINE, 110, 0},
                         {bmLINE, 110, 100}});
}

TEST(ParallelContour, RunsBothWaysFromOneSetUp)
{
    bm::ParallelContour parallel(squareContour());
    parallel.joinStyle = 2;
    parallel.dx = parallel.dy = 10;
    parallel.run();
    parallel.dx = parallel.dy = -10;
    parallel.run();
    expectNodes(parallel.result, {{bmMOVE, 10, 10}, {bmLINE, 90, 10}, {bmLINE, 90, 90}, {bmLINE, 10, 90}});
}

TEST(ParallelContour, TooShortSourceGivesNothing)
{
    bm::ParallelContour parallel(makeContour({{bmMOVE, 5, 5}}));
    parallel.run();
    EXPECT_TRUE(parallel.result.nodes.empty());
}

TEST(ParallelSegment, CollapsedHandles)
{
    // A line of extents at most 0.9 has its third-points within 0.3 of its ends: the handles go
    // to the far ends. A longer line keeps them at the thirds.
    const bm::ParallelSegment shortLine = bm::ParallelSegment::line({0, 0}, {0.9, 0.6}, 10, 10);
    EXPECT_EQ(shortLine.handle1, bm::Point(0.9, 0.6));
    EXPECT_EQ(shortLine.handle2, bm::Point(0, 0));
    const bm::ParallelSegment longLine = bm::ParallelSegment::line({0, 0}, {3, 0}, 10, 10);
    EXPECT_EQ(longLine.handle1, bm::Point(1, 0));
    EXPECT_EQ(longLine.handle2, bm::Point(2, 0));
    EXPECT_EQ(longLine.offsetStart, bm::Point(0, -10));

    // A cubic whose first handle sits on its start borrows the second for the start direction,
    // and its offset keeps the first handle on the offset start.
    const bm::ParallelSegment cubic = bm::ParallelSegment::cubic({0, 0}, {0.2, -0.1}, {0, 100}, {100, 100}, 10, 10);
    EXPECT_TRUE(cubic.startCollapsed);
    EXPECT_FALSE(cubic.endCollapsed);
    EXPECT_EQ(cubic.startDirection, bm::Point(0, 1));
    EXPECT_EQ(cubic.offsetStart, bm::Point(10, 0));
    const bm::Curve offset = cubic.offsetCurve();
    EXPECT_EQ(offset.q1, offset.q0);
    EXPECT_EQ(offset.q3, bm::Point(100, 90));
}

TEST(ParallelGeometry, DirectedLinesAndCurveCrossing)
{
    bm::Point meeting;
    // (0, 0) along x and (10, -5) along y meet at (10, 0).
    ASSERT_TRUE(bm_intersectDirectedLines({0, 0}, {1, 0}, {10, -5}, {0, 1}, meeting));
    EXPECT_EQ(meeting, bm::Point(10, 0));
    // A turn of about 4 degrees (sine 0.07) counts as parallel.
    EXPECT_FALSE(bm_intersectDirectedLines({0, 0}, {1, 0}, {10, -5}, {std::sqrt(1 - 0.0049), 0.07}, meeting));

    // The straight cubics y = 0 (x 0..100) and x = 25 (y -50..50) cross at (25, 0): a quarter
    // along the first, half along the second, refined to within sqrt(3) units.
    double ta = 0;
    double tb = 0;
    ASSERT_TRUE(bm_intersectCurves(bm::Curve({0, 0}, {100, 0}), bm::Curve({25, -50}, {25, 50}), meeting, ta, tb));
    EXPECT_EQ(meeting, bm::Point(25, 0));
    EXPECT_NEAR(ta, 0.25, 1.8 / 100);
    EXPECT_NEAR(tb, 0.5, 1.8 / 100);
    EXPECT_FALSE(bm_intersectCurves(bm::Curve({0, 0}, {100, 0}), bm::Curve({0, 10}, {100, 10}), meeting, ta, tb));
}
