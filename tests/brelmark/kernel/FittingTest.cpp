#include "FitTestSupport.h"
#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class Fitting : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override { EXPECT_EQ(bm::pathTakeError(), 0); }
};

bm::PathPtr fittedPoints(const std::vector<bm_point> &points, double tolerance)
{
    bm::PathPtr path(bm_path_new());
    bm_path_fitPoints(path.get(), points.data(), points.size(), tolerance, true);
    return path;
}

TEST_F(Fitting, SampledCircleGivesFewCubicsWithinTolerance)
{
    const auto points = fittest::circlePoints(0, 0, 100, 180, true);
    for (const double tolerance : {0.25, 1.0}) {
        SCOPED_TRACE(tolerance);
        const bm::PathPtr path = fittedPoints(points, tolerance);
        ASSERT_EQ(path->contourCount, 1);
        EXPECT_GE(fittest::countCurves(path.get()), 4);
        EXPECT_LE(fittest::countCurves(path.get()), 8);
        EXPECT_LE(fittest::farthestFrom(path.get(), points), tolerance);

        // The refit that freehand drawing runs next keeps both properties.
        const bm::PathPtr refitted(bm_path_fitContours(path.get(), tolerance, 60, 30, false, false, true));
        ASSERT_TRUE(refitted);
        EXPECT_GE(fittest::countCurves(refitted.get()), 4);
        EXPECT_LE(fittest::countCurves(refitted.get()), 8);
        EXPECT_LE(fittest::farthestFrom(refitted.get(), points), 2 * tolerance);
    }
}

TEST_F(Fitting, CollinearPointsGiveOneLine)
{
    // Uneven spacing along y = 2x + 1.
    std::vector<bm_point> points;
    for (const double x : {0.0, 0.5, 3.0, 4.0, 10.0, 11.0, 30.0})
        points.push_back({x, 2 * x + 1});
    const bm::PathPtr path = fittedPoints(points, 0.1);
    ASSERT_EQ(path->contourCount, 1);
    const bm_contour *c = path->contours;
    ASSERT_EQ(c->nodeCount, 2);
    EXPECT_EQ(fittest::countLines(path.get()), 1);
    EXPECT_DOUBLE_EQ(c->last->p.x, 30);
    EXPECT_DOUBLE_EQ(c->last->p.y, 61);
}

TEST_F(Fitting, TooFewPointsGiveNothing)
{
    const std::vector<bm_point> one{{5, 5}};
    for (const std::size_t count : {0u, 1u}) {
        const bm::PathPtr path(bm_path_new());
        bm_path_fitPoints(path.get(), one.data(), count, 1, true);
        EXPECT_EQ(path->contourCount, 0) << count;
    }
}

TEST_F(Fitting, RunsLongerThanTheBufferAreFittedToTheirEnd)
{
    // 40,000 points: more than a 16-bit count holds and more than one buffer of samples.
    std::vector<bm_point> points;
    for (int i = 0; i < 40000; ++i)
        points.push_back({i * 0.05, 50 * std::sin(i * 0.0005)});
    const bm::PathPtr path = fittedPoints(points, 0.5);
    ASSERT_EQ(path->contourCount, 1);
    const bm_contour *c = path->contours;
    EXPECT_DOUBLE_EQ(c->first->p.x, 0);
    EXPECT_DOUBLE_EQ(c->last->p.x, points.back().x);
    std::vector<bm_point> probes;
    for (std::size_t i = 0; i < points.size(); i += 97)
        probes.push_back(points[i]);
    EXPECT_LE(fittest::farthestFrom(path.get(), probes), 0.5);
}

TEST_F(Fitting, WithoutStartContourThePiecesContinueTheCurrentContour)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {-10, 0});
    bm_path_lineTo(path.get(), {0, 0});
    const std::vector<bm_point> points{{0, 0}, {10, 0}, {20, 0}};
    bm_path_fitPoints(path.get(), points.data(), points.size(), 0.1, false);
    ASSERT_EQ(path->contourCount, 1);
    EXPECT_EQ(path->contours->nodeCount, 3);
    EXPECT_DOUBLE_EQ(path->contours->last->p.x, 20);
}

