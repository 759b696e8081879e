#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class KernelPath : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override { EXPECT_EQ(bm::pathTakeError(), 0); }
};

std::vector<bm_point> contourPoints(const bm_contour *c)
{
    std::vector<bm_point> points;
    for (const bm_node *n = c->first; n; n = n->next)
        points.push_back(n->p);
    return points;
}

// Records the emitted calls as short texts.
struct Emitted {
    std::vector<std::string> calls;

    static std::string pointText(bm_point p)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%g %g", p.x, p.y);
        return text;
    }
    static void moveTo(void *self, bm_point p) { static_cast<Emitted *>(self)->calls.push_back("move " + pointText(p)); }
    static void lineTo(void *self, bm_point p) { static_cast<Emitted *>(self)->calls.push_back("line " + pointText(p)); }
    static void curveTo(void *self, bm_point c1, bm_point c2, bm_point p)
    {
        static_cast<Emitted *>(self)->calls.push_back("curve " + pointText(c1) + ", " + pointText(c2) + ", " + pointText(p));
    }
    static void close(void *self) { static_cast<Emitted *>(self)->calls.push_back("close"); }
    static void group(void *self) { static_cast<Emitted *>(self)->calls.push_back("group"); }

    bm_emitCallbacks callbacks() { return {this, moveTo, lineTo, curveTo, close, group}; }
};

} // namespace

TEST_F(KernelPath, NewPathStartsEmpty)
{
    bm::PathPtr path(bm_path_new());
    EXPECT_EQ(path->magic, bm_pathMagic);
    EXPECT_EQ(path->contourCount, 0);
    EXPECT_EQ(path->fillRule, 1);
    EXPECT_EQ(path->resolved, 0);
    EXPECT_EQ(path->bounds.xMin, 1e100);
    EXPECT_EQ(path->bounds.xMax, -1e100);
    EXPECT_EQ(bm_path_orientation(path.get()), 1);
}

TEST_F(KernelPath, MoveToTwiceMovesTheLoneStart)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {5, 5});
    bm_path_moveTo(path.get(), {1, 2});
    ASSERT_EQ(path->contourCount, 1);
    EXPECT_EQ(path->contours->nodeCount, 1);
    EXPECT_EQ(path->contours->first->p.x, 1);
    EXPECT_EQ(path->bounds.xMax, 1); // the first point no longer counts
    bm_path_lineTo(path.get(), {3, 2});
    bm_path_moveTo(path.get(), {9, 9});
    EXPECT_EQ(path->contourCount, 2);
    EXPECT_EQ(path->contours->first->p.x, 9); // the newest contour comes first
}

// Segments within the kernel tolerance (0.001) of the current point are dropped, unless they end
// on the contour's start.
TEST_F(KernelPath, TinySegmentsAreDroppedUnlessTheyClose)
{
    const struct {
        const char *what;
        std::vector<bm_point> points; // a move to the first, lines to the others
        int nodes;
    } cases[] = {
        {"line to the current point", {{0, 0}, {10, 0}, {10, 0}}, 2},
        {"0.0005 long, ending elsewhere", {{0, 0}, {10, 0}, {10.0005, 0}}, 2},
        {"0.0005 long, ending on the start", {{0, 0}, {10, 0}, {10, 10}, {0, 0.0005}, {0, 0}}, 5},
        {"0.002 long", {{0, 0}, {10, 0}, {10.002, 0}}, 3},
    };
    for (const auto &c : cases) {
        bm::PathPtr path(bm_path_new());
        bm_path_moveTo(path.get(), c.points.front());
        for (std::size_t i = 1; i < c.points.size(); ++i)
            bm_path_lineTo(path.get(), c.points[i]);
        EXPECT_EQ(path->contours->nodeCount, c.nodes) << c.what;
    }
}

TEST_F(KernelPath, CurvesAreStoredSimplyAndSplitAtLoops)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_curveTo(path.get(), {3, 0.0001}, {6, -0.0001}, {9, 0}); // flat: a line in disguise
    const bm_node *line = path->contours->last;
    EXPECT_EQ(line->c1.x, 9);
    EXPECT_EQ(line->c2.x, 9);
    // Handles that cross far beyond the end make a loop; it is cut at its slowest point.
    bm_path_curveTo(path.get(), {30, 20}, {-10, 20}, {20, 0});
    EXPECT_EQ(path->contours->nodeCount, 4);
    EXPECT_EQ(path->contours->last->p.x, 20);
    // The box holds the control points.
    EXPECT_GE(path->bounds.yMax, 10);
    EXPECT_EQ(path->bounds.xMin, path->contours->bounds.xMin);
}

