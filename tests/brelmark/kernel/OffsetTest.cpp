#include "KernelTestPaths.h"

#include "brelmark/geometry/kernel/OffsetInternal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class KernelOffset : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override { EXPECT_EQ(bm::pathTakeError(), 0); }
};

// The box of the curves themselves (controls left out), from a fine flattening.
bm_box offsetCurveBox(const bm_path *path)
{
    bm_box box{1e100, 1e100, -1e100, -1e100};
    for (const auto &polyline : kerneltest::flatten(path, 64))
        for (bm_point p : polyline) {
            box.xMin = std::min(box.xMin, p.x);
            box.yMin = std::min(box.yMin, p.y);
            box.xMax = std::max(box.xMax, p.x);
            box.yMax = std::max(box.yMax, p.y);
        }
    return box;
}

void expectOffsetBox(const bm_box &box, double x0, double y0, double x1, double y1, double tolerance)
{
    EXPECT_NEAR(box.xMin, x0, tolerance);
    EXPECT_NEAR(box.yMin, y0, tolerance);
    EXPECT_NEAR(box.xMax, x1, tolerance);
    EXPECT_NEAR(box.yMax, y1, tolerance);
}

int offsetNodeCount(const bm_path *path)
{
    int count = 0;
    for (const bm_contour *c = path->contours; c; c = c->next)
        count += c->nodeCount;
    return count;
}

TEST_F(KernelOffset, SquareMovesToTheLeftOfTravel)
{
    // Clockwise (y up) the left of travel is outside, counter-clockwise it is inside.
    struct Case {
        bool clockwise;
        double distance;
        double side;
    };
    const Case cases[] = {{true, 10, 120}, {true, -10, 80}, {false, 10, 80}, {false, -10, 120}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "clockwise " << c.clockwise << " distance " << c.distance);
        bm::PathPtr square(bm_path_new());
        kerneltest::addRect(square.get(), 0, 0, 100, 100, c.clockwise);
        bm::PathPtr result(bm_path_offset(square.get(), c.distance, 2, 4, true));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->contourCount, 1);
        const double lo = 50 - c.side / 2, hi = 50 + c.side / 2;
        expectOffsetBox(result->bounds, lo, lo, hi, hi, 1e-9);
        EXPECT_EQ(result->contours->nodeCount, 5) << kerneltest::describe(result.get()); // sharp corners only
        EXPECT_NEAR(std::fabs(kerneltest::signedArea(result.get())), c.side * c.side, 1e-6);
        EXPECT_EQ(bm_contour_orientation(result->contours), c.clockwise ? 2 : 0);
    }
}

TEST_F(KernelOffset, JoinsShapeTheOuterCorners)
{
    // Square 100 grown by 10: the sides add 4 x 100 x 10; bevel corners add 4 right triangles
    // of legs 10 (50 each); round corners add 4 arcs whose handles are 0.532 r (0.139 x (4 r^2 + r)
    // x chord with r = 0.7071), a sector of 0.7768 r^2 each.
    struct Case {
        int join;
        int nodes;
        double area;
    };
    const Case cases[] = {{0, 9, 10000 + 4000 + 4 * 50}, {1, 9, 10000 + 4000 + 4 * 77.68}, {2, 5, 120 * 120}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "join " << c.join);
        bm::PathPtr square(bm_path_new());
        kerneltest::addRect(square.get(), 0, 0, 100, 100, true);
        bm::PathPtr result(bm_path_offset(square.get(), 10, c.join, 4, true));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->contourCount, 1);
        EXPECT_EQ(result->contours->nodeCount, c.nodes) << kerneltest::describe(result.get());
        EXPECT_NEAR(-kerneltest::signedArea(result.get()), c.area, 0.01);
        expectOffsetBox(offsetCurveBox(result.get()), -10, -10, 110, 110, 1e-6);
    }
}

TEST_F(KernelOffset, ContourThatWouldVanishIsDropped)
{
    bm::PathPtr square(bm_path_new());
    kerneltest::addRect(square.get(), 0, 0, 100, 100, true);
    bm::PathPtr gone(bm_path_offset(square.get(), -60, 2, 4, true)); // |2 x -60 + 0.002| > 100
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->contourCount, 0);
    bm::PathPtr kept(bm_path_offset(square.get(), -45, 2, 4, true));
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->contourCount, 1);
    expectOffsetBox(kept->bounds, 45, 45, 55, 55, 1e-9);
}

