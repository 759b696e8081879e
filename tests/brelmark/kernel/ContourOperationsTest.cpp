#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class KernelContour : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override { EXPECT_EQ(bm::pathTakeError(), 0); }
};

bm::PathPtr rectPath(double x0, double y0, double x1, double y1, bool clockwise = true)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), x0, y0, x1, y1, clockwise);
    return path;
}

bm::PathPtr polygonPath(const std::vector<bm_point> &points)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addPolygon(path.get(), points);
    return path;
}

std::vector<bm_point> nodePoints(const bm_contour *c)
{
    std::vector<bm_point> points;
    for (const bm_node *n = c->first; n; n = n->next)
        points.push_back(n->p);
    return points;
}

} // namespace

TEST_F(KernelContour, WindingAndOrientationOfASquare)
{
    // Drawn (0 0) (10 0) (10 10) (0 10): counter-clockwise with y up.
    bm::PathPtr path = rectPath(0, 0, 10, 10, false);
    bm_contour *square = path->contours;
    EXPECT_EQ(bm_contour_orientation(square), 0);
    EXPECT_EQ(bm_contour_windingAt(square, {5, 5}), -1);
    EXPECT_EQ(bm_contour_windingAt(square, {20, 5}), 0);
    bm_contour_reverse(square);
    EXPECT_EQ(bm_contour_orientation(square), 2);
    EXPECT_EQ(bm_contour_windingAt(square, {5, 5}), 1);
    // Two turns of the same square count twice in the path.
    kerneltest::addRect(path.get(), 0, 0, 10, 10, true);
    EXPECT_EQ(bm_path_windingAt(path.get(), {5, 5}), 2);
    // A ray through a vertex of a clockwise diamond crosses it once.
    bm::PathPtr diamond = polygonPath({{5, 0}, {0, 5}, {5, 10}, {10, 5}});
    EXPECT_EQ(bm_contour_windingAt(diamond->contours, {5, 5}), 1);
    EXPECT_EQ(bm_contour_windingAt(diamond->contours, {9, 5}), 1);
    EXPECT_EQ(bm_contour_windingAt(diamond->contours, {-1, 5}), 0);
}

TEST_F(KernelContour, DegenerateContoursHaveNoOrientation)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    EXPECT_EQ(bm_contour_orientation(path->contours), 1);
    EXPECT_EQ(bm_contour_windingAt(path->contours, {0, 0}), 0);
    EXPECT_EQ(bm_contour_orientation(nullptr), 1);
    EXPECT_EQ(bm_contour_windingAt(nullptr, {0, 0}), 0);
    bm::PathPtr flat = polygonPath({{0, 0}, {10, 0}});
    EXPECT_EQ(bm_contour_orientation(flat->contours), 1);
}

TEST_F(KernelContour, ReverseKeepsLinesAsLinesAndSwapsHandles)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_lineTo(path.get(), {10, 0});
    bm_path_curveTo(path.get(), {10, 5}, {5, 10}, {0, 10});
    bm_contour *c = path->contours;
    bm_contour_reverse(c);
    const bm_node *start = c->first, *middle = start->next, *end = middle->next;
    EXPECT_EQ(start->p.y, 10);
    EXPECT_EQ(start->c1.y, 10);
    // The curve, now from (0 10) to (10 0): handles (5 10) then (10 5).
    EXPECT_EQ(middle->c1.x, 5);
    EXPECT_EQ(middle->c2.y, 5);
    // The line, now ending at (0 0), stays stored as a line.
    EXPECT_EQ(end->c1.x, 0);
    EXPECT_EQ(end->c2.x, 0);
    EXPECT_EQ(c->last, end);
    bm_contour_reverse(c);
    EXPECT_EQ(c->first->next->c1.x, 10);
    EXPECT_EQ(c->last->c1.x, 10);
    EXPECT_EQ(c->last->c2.y, 10);
}

