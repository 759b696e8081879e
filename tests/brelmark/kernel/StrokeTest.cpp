#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class KernelStroke : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override { EXPECT_EQ(bm::pathTakeError(), 0); }
};

bm::PathPtr strokeTestPolyline(const std::vector<bm_point> &points)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        bm_path_lineTo(path.get(), points[i]);
    return path;
}

bm_box strokeCurveBox(const bm_path *path)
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

// The curve segments of the first contour as "c1x c1y, c2x c2y, px py" texts.
std::vector<std::string> strokeCurves(const bm_path *path)
{
    std::vector<std::string> curves;
    const bm_node *previous = path->contours->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next) {
        const bool line = (n->c1.x == n->p.x && n->c1.y == n->p.y) || (n->c1.x == previous->p.x && n->c1.y == previous->p.y);
        if (line && n->c2.x == n->p.x && n->c2.y == n->p.y)
            continue;
        char text[128];
        std::snprintf(text, sizeof text, "%.4g %.4g, %.4g %.4g, %.4g %.4g", n->c1.x, n->c1.y, n->c2.x, n->c2.y, n->p.x,
                      n->p.y);
        curves.push_back(text);
    }
    return curves;
}

TEST_F(KernelStroke, OpenLineGetsTheCapsAcrossItsEnds)
{
    // Line (0,0)-(100,0) stroked 20 wide: butt caps end at the line's ends, square caps reach 10
    // further, round caps are single cubics with handles 4/3 x 10 from the side ends.
    struct Case {
        int cap;
        double xMin, xMax, area;
        std::vector<std::string> curves;
    };
    const Case cases[] = {
        {0, 0, 100, 100 * 20, {}},
        {1, -10, 110, 120 * 20, {}},
        {2, -10, 110, 0, {"113.3 10, 113.3 -10, 100 -10", "-13.33 -10, -13.33 10, 0 10"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "cap " << c.cap);
        bm::PathPtr line = strokeTestPolyline({{0, 0}, {100, 0}});
        bm::PathPtr result(bm_path_stroke(line.get(), 20, 0, 4, c.cap));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->contourCount, 1);
        int open = 0, closed = 0;
        bm_path_countContours(result.get(), &open, &closed);
        EXPECT_EQ(closed, 1);
        const bm_box box = strokeCurveBox(result.get());
        EXPECT_NEAR(box.xMin, c.xMin, 1e-9);
        EXPECT_NEAR(box.xMax, c.xMax, 1e-9);
        EXPECT_NEAR(box.yMin, -10, 1e-9);
        EXPECT_NEAR(box.yMax, 10, 1e-9);
        if (c.area > 0) {
            EXPECT_NEAR(std::fabs(kerneltest::signedArea(result.get())), c.area, 1e-6);
        }
        EXPECT_EQ(strokeCurves(result.get()), c.curves) << kerneltest::describe(result.get());
    }
}

TEST_F(KernelStroke, ClosedContourGivesTheOuterSideAndTheReversedInnerSide)
{
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(testing::Message() << "clockwise " << clockwise);
        bm::PathPtr square(bm_path_new());
        kerneltest::addRect(square.get(), 0, 0, 100, 100, clockwise);
        bm::PathPtr result(bm_path_stroke(square.get(), -20, 2, 4, 0)); // the sign of the width does not count
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->contourCount, 2) << kerneltest::describe(result.get());
        const bm_contour *first = result->contours, *second = first->next;
        const bm_contour *outer = first->bounds.xMin < second->bounds.xMin ? first : second;
        const bm_contour *inner = outer == first ? second : first;
        EXPECT_DOUBLE_EQ(outer->bounds.xMin, -10);
        EXPECT_DOUBLE_EQ(outer->bounds.xMax, 110);
        EXPECT_DOUBLE_EQ(inner->bounds.xMin, 10);
        EXPECT_DOUBLE_EQ(inner->bounds.xMax, 90);
        EXPECT_NE(bm_contour_orientation(outer), bm_contour_orientation(inner));
        // 120^2 - 80^2 of ring
        EXPECT_NEAR(std::fabs(kerneltest::signedArea(result.get())), 120 * 120 - 80 * 80, 1e-6);
    }
}