TEST_F(KernelOffset, MiterLimitIsClampedAndFallsBackToBevel)
{
    // Apex of an isosceles triangle with the apex angle a: the miter point lies 1 / sin(a/2)
    // distances from it; beyond the limit (clamped to 4..10) the corner is bevelled and no node
    // lies farther than the distance.
    struct Case {
        double apexDegrees;
        double limit;
        bool miter;
    };
    const Case cases[] = {{90, 1, true}, {30, 4, true}, {20, 4, false}, {10, 100, false}};
    const double pi = std::acos(-1.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "apex " << c.apexDegrees << " limit " << c.limit);
        const double half = c.apexDegrees * pi / 360;
        bm::PathPtr triangle(bm_path_new());
        kerneltest::addPolygon(triangle.get(), {{0, 0}, {100 * std::cos(half), 100 * std::sin(half)},
                                                {100 * std::cos(half), -100 * std::sin(half)}});
        bm::PathPtr result(bm_path_offset(triangle.get(), 1, 2, c.limit, true));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->contourCount, 1);
        double farthest = 0;
        for (const bm_node *n = result->contours->first; n; n = n->next)
            if (n->p.x < 50)
                farthest = std::max(farthest, std::hypot(n->p.x, n->p.y));
        EXPECT_NEAR(farthest, c.miter ? 1 / std::sin(half) : 1, 1e-6);
    }
}

TEST_F(KernelOffset, NodeWidthOverridesTheDistance)
{
    // Nodes 8 wide are offset by 4 whatever the operation's distance.
    bm::PathPtr square(bm_path_new());
    bm_path_setNodeValue(square.get(), 8);
    kerneltest::addRect(square.get(), 0, 0, 100, 100, true);
    bm::PathPtr result(bm_path_offset(square.get(), 10, 2, 4, true));
    ASSERT_NE(result, nullptr);
    expectOffsetBox(result->bounds, -4, -4, 104, 104, 1e-9);
}

TEST_F(KernelOffset, CircleStaysACircleAndTheSourceKeepsItsNodes)
{
    struct Case {
        bool clockwise;
        double distance;
        double radius;
    };
    const Case cases[] = {{true, 10, 60}, {true, -10, 40}, {false, 10, 40}, {true, 45, 95}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "clockwise " << c.clockwise << " distance " << c.distance);
        bm::PathPtr circle(bm_path_new());
        kerneltest::addCircle(circle.get(), 0, 0, 50, 4, c.clockwise);
        const int before = offsetNodeCount(circle.get());
        bm::PathPtr result(bm_path_offset(circle.get(), c.distance, 1, 4, true));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->contourCount, 1);
        EXPECT_EQ(offsetNodeCount(circle.get()), before);
        for (const auto &polyline : kerneltest::flatten(result.get(), 16))
            for (bm_point p : polyline)
                ASSERT_NEAR(std::hypot(p.x, p.y), c.radius, 0.1) << p.x << " " << p.y;
    }
}

TEST_F(KernelOffset, OpenContoursBecomeStrokesCappedLikeTheJoin)
{
    // An open line offset by 20 is stroked 20 wide; miter gives square caps, bevel butt caps.
    struct Case {
        int join;
        double distance;
        int contours;
        double xMin, xMax;
    };
    const Case cases[] = {{2, 20, 1, -10, 110}, {0, 20, 1, 0, 100}, {1, 20, 1, -10, 110}, {2, 0, 0, 0, 0}, {2, -5, 0, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "join " << c.join << " distance " << c.distance);
        bm::PathPtr line(bm_path_new());
        bm_path_moveTo(line.get(), {0, 0});
        bm_path_lineTo(line.get(), {100, 0});
        bm::PathPtr result(bm_path_offset(line.get(), c.distance, c.join, 4, true));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->contourCount, c.contours);
        if (c.contours)
            expectOffsetBox(offsetCurveBox(result.get()), c.xMin, -10, c.xMax, 10, 1e-6);
    }
}

TEST_F(KernelOffset, BadHandleAndPendingErrorGiveNoPath)
{
    bm_path fake{};
    fake.magic = 0x12345678;
    EXPECT_EQ(bm_path_offset(&fake, 10, 2, 4, true), nullptr);
    EXPECT_EQ(bm_error(), bm_errBadHandle);
    bm::PathPtr square(bm_path_new()); // refused too while the error is pending
    EXPECT_EQ(square, nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);

    square.reset(bm_path_new());
    kerneltest::addRect(square.get(), 0, 0, 100, 100, true);
    bm_setError(bm_errAborted);
    EXPECT_EQ(bm_path_offset(square.get(), 10, 2, 4, true), nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errAborted);
}

TEST_F(KernelOffset, FailedAllocationStopsWithTheError)
{
    bm::PathPtr circle(bm_path_new());
    kerneltest::addCircle(circle.get(), 0, 0, 50, 8, true);
    for (long budget : {0L, 2L, 5L, 20L}) {
        bm_setAllocFailureAfter(budget);
        bm::PathPtr result(bm_path_offset(circle.get(), 10, 1, 4, true));
        bm_setAllocFailureAfter(-1);
        EXPECT_EQ(bm::pathTakeError(), bm_errNoMemory) << "budget " << budget;
    }
}

