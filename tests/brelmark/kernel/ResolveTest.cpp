#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

class KernelResolve : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override
    {
        EXPECT_EQ(bm::pathTakeError(), 0);
        EXPECT_EQ(bm_graphEdgeCount(), 0);
        EXPECT_EQ(bm_nestNodeCount(), 0);
    }
};

struct Rect {
    double x0, y0, x1, y1;
    bool clockwise;
};

bm::PathPtr rects(std::initializer_list<Rect> list)
{
    bm::PathPtr path(bm_path_new());
    for (const Rect &r : list)
        kerneltest::addRect(path.get(), r.x0, r.y0, r.x1, r.y1, r.clockwise);
    return path;
}

double filledArea(const bm_path *path) { return path ? -kerneltest::signedArea(path) : 0; }

std::set<std::pair<double, double>> corners(const bm_contour *c)
{
    std::set<std::pair<double, double>> out;
    for (const bm_node *n = c->first; n; n = n->next)
        out.insert({n->p.x, n->p.y});
    return out;
}

void expectWellFormed(const bm_path *path)
{
    const std::string problem = kerneltest::checkResolvedShape(path);
    EXPECT_TRUE(problem.empty()) << problem;
}

} // namespace

TEST_F(KernelResolve, TwoOverlappingSquaresUnite)
{
    bm::PathPtr source = rects({{0, 0, 10, 10, true}, {5, 5, 15, 15, true}});
    bm::PathPtr result(bm_path_resolve(source.get(), 0));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->contourCount, 1);
    const std::set<std::pair<double, double>> expected{{0, 0}, {0, 10}, {5, 10}, {5, 15},
                                                       {15, 15}, {15, 5}, {10, 5}, {10, 0}};
    EXPECT_EQ(corners(result->contours), expected);
    EXPECT_EQ(result->contours->nodeCount, 9); // eight corners, the first repeated at the end
    EXPECT_DOUBLE_EQ(filledArea(result.get()), 175); // 100 + 100 - 25
    EXPECT_EQ(result->contours->group, 1);
    EXPECT_EQ(result->resolved, 1);
    EXPECT_EQ(bm_contour_orientation(result->contours), 2);
}

TEST_F(KernelResolve, RulesPickWhatIsCoveredHowOften)
{
    const struct {
        const char *what;
        int rule;
        int contours;
        double area;
    } cases[] = {
        {"non-zero", bm_ruleNonZero, 1, 175},
        {"even-odd: the overlap drops out", bm_ruleEvenOdd, 2, 150},
        {"covered twice", bm_ruleTwice, 1, 25},
        {"positive", bm_rulePositive, 1, 175},
        {"covered once", bm_ruleOnce, 2, 150},
    };
    bm::PathPtr source = rects({{0, 0, 10, 10, true}, {5, 5, 15, 15, true}});
    for (const auto &c : cases) {
        bm::PathPtr result(bm_path_resolve(source.get(), c.rule, 0));
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(result->contourCount, c.contours) << c.what;
        EXPECT_DOUBLE_EQ(filledArea(result.get()), c.area) << c.what;
        expectWellFormed(result.get());
    }
}

TEST_F(KernelResolve, HoleFollowsItsOuterContourTheOtherWayRound)
{
    bm::PathPtr source = rects({{0, 0, 10, 10, true}, {3, 3, 7, 7, false}});
    bm::PathPtr result(bm_path_resolve(source.get(), 0));
    ASSERT_EQ(result->contourCount, 2);
    const bm_contour *outer = result->contours, *hole = outer->next;
    EXPECT_EQ(bm_contour_orientation(outer), 2);
    EXPECT_EQ(bm_contour_orientation(hole), 0);
    EXPECT_EQ(outer->group, 1);
    EXPECT_EQ(hole->group, 1);
    EXPECT_EQ(outer->bounds.xMax, 10);
    EXPECT_DOUBLE_EQ(filledArea(result.get()), 84); // 100 - 16
}

TEST_F(KernelResolve, InnerContourTheSameWayRoundFillsOrEmptiesByRule)
{
    bm::PathPtr source = rects({{0, 0, 10, 10, true}, {3, 3, 7, 7, true}});
    bm::PathPtr nonZero(bm_path_resolve(source.get(), bm_ruleNonZero, 0));
    EXPECT_EQ(nonZero->contourCount, 1);
    EXPECT_DOUBLE_EQ(filledArea(nonZero.get()), 100);
    bm::PathPtr evenOdd(bm_path_resolve(source.get(), bm_ruleEvenOdd, 0));
    EXPECT_EQ(evenOdd->contourCount, 2);
    EXPECT_DOUBLE_EQ(filledArea(evenOdd.get()), 84);
}

TEST_F(KernelResolve, IslandInAHoleStartsAGroupOfItsOwn)
{
    bm::PathPtr source = rects({{0, 0, 30, 30, true}, {5, 5, 25, 25, false}, {10, 10, 20, 20, true}});
    bm::PathPtr result(bm_path_resolve(source.get(), 0));
    ASSERT_EQ(result->contourCount, 3);
    const int groups[] = {1, 1, 2}, orientations[] = {2, 0, 2};
    int i = 0;
    for (const bm_contour *c = result->contours; c; c = c->next, ++i) {
        EXPECT_EQ(c->group, groups[i]) << i;
        EXPECT_EQ(bm_contour_orientation(c), orientations[i]) << i;
    }
    EXPECT_DOUBLE_EQ(filledArea(result.get()), 900 - 400 + 100);
}