TEST_F(KernelPath, CurveWithoutContourIsAnError)
{
    bm::PathPtr path(bm_path_new());
    bm_path_lineTo(path.get(), {1, 1});
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
}

TEST_F(KernelPath, CloseContour)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_closeContour(path.get()); // only a start: the contour goes
    EXPECT_EQ(path->contourCount, 0);
    EXPECT_EQ(path->contours, nullptr);
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_lineTo(path.get(), {10, 0});
    bm_path_lineTo(path.get(), {10, 10});
    bm_path_closeContour(path.get()); // a line back to the start
    EXPECT_EQ(path->contours->nodeCount, 4);
    bm_path_closeContour(path.get()); // already closed
    EXPECT_EQ(path->contours->nodeCount, 4);
    int open = -1, closed = -1;
    EXPECT_EQ(bm_path_countContours(path.get(), &open, &closed), 1);
    EXPECT_EQ(open, 0);
    EXPECT_EQ(closed, 1);
    bm_path_moveTo(path.get(), {20, 0});
    bm_path_lineTo(path.get(), {30, 0});
    EXPECT_EQ(bm_path_countContours(path.get(), &open, &closed), 2);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(bm_path_countContours(nullptr, &open, &closed), 0);
    EXPECT_EQ(open + closed, 0);
}

TEST_F(KernelPath, OrientationOfThePath)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), 0, 0, 10, 10, true);
    kerneltest::addRect(path.get(), 20, 0, 30, 10, true);
    EXPECT_EQ(bm_path_orientation(path.get()), 2);
    bm_path_reverse(path.get());
    EXPECT_EQ(bm_path_orientation(path.get()), 0);
    kerneltest::addRect(path.get(), 40, 0, 50, 10, true);
    EXPECT_EQ(bm_path_orientation(path.get()), 1);
}

TEST_F(KernelPath, EmitsLinesCurvesClosesAndGroups)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_lineTo(path.get(), {10, 0});
    bm_path_curveTo(path.get(), {10, 5}, {5, 10}, {0, 10});
    bm_path_closeContour(path.get());
    bm_path_moveTo(path.get(), {20, 0});
    bm_path_lineTo(path.get(), {30, 0});
    path->contours->group = 1;
    Emitted out;
    bm_path_emit(path.get(), out.callbacks());
    // The newest contour comes first; its group differs from the 0 before it.
    const std::vector<std::string> expected{"group", "move 20 0", "line 30 0", "group", "move 0 0", "line 10 0",
                                            "curve 10 5, 5 10, 0 10", "line 0 0", "close"};
    EXPECT_EQ(out.calls, expected);
}

TEST_F(KernelPath, CloneCopiesContoursInOrderWithTheCallersValue)
{
    bm::PathPtr path(bm_path_new());
    bm_path_setNodeValue(path.get(), -4);
    EXPECT_EQ(path->nodeValue, 4);
    kerneltest::addRect(path.get(), 0, 0, 10, 10, true);
    kerneltest::addCircle(path.get(), 50, 50, 10, 4, false);
    bm_path_setUserData(path.get(), 77);
    bm_path_setFillRule(path.get(), false);
    path->resolved = 1;
    bm::PathPtr copy(bm_path_clone(path.get()));
    ASSERT_EQ(copy->contourCount, 2);
    EXPECT_EQ(bm_path_userData(copy.get()), 77);
    EXPECT_EQ(copy->nodeValue, 4);
    EXPECT_EQ(copy->fillRule, 1);
    EXPECT_EQ(copy->resolved, 0);
    for (const bm_contour *a = path->contours, *b = copy->contours; a; a = a->next, b = b->next) {
        const auto pa = contourPoints(a), pb = contourPoints(b);
        ASSERT_EQ(pa.size(), pb.size());
        for (std::size_t i = 0; i < pa.size(); ++i) {
            EXPECT_EQ(pa[i].x, pb[i].x);
            EXPECT_EQ(pa[i].y, pb[i].y);
        }
        EXPECT_EQ(b->first->width, 4);
    }
}

TEST_F(KernelPath, TranslateMovesPointsAndBoxes)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), 0, 0, 10, 10, true);
    bm_path_translate(path.get(), 5, -2);
    EXPECT_EQ(path->bounds.xMin, 5);
    EXPECT_EQ(path->bounds.yMax, 8);
    EXPECT_EQ(path->contours->bounds.xMax, 15);
    EXPECT_EQ(path->contours->first->p.y, -2);
    EXPECT_EQ(path->contours->last->c1.x, 5);
}
