#include "FitTestSupport.h"
#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Simplify : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override { EXPECT_EQ(bm::pathTakeError(), 0); }
};

TEST_F(Simplify, CollinearRunBecomesALine)
{
    bm::PathPtr source(bm_path_new());
    bm_path_moveTo(source.get(), {0, 0});
    for (const double x : {7.0, 20.0, 21.0, 50.0, 90.0})
        bm_path_lineTo(source.get(), {x, x / 2});
    for (const bool lossy : {false, true}) {
        const bm::PathPtr simple(bm_path_simplifyContours(source.get(), false, false, lossy));
        ASSERT_TRUE(simple);
        ASSERT_EQ(simple->contourCount, 1);
        EXPECT_EQ(simple->contours->nodeCount, 2) << lossy;
        EXPECT_EQ(fittest::countLines(simple.get()), 1);
        EXPECT_DOUBLE_EQ(simple->contours->last->p.x, 90);
    }
}

TEST_F(Simplify, ArcsOfACircleMergeWithinTheFirstStep)
{
    // Diagonal 1000 is capped at 100: step 1 fits with tolerance 0.01 · 100 = 1.
    bm::PathPtr source(bm_path_new());
    kerneltest::addCircle(source.get(), 0, 0, 353.55, 12, false);
    bm_path_setUserData(source.get(), 5);
    const auto outline = kerneltest::flatten(source.get(), 20).front();
    const bm::PathPtr simple(bm_path_simplifyContours(source.get(), false, false, false));
    ASSERT_TRUE(simple);
    EXPECT_EQ(bm_path_userData(simple.get()), 5);
    ASSERT_EQ(simple->contourCount, 1);
    EXPECT_LT(simple->contours->nodeCount, 13);
    EXPECT_LE(fittest::farthestFrom(simple.get(), outline), 1.0);
}

TEST_F(Simplify, KeepingExtremesKeepsNodesAtThem)
{
    bm::PathPtr source(bm_path_new());
    // Arcs of 36 degrees: the top and bottom of the circle lie inside arcs, not at nodes.
    kerneltest::addCircle(source.get(), 0, 0, 100, 10, false);
    const bm::PathPtr simple(bm_path_simplifyContours(source.get(), true, true, true));
    ASSERT_TRUE(simple);
    int extremes = 0;
    for (const bm_node *n = simple->contours->first->next; n; n = n->next)
        extremes += (std::fabs(std::fabs(n->p.x) - 100) < 1e-6 || std::fabs(std::fabs(n->p.y) - 100) < 1e-6) ? 1 : 0;
    EXPECT_EQ(extremes, 4);
}

TEST_F(Simplify, BadHandleAnswersNoPath)
{
    EXPECT_EQ(bm_path_simplifyContours(nullptr, false, false, true), nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
}

} // namespace
