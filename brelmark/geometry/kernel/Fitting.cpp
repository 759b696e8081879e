#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

// The refit answers no path, so callers keep what they had.
bm_path *bm_path_fitContours(const bm_path *path, double, double, int, bool, bool, bool)
{
    bm::kernel::pathUsable(path);
    return nullptr;
}

// No points are fitted: the path stays as it is.
void bm_path_fitPoints(bm_path *path, const bm_point *, int, double, bool) { bm::kernel::pathUsable(path); }

namespace {

// Joins the two segments of a three-node contour into one from the first handle to the end.
void fittingJoinPair(bm_contour *contour)
{
    bm_node *second = contour->first->next;
    bm_node *third = second->next;
    second->c2 = third->c2;
    second->p = third->p;
    second->next = nullptr;
    contour->last = second;
    contour->nodeCount = 2;
    bm_free(third);
    contour->bounds = bm::kernel::emptyBox();
    for (const bm_node *node = contour->first; node; node = node->next)
        bm_box_addNode(&contour->bounds, node);
}

} // namespace

void bm_path_mergeSegmentPairs(bm_path *path)
{
    if (!bm::kernel::pathUsable(path))
        return;
    for (bm_contour *contour = path->contours; contour; contour = contour->next)
        if (contour->nodeCount == 3)
            fittingJoinPair(contour);
    bm_path_updateBounds(path);
}

// No run is fitted within a tolerance.
bool bm_fitNodeRun(const bm_node *, int, double, int, bm_segment *) { return false; }