TEST_F(KernelStroke, MiterLimitIsClampedToOneToTen)
{
    // An open polyline turning left by 180 - a degrees at (100, 0), stroked 20 wide. The outer
    // (right) sides y = -10 and the second leg moved by 10 meet at x = 100 + 10 sin a +
    // 10 cos a (1 + cos a) / sin a, which lies 10 / sin(a/2) from the corner: 1.414 half-widths
    // at a = 90, 3.86 at a = 30 and 11.5 at a = 10.
    struct Case {
        double cornerDegrees;
        double limit;
        bool miter;
    };
    const Case cases[] = {{90, 0, false}, {90, 1.5, true}, {10, 100, false}, {30, 4, true}, {30, 3.5, false}};
    const double pi = std::acos(-1.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << c.cornerDegrees << " limit " << c.limit);
        const double a = c.cornerDegrees * pi / 180;
        const bm_point miter{100 + 10 * std::sin(a) + 10 * std::cos(a) * (1 + std::cos(a)) / std::sin(a), -10};
        bm::PathPtr path = strokeTestPolyline({{0, 0}, {100, 0}, {100 - 100 * std::cos(a), 100 * std::sin(a)}});
        bm::PathPtr result(bm_path_stroke(path.get(), 20, 2, c.limit, 0));
        ASSERT_NE(result, nullptr);
        bool found = false;
        for (const bm_contour *contour = result->contours; contour; contour = contour->next)
            for (const bm_node *n = contour->first; n; n = n->next)
                found = found || std::hypot(n->p.x - miter.x, n->p.y - miter.y) < 1e-6;
        EXPECT_EQ(found, c.miter) << kerneltest::describe(result.get());
    }
}

TEST_F(KernelStroke, NodeWidthsAndZeroWidth)
{
    bm::PathPtr narrow(bm_path_new());
    bm_path_setNodeValue(narrow.get(), 8); // every node 8 wide: offsets of 4
    bm_path_moveTo(narrow.get(), {0, 0});
    bm_path_lineTo(narrow.get(), {100, 0});
    bm::PathPtr result(bm_path_stroke(narrow.get(), 20, 0, 4, 0));
    ASSERT_NE(result, nullptr);
    EXPECT_DOUBLE_EQ(result->bounds.yMin, -4);
    EXPECT_DOUBLE_EQ(result->bounds.yMax, 4);

    bm::PathPtr line = strokeTestPolyline({{0, 0}, {100, 0}});
    bm::PathPtr none(bm_path_stroke(line.get(), 0, 0, 4, 0));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->contourCount, 0);
}

TEST_F(KernelStroke, CurvedStrokeKeepsItsWidth)
{
    // A quarter circle of radius 100 stroked 20 wide: the sides follow radii 90 and 110.
    bm::PathPtr arc(bm_path_new());
    const double k = 100 * 0.5522847498;
    bm_path_moveTo(arc.get(), {100, 0});
    bm_path_curveTo(arc.get(), {100, k}, {k, 100}, {0, 100});
    const int before = arc->contours->nodeCount;
    bm::PathPtr result(bm_path_stroke(arc.get(), 20, 1, 4, 0));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->contourCount, 1);
    EXPECT_EQ(arc->contours->nodeCount, before); // the work ran on a copy
    for (const auto &polyline : kerneltest::flatten(result.get(), 16))
        for (bm_point p : polyline) {
            const double r = std::hypot(p.x, p.y);
            const bool onSide = std::fabs(r - 90) < 0.1 || std::fabs(r - 110) < 0.1;
            const bool onButt = (std::fabs(p.y) < 1e-6 || std::fabs(p.x) < 1e-6) && r > 89.9 && r < 110.1;
            EXPECT_TRUE(onSide || onButt) << p.x << " " << p.y;
        }
}

TEST_F(KernelStroke, HairpinResolvesToTheUnionOfItsLegs)
{
    // Out 100 and back 5 units apart, stroked 20 wide with miters: the legs cover x 0..100,
    // y -10..15 (2500) and the turn with its miter corners x 100..110, y -10..15 (250).
    bm::PathPtr path = strokeTestPolyline({{0, 0}, {100, 0}, {100, 5}, {0, 5}});
    bm::PathPtr result(bm_path_stroke(path.get(), 20, 2, 4, 0));
    ASSERT_NE(result, nullptr);
    bm::PathPtr resolved(bm_path_resolve(result.get(), bm_ruleNonZero, 0));
    ASSERT_NE(resolved, nullptr);
    EXPECT_NEAR(std::fabs(kerneltest::signedArea(resolved.get())), 2750, 1e-6) << kerneltest::describe(resolved.get());
    const bm_box box = strokeCurveBox(resolved.get());
    EXPECT_NEAR(box.xMin, 0, 1e-6);
    EXPECT_NEAR(box.xMax, 110, 1e-6);
    EXPECT_NEAR(box.yMin, -10, 1e-6);
    EXPECT_NEAR(box.yMax, 15, 1e-6);
}

TEST_F(KernelStroke, BadHandleGivesNoPath)
{
    bm_path fake{};
    EXPECT_EQ(bm_path_stroke(&fake, 20, 0, 4, 0), nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
}

} // namespace