TEST_F(KernelResolve, FigureEightSplitsAtItsCrossing)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addPolygon(source.get(), {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    for (int rule : {bm_ruleEvenOdd, bm_ruleNonZero}) {
        bm::PathPtr result(bm_path_resolve(source.get(), rule, 0));
        ASSERT_EQ(result->contourCount, 2) << rule;
        EXPECT_DOUBLE_EQ(filledArea(result.get()), 50) << rule; // two triangles of 10 * 5 / 2
        expectWellFormed(result.get());
        for (const bm_contour *c = result->contours; c; c = c->next)
            EXPECT_EQ(corners(c).count({5, 5}), 1u);
    }
}

TEST_F(KernelResolve, SharedEdgesAndExactCopies)
{
    // Side by side: the shared edge goes, its ends stay as points on the long sides.
    bm::PathPtr sideBySide = rects({{0, 0, 10, 10, true}, {10, 0, 20, 10, true}});
    bm::PathPtr joined(bm_path_resolve(sideBySide.get(), 0));
    ASSERT_EQ(joined->contourCount, 1);
    EXPECT_DOUBLE_EQ(filledArea(joined.get()), 200);
    // The same square twice: once by non-zero, nothing by even-odd.
    bm::PathPtr twice = rects({{0, 0, 10, 10, true}, {0, 0, 10, 10, true}});
    bm::PathPtr once(bm_path_resolve(twice.get(), bm_ruleNonZero, 0));
    ASSERT_EQ(once->contourCount, 1);
    EXPECT_DOUBLE_EQ(filledArea(once.get()), 100);
    bm::PathPtr none(bm_path_resolve(twice.get(), bm_ruleEvenOdd, 0));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->contourCount, 0);
}

// A circle whose bottom just dips into a bar below it: the sliver between them must neither
// swallow the outline nor leave it open (this once came back empty).
TEST_F(KernelResolve, CircleTangentToABar)
{
    bm::PathPtr circle(bm_path_new());
    kerneltest::addCircle(circle.get(), 500, 550, 300, 11, false);
    const double circleArea = std::fabs(kerneltest::signedArea(circle.get()));
    bm::PathPtr source(bm_path_clone(circle.get()));
    kerneltest::addRect(source.get(), 400, 200, 750, 250, true);
    bm_path_setFillRule(source.get(), false);
    bm::PathPtr result(bm_path_resolve(source.get(), 0));
    ASSERT_NE(result, nullptr);
    expectWellFormed(result.get());
    // The sliver where both overlap is 0.66 long and 0.0002 deep: far below 0.01.
    EXPECT_NEAR(filledArea(result.get()), circleArea + 350 * 50, 0.01);
}

TEST_F(KernelResolve, SourceStaysAsItWas)
{
    bm::PathPtr source = rects({{0, 0, 10, 10, true}, {5, 5, 15, 15, true}});
    bm_path_setUserData(source.get(), 42);
    bm::PathPtr copy(bm_path_clone(source.get()));
    bm::PathPtr result(bm_path_resolve(source.get(), 0));
    EXPECT_EQ(result->userData, 42);
    EXPECT_EQ(source->resolved, 0);
    ASSERT_EQ(source->contourCount, copy->contourCount);
    for (const bm_contour *a = source->contours, *b = copy->contours; a; a = a->next, b = b->next)
        EXPECT_EQ(corners(a), corners(b));
}

TEST_F(KernelResolve, NothingToResolve)
{
    bm::PathPtr open(bm_path_new());
    bm_path_moveTo(open.get(), {0, 0});
    bm_path_lineTo(open.get(), {10, 0});
    EXPECT_EQ(bm_path_resolve(open.get(), 0), nullptr);
    EXPECT_EQ(bm_error(), 0);
    alignas(bm_path) unsigned char bytes[sizeof(bm_path)] = {};
    EXPECT_EQ(bm_path_resolve(reinterpret_cast<bm_path *>(bytes), 0), nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
}

TEST_F(KernelResolve, BooleanOperations)
{
    // A = 10 x 10 at the origin, B = 15 x 10 overlapping A's right half.
    bm::PathPtr a = rects({{0, 0, 10, 10, true}});
    bm::PathPtr b = rects({{5, 0, 20, 10, true}});
    const struct {
        const char *what;
        bm::PathPtr result;
        double area;
    } cases[] = {
        {"union", bm::PathPtr(bm_path_union(a.get(), b.get(), 1)), 200},
        {"intersection", bm::PathPtr(bm_path_intersection(a.get(), b.get(), 1)), 50},
        {"exclusive", bm::PathPtr(bm_path_exclusive(a.get(), b.get(), 1)), 150},
        {"A minus B", bm::PathPtr(bm_path_subtract(b.get(), a.get(), 1)), 50},
        {"B minus A", bm::PathPtr(bm_path_subtract(a.get(), b.get(), 1)), 100},
        {"union with nothing", bm::PathPtr(bm_path_union(a.get(), nullptr, 1)), 100},
        {"intersection with nothing", bm::PathPtr(bm_path_intersection(a.get(), nullptr, 1)), 0},
    };
    for (const auto &c : cases) {
        ASSERT_NE(c.result, nullptr) << c.what;
        EXPECT_DOUBLE_EQ(filledArea(c.result.get()), c.area) << c.what;
        expectWellFormed(c.result.get());
    }
    EXPECT_EQ(bm_path_union(nullptr, nullptr, 1), nullptr);
    // Operands are resolved by their own fill rule first: a figure eight filled even-odd.
    bm::PathPtr eight(bm_path_new());
    kerneltest::addPolygon(eight.get(), {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    bm_path_setFillRule(eight.get(), false);
    bm::PathPtr merged(bm_path_union(eight.get(), a.get(), 1));
    EXPECT_DOUBLE_EQ(filledArea(merged.get()), 100);
}