TEST_F(Fitting, RefitReplacesManyArcsByFewWithinTolerance)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addCircle(source.get(), 0, 0, 200, 16, false);
    bm_path_setUserData(source.get(), 77);
    const auto before = kerneltest::flatten(source.get(), 20).front();
    const bm::PathPtr fitted(bm_path_fitContours(source.get(), 0.5, 20, 16, false, false, true));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(bm_path_userData(fitted.get()), 77);
    EXPECT_EQ(source->contours->nodeCount, 17) << "the source path is left as it was";
    ASSERT_EQ(fitted->contourCount, 1);
    EXPECT_LT(fitted->contours->nodeCount, 17);
    EXPECT_EQ(fittest::countLines(fitted.get()), 0);
    EXPECT_LE(fittest::farthestFrom(fitted.get(), before), 0.5);
    const bm_contour *c = fitted->contours;
    EXPECT_NEAR(c->first->p.x, c->last->p.x, 1e-9) << "the refitted contour stays closed";
    EXPECT_NEAR(c->first->p.y, c->last->p.y, 1e-9);
}

TEST_F(Fitting, RefitKeepsCornersAndContourOrder)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addRect(source.get(), 0, 0, 100, 50, false);
    kerneltest::addRect(source.get(), 200, 0, 300, 50, false);
    bm_path_moveTo(source.get(), {500, 0});
    bm_path_curveTo(source.get(), {510, 40}, {540, 40}, {550, 0});
    const bm::PathPtr fitted(bm_path_fitContours(source.get(), 1, 20, 16, false, false, true));
    ASSERT_TRUE(fitted);
    ASSERT_EQ(fitted->contourCount, 3);
    const bm_contour *c = fitted->contours;
    // Newest first, as in the source: the one-segment curve is copied unchanged.
    ASSERT_EQ(c->nodeCount, 2);
    EXPECT_DOUBLE_EQ(c->last->c1.x, 510);
    EXPECT_DOUBLE_EQ(c->last->c2.x, 540);
    c = c->next;
    EXPECT_DOUBLE_EQ(c->bounds.xMin, 200);
    EXPECT_EQ(c->nodeCount, 5) << "four corners and the closing node";
    EXPECT_DOUBLE_EQ(c->next->bounds.xMin, 0);
    EXPECT_EQ(fittest::countCurves(fitted.get()), 1);
}

TEST_F(Fitting, KeepXAddsANodeAtAnXExtremeOfACurve)
{
    // An open arc bulging to x = 75 at t = 0.5: (3·100 + 0)/4 = 75 for handles at x = 100.
    bm::PathPtr source(bm_path_new());
    bm_path_moveTo(source.get(), {0, 0});
    bm_path_curveTo(source.get(), {100, 0}, {100, 100}, {0, 100});
    bm_path_lineTo(source.get(), {-50, 100});
    const auto hasNodeAt = [](const bm_path *path, double x, double y) {
        for (const bm_node *n = path->contours->first; n; n = n->next)
            if (std::fabs(n->p.x - x) < 1e-6 && std::fabs(n->p.y - y) < 1e-6)
                return true;
        return false;
    };
    const bm::PathPtr plain(bm_path_fitContours(source.get(), 0.5, 20, 16, false, false, true));
    const bm::PathPtr keep(bm_path_fitContours(source.get(), 0.5, 20, 16, true, false, true));
    ASSERT_TRUE(plain && keep);
    EXPECT_FALSE(hasNodeAt(plain.get(), 75, 50));
    EXPECT_TRUE(hasNodeAt(keep.get(), 75, 50));
}