TEST_F(KernelContour, SplitSegmentInsertsANodeWithBlendedValue)
{
    bm::PathPtr path(bm_path_new());
    bm_path_setNodeValue(path.get(), 2);
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_setNodeValue(path.get(), 4);
    const bm_segment s{{0, 0}, {10, 20}, {20, -20}, {30, 0}};
    bm_path_curveTo(path.get(), s.c1, s.c2, s.p3);
    bm_contour *c = path->contours;
    bm_node *node = c->last;
    bm_contour_splitSegment(c, s, node, 0.001);
    bm_contour_splitSegment(c, s, node, 0.999);
    EXPECT_EQ(c->nodeCount, 2);
    bm_contour_splitSegment(c, s, node, 0.5);
    ASSERT_EQ(c->nodeCount, 3);
    EXPECT_EQ(node->p.x, 15); // the curve's midpoint
    EXPECT_EQ(node->p.y, 0);
    EXPECT_EQ(node->width, 3); // (1 - 0.5) * 2 + 0.5 * 4
    EXPECT_EQ(c->last->width, 4);
    EXPECT_EQ(c->last->p.x, 30);
}

TEST_F(KernelContour, SimpleAndClean)
{
    bm::PathPtr eight = polygonPath({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    EXPECT_FALSE(bm_contour_isSimple(eight->contours));
    bm::PathPtr circle(bm_path_new());
    kerneltest::addCircle(circle.get(), 0, 0, 10, 4, true);
    EXPECT_TRUE(bm_contour_isSimple(circle->contours));
    EXPECT_TRUE(bm_contour_isClean(circle->contours));
    bm::PathPtr doubled = polygonPath({{0, 0}, {10, 0}, {10, 0.002}, {10, 10}, {0, 10}});
    EXPECT_FALSE(bm_contour_isClean(doubled->contours)); // two nodes 0.002 apart
    bm::PathPtr open(bm_path_new());
    bm_path_moveTo(open.get(), {0, 0});
    bm_path_lineTo(open.get(), {10, 0});
    EXPECT_FALSE(bm_contour_isSimple(open->contours));
}

TEST_F(KernelContour, RelationsOfClockwiseContours)
{
    // A diamond standing inside the big square on its bottom edge.
    const std::vector<bm_point> diamond{{5, 0}, {3, 2}, {5, 4}, {7, 2}};
    const struct {
        const char *what;
        bm::PathPtr a, b;
        int relation, reverse;
    } cases[] = {
        {"equal", rectPath(0, 0, 10, 10), rectPath(0, 0, 10, 10), 1, 1},
        {"inside", rectPath(2, 2, 5, 5), rectPath(0, 0, 10, 10), 4, 6},
        {"sharing an edge", rectPath(0, 0, 10, 10), rectPath(10, 0, 20, 10), 2, 2},
        {"overlapping", rectPath(0, 0, 10, 10), rectPath(5, 5, 15, 15), 3, 3},
        {"far apart", rectPath(0, 0, 10, 10), rectPath(20, 20, 30, 30), 0, 0},
        {"inside, touching", polygonPath(diamond), rectPath(0, 0, 10, 10), 5, 7},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bm_contour_relation(c.a->contours, c.b->contours, true), c.relation) << c.what;
        EXPECT_EQ(bm_contour_relation(c.b->contours, c.a->contours, true), c.reverse) << c.what;
    }
    // Without curve intersections overlapping squares meet nowhere; the start decides.
    EXPECT_EQ(bm_contour_relationAtNodes(cases[3].a->contours, cases[3].b->contours), 6);
    bm::PathPtr open(bm_path_new());
    bm_path_moveTo(open.get(), {1, 1});
    bm_path_lineTo(open.get(), {3, 3});
    EXPECT_EQ(bm_contour_relation(open->contours, cases[0].a->contours, true), 0);
}

TEST_F(KernelContour, MostlyInsideAndThinness)
{
    // The square's left side (10), 8 of its top and 8 of its bottom lie inside the other: 26 to 14.
    bm::PathPtr a = rectPath(0, 0, 10, 10), b = rectPath(-1, -1, 8, 12);
    EXPECT_TRUE(bm_contour_mostlyInside(a->contours, b->contours));
    EXPECT_FALSE(bm_contour_mostlyInside(b->contours, a->contours));
    bm::PathPtr strip = rectPath(0, 0, 10, 0.5);
    EXPECT_TRUE(bm_contour_isThinnerThan(strip->contours, 1));
    EXPECT_FALSE(bm_contour_isThinnerThan(strip->contours, 0.1));
}

TEST_F(KernelContour, NestingGivesDepthsAndAlternatingDirections)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), 0, 0, 30, 30, true);
    kerneltest::addRect(path.get(), 5, 5, 25, 25, true);
    kerneltest::addRect(path.get(), 10, 10, 20, 20, false);
    bm_path_orientByNesting(path.get());
    // The list runs newest first: innermost, middle, outer.
    const int depths[] = {3, 2, 1}, orientations[] = {2, 0, 2};
    const bool reversedFlags[] = {true, true, false};
    int i = 0;
    for (const bm_contour *c = path->contours; c; c = c->next, ++i) {
        int depth = 0;
        EXPECT_EQ(bm_path_contourDepth(path.get(), i, &depth), reversedFlags[i]) << i;
        EXPECT_EQ(depth, depths[i]) << i;
        EXPECT_EQ(bm_contour_orientation(c), orientations[i]) << i;
    }
    EXPECT_EQ(bm_nestNodeCount(), 0);
}