TEST_F(KernelOffset, SubdivisionSplitsOnlyBadlyBehavedSegments)
{
    struct Case {
        const char *name;
        bm_segment s;
        bool split;
    };
    const Case cases[] = {
        {"line", {{0, 0}, {100, 0}, {100, 0}, {100, 0}}, false},
        {"convex arc", {{0, 0}, {0, 55}, {45, 100}, {100, 100}}, false},
        {"nearly straight", {{0, 0}, {30, 2}, {70, -2}, {100, 0}}, false},
        {"inflection", {{0, 0}, {50, 100}, {50, -100}, {100, 0}}, true},
        {"backward handle", {{0, 0}, {-30, 50}, {100, 50}, {100, 0}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bm::PathPtr path(bm_path_new());
        bm_path_moveTo(path.get(), c.s.p0);
        bm_path_curveTo(path.get(), c.s.c1, c.s.c2, c.s.p3);
        const std::vector<bm_point> before = kerneltest::flatten(path.get(), 1).front();
        bm_path_subdivideForOffset(path.get());
        EXPECT_EQ(path->contours->nodeCount > 2, c.split);
        const std::vector<bm_point> after = kerneltest::flatten(path.get(), 1).front();
        EXPECT_NEAR(after.back().x, before.back().x, 1e-9); // same ends, pieces of the same curve
    }
}

TEST_F(KernelOffset, LineIntersectionHandlesAxisParallelAndParallelLines)
{
    struct Case {
        bm_point a0, a1, b0, b1;
        bool meets;
        bm_point at;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {{3, -5}, {3, 5}, {0, 0}, {10, 10}, true, {3, 3}},    // vertical
        {{0, 7}, {10, 7}, {0, 0}, {10, 10}, true, {7, 7}},    // horizontal
        {{0, 0}, {0, 1e-6}, {5, 5}, {6, 4}, true, {0, 10}},   // below 1e-5 counts as vertical
        {{0, 0}, {10, 10}, {0, 1}, {10, 11}, false, {0, 0}},  // parallel
        {{0, 0}, {0, 10}, {4, 0}, {4, 10}, false, {0, 0}},    // both vertical
    };
    for (const Case &c : cases) {
        bm_point at{};
        ASSERT_EQ(bm_lineIntersection(c.a0, c.a1, c.b0, c.b1, &at), c.meets);
        if (c.meets) {
            EXPECT_NEAR(at.x, c.at.x, 1e-9);
            EXPECT_NEAR(at.y, c.at.y, 1e-9);
        }
    }
}

// Builds a closed polygon contour in the path and answers it.
bm_contour *offsetLoopContour(bm_path *path, const std::vector<bm_point> &points)
{
    kerneltest::addPolygon(path, points);
    return path->contours;
}

TEST_F(KernelOffset, LoopRemovalDropsWrongLoopsAndSeparatesPinchedOnes)
{
    // A clockwise square whose bottom edge makes a small triangular loop below it at (60, 0).
    const std::vector<bm_point> clockwiseSpur = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {60, 0}, {55, -5}, {50, -5}, {60, 0}};
    const std::vector<bm_point> counterSpur = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {60, 0}, {50, -5}, {55, -5}, {60, 0}};
    // Two clockwise lobes that touch at (50, 50).
    const std::vector<bm_point> pinched = {{0, 0}, {0, 40}, {50, 50}, {50, 100}, {100, 100}, {100, 60}, {50, 50}, {50, 0}};
    struct Case {
        const char *name;
        const std::vector<bm_point> *points;
        double sourceMin, sourceMax; // the source square
        bool shrinking;
        int contours;
        int firstNodes;
    };
    const Case cases[] = {
        {"loop outside the source, shrinking", &clockwiseSpur, 0, 100, true, 1, 6},
        {"loop outside the source, growing", &clockwiseSpur, 0, 100, false, 1, 9},
        {"loop turning the wrong way", &counterSpur, -10, 110, true, 1, 6},
        {"pinched lobes inside the source", &pinched, -10, 110, true, 2, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bm::PathPtr source(bm_path_new());
        const double lo = c.sourceMin, hi = c.sourceMax;
        const bm_contour *outline = offsetLoopContour(source.get(), {{lo, lo}, {lo, hi}, {hi, hi}, {hi, lo}});
        bm::PathPtr path(bm_path_new());
        bm_contour *contour = offsetLoopContour(path.get(), *c.points);
        bm_contour_removeLoops(path.get(), contour, 2, 0.5, outline, c.shrinking);
        EXPECT_EQ(path->contourCount, c.contours) << kerneltest::describe(path.get());
        EXPECT_EQ(path->contours->nodeCount, c.firstNodes) << kerneltest::describe(path.get());
        if (c.contours == 2) {
            EXPECT_EQ(bm_contour_orientation(path->contours->next), 2);
        }
    }
}

} // namespace