TEST_F(Fitting, ShortHandlesAreRetractedBeforeFitting)
{
    // Handles of quick length 0.5 are under 4/3 of the tolerance 1: the zigzag turns into lines.
    bm::PathPtr source(bm_path_new());
    bm_path_moveTo(source.get(), {0, 0});
    bm_path_curveTo(source.get(), {0.5, 0}, {50, 49.5}, {50, 50});
    bm_path_curveTo(source.get(), {50.5, 50}, {100, 0.5}, {100, 0});
    const bm::PathPtr fitted(bm_path_fitContours(source.get(), 1, 20, 16, false, false, true));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fittest::countCurves(fitted.get()), 0);
    EXPECT_EQ(fittest::countLines(fitted.get()), 2);
}

TEST_F(Fitting, ErrorsAnswerNoPath)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addCircle(source.get(), 0, 0, 100, 8, false);
    bm_path *freed = bm_path_new();
    bm_path_free(freed);
    EXPECT_EQ(bm_path_fitContours(freed, 1, 20, 16, false, false, true), nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);

    const fittest::CancelScope cancel([] { return true; });
    EXPECT_EQ(bm_path_fitContours(source.get(), 1, 20, 16, false, false, true), nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errAborted);
}

// Two halves of one cubic, split at t = 0.5.
void addSplitCubic(bm_path *path, const bm_segment &whole)
{
    bm_segment left, right;
    bm_segment_split(0.5, whole, &left, &right);
    bm_path_moveTo(path, left.p0);
    bm_path_curveTo(path, left.c1, left.c2, left.p3);
    bm_path_curveTo(path, right.c1, right.c2, right.p3);
}

TEST_F(Fitting, MergingTheHalvesOfACubicGivesItBack)
{
    const bm_segment whole{{0, 0}, {30, 120}, {170, 140}, {200, 0}};
    bm::PathPtr path(bm_path_new());
    addSplitCubic(path.get(), whole);
    const double tolerance = bm_hypot(200, 105) / 256; // the box diagonal over 256
    bm_segment fitted;
    ASSERT_TRUE(bm_fitNodeRun(path->contours->first, 3, tolerance, 4, &fitted));
    bm_path_mergeSegmentPairs(path.get());
    ASSERT_EQ(path->contours->nodeCount, 2);
    const bm_node *merged = path->contours->last;
    for (const double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
        const double u = 1 - t;
        const auto at = [&](double p0, double c1, double c2, double p3) {
            return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
        };
        const double dx = at(0, merged->c1.x, merged->c2.x, 200) - at(0, 30, 170, 200);
        const double dy = at(0, merged->c1.y, merged->c2.y, 0) - at(0, 120, 140, 0);
        EXPECT_LE(std::hypot(dx, dy), tolerance) << t;
    }
}

TEST_F(Fitting, NodeRunsOfOneSegmentOrNoneAreAnsweredDirectly)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_curveTo(path.get(), {10, 20}, {30, 20}, {40, 0});
    bm_segment out{};
    EXPECT_FALSE(bm_fitNodeRun(path->contours->first, 1, 1, 4, &out));
    ASSERT_TRUE(bm_fitNodeRun(path->contours->first, 2, 1, 4, &out));
    EXPECT_DOUBLE_EQ(out.c1.x, 10);
    EXPECT_DOUBLE_EQ(out.c2.x, 30);
    EXPECT_DOUBLE_EQ(out.p3.x, 40);
}

TEST_F(Fitting, MergingAKinkedPairStillGivesOneSegment)
{
    // A right-angle corner cannot be one cubic: the fallback keeps the outer handles.
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_lineTo(path.get(), {100, 0});
    bm_path_lineTo(path.get(), {100, 100});
    bm_path_mergeSegmentPairs(path.get());
    ASSERT_EQ(path->contours->nodeCount, 2);
    EXPECT_DOUBLE_EQ(path->contours->last->p.x, 100);
    EXPECT_DOUBLE_EQ(path->contours->last->p.y, 100);
}

} // namespace