TEST_F(KernelContour, FixOrientationReversesAndDrops)
{
    bm::PathPtr path = rectPath(0, 0, 10, 10, false);
    kerneltest::addRect(path.get(), 20, 0, 30, 10, true);
    kerneltest::addPolygon(path.get(), {{40, 0}, {50, 0}}); // flat: no inside
    bm_path_fixOrientation(path.get());
    ASSERT_EQ(path->contourCount, 2);
    for (const bm_contour *c = path->contours; c; c = c->next)
        EXPECT_EQ(bm_contour_orientation(c), 2);
}

TEST_F(KernelContour, AppendJoinAndUnlink)
{
    bm::PathPtr source(bm_path_new());
    bm_path_setNodeValue(source.get(), 2);
    bm_path_moveTo(source.get(), {0, 0});
    bm_path_setNodeValue(source.get(), 6);
    bm_path_lineTo(source.get(), {10, 0});
    bm::PathPtr target(bm_path_new());
    bm_path_setNodeValue(target.get(), 1);
    bm_path_appendContour(target.get(), source->contours);
    EXPECT_EQ(target->nodeValue, 1);
    EXPECT_EQ(target->contours->first->width, 2);
    EXPECT_EQ(target->contours->last->width, 6);

    bm::PathPtr squares = rectPath(0, 0, 10, 10);
    kerneltest::addRect(squares.get(), 20, 0, 30, 10, true);
    bm_path_setUserData(squares.get(), 5);
    bm::PathPtr joined(bm_path_join(source.get(), squares.get()));
    ASSERT_EQ(joined->contourCount, 3);
    EXPECT_EQ(joined->userData, 0);
    EXPECT_EQ(joined->contours->last->width, 0);
    EXPECT_EQ(bm_path_join(nullptr, nullptr), nullptr);

    bm_contour *first = joined->contours;
    bm_path_unlinkContour(joined.get(), first);
    EXPECT_EQ(joined->contourCount, 2);
    EXPECT_NE(joined->contours, first);
    bm_contour_free(first);
}

TEST_F(KernelContour, SplitAtCrossingsCutsBothSegments)
{
    // (10 5) -> (5 -5) crosses (0 0) -> (10 0) at (7.5 0).
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_lineTo(path.get(), {10, 0});
    bm_path_lineTo(path.get(), {10, 5});
    bm_path_lineTo(path.get(), {5, -5});
    EXPECT_TRUE(bm_contour_splitAtCrossings(path->contours));
    int atCrossing = 0;
    for (bm_point p : nodePoints(path->contours))
        if (std::fabs(p.x - 7.5) < 1e-9 && std::fabs(p.y) < 1e-9)
            ++atCrossing;
    EXPECT_EQ(atCrossing, 2);
    EXPECT_EQ(path->contours->nodeCount, 6);
}
