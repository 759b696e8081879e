#include "KernelTestPaths.h"

#include <gtest/gtest.h>

namespace {

class KernelOverlapGraph : public ::testing::Test {
protected:
    void SetUp() override { bm::pathTakeError(); }
    void TearDown() override
    {
        EXPECT_EQ(bm_overlapGraph_free(), 0);
        EXPECT_EQ(bm_graphEdgeCount(), 0);
        EXPECT_EQ(bm_graphContourCount(), 0);
        EXPECT_EQ(bm::pathTakeError(), 0);
    }
};

int ringLength(const bm_graphEdge *first)
{
    int n = 0;
    const bm_graphEdge *e = first;
    do {
        EXPECT_EQ(e->next->prev, e);
        EXPECT_EQ(e->s.p3.x, e->next->s.p0.x); // each edge starts where the one before ends
        EXPECT_EQ(e->s.p3.y, e->next->s.p0.y);
        EXPECT_EQ(e->link, e);
        ++n;
        e = e->next;
    } while (e != first && n < 1000);
    return n;
}

} // namespace

TEST_F(KernelOverlapGraph, SquareBecomesOneRingAndComesBack)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), 0, 0, 10, 10, true);
    bm_overlapGraph *graph = bm_overlapGraph_fromPath(path.get());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->first->next, graph->first);
    EXPECT_EQ(ringLength(graph->first->first), 4);
    EXPECT_EQ(bm_graphEdgeCount(), 4);
    EXPECT_EQ(bm_graphContourCount(), 1);
    EXPECT_EQ(graph->first->first->box.xMax, 0); // (0 0) -> (0 10)
    EXPECT_EQ(graph->first->first->box.yMax, 10);
    bm::PathPtr back(bm_overlapGraph_toPath(graph));
    ASSERT_EQ(back->contourCount, 1);
    const bm_node *a = path->contours->first, *b = back->contours->first;
    for (; a && b; a = a->next, b = b->next) {
        EXPECT_EQ(a->p.x, b->p.x);
        EXPECT_EQ(a->p.y, b->p.y);
    }
    EXPECT_EQ(a, b); // both ran out together
}

TEST_F(KernelOverlapGraph, OpenContoursAreLeftOut)
{
    bm::PathPtr path(bm_path_new());
    bm_path_moveTo(path.get(), {0, 0});
    bm_path_lineTo(path.get(), {10, 0});
    bm_path_lineTo(path.get(), {10, 10});
    EXPECT_EQ(bm_overlapGraph_fromPath(path.get()), nullptr);
    EXPECT_EQ(bm_graphEdgeCount(), 0);
    kerneltest::addRect(path.get(), 20, 0, 30, 10, true);
    bm_overlapGraph *graph = bm_overlapGraph_fromPath(path.get());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(bm_graphContourCount(), 1);
    EXPECT_EQ(graph->first->box.xMin, 20);
}

TEST_F(KernelOverlapGraph, BackToAPathInTheKernelsListOrder)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), 0, 0, 10, 10, true);
    kerneltest::addRect(path.get(), 20, 0, 30, 10, true);
    bm_overlapGraph *graph = bm_overlapGraph_fromPath(path.get());
    ASSERT_NE(graph, nullptr);
    // The graph follows the path's list (newest first); each move-to of the way back pushes
    // its contour in front, so the order turns round.
    EXPECT_EQ(graph->first->first->s.p0.x, 20);
    bm::PathPtr back(bm_overlapGraph_toPath(graph));
    EXPECT_EQ(back->contours->first->p.x, 0);
    EXPECT_EQ(back->contours->next->first->p.x, 20);
}

TEST_F(KernelOverlapGraph, BoxesGrowToHoldTheirEdges)
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), 0, 0, 10, 10, true);
    bm_overlapGraph *graph = bm_overlapGraph_fromPath(path.get());
    bm_graphEdge *edge = graph->first->first;
    edge->s.c1 = {-5, 5};
    bm_graphEdge_updateBox(edge);
    EXPECT_EQ(edge->box.xMin, -5);
    bm_overlapGraph_updateBoxes(graph);
    EXPECT_EQ(graph->first->box.xMin, -5);
    EXPECT_EQ(graph->box.xMin, -5);
    EXPECT_EQ(graph->box.xMax, 10);
}
