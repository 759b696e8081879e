#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <cmath>
#include <new>

namespace {

bm_node *newKernelNode(bm_point c1, bm_point c2, bm_point p, double width)
{
    auto *node = static_cast<bm_node *>(bm_alloc(sizeof(bm_node)));
    if (node)
        *node = {nullptr, c1, c2, p, width};
    return node;
}

void growPathBounds(bm_path *path, bm_contour *contour, const bm_node *node)
{
    bm_box_addNode(&contour->bounds, node);
    bm_box_addNode(&path->bounds, node);
}

} // namespace

bm_path *bm_path_new()
{
    bmk::State &st = bmk::state();
    if (st.error)
        return nullptr;
    bm_path *path = st.shelf.take();
    if (!path) {
        bm_setError(bm_errNoMemory);
        return nullptr;
    }
    try {
        st.live.insert(path);
    } catch (const std::bad_alloc &) {
        st.shelf.retire(path);
        bm_setError(bm_errNoMemory);
        return nullptr;
    }
    path->bounds = bmk::emptyBox();
    path->magic = bm_pathMagic;
    path->fillRule = 1;
    path->next = st.paths;
    if (st.paths)
        st.paths->prev = path;
    st.paths = path;
    return path;
}

void bm_path_free(bm_path *path)
{
    if (!path)
        return;
    bmk::State &st = bmk::state();
    if (!st.live.count(path) || path->magic != bm_pathMagic) {
        bm_setError(bm_errBadHandle);
        return;
    }
    bm_contour_freeChain(path->contours);
    if (path->prev)
        path->prev->next = path->next;
    else
        st.paths = path->next;
    if (path->next)
        path->next->prev = path->prev;
    path->magic = bm_freedMagic;
    st.live.erase(path);
    st.shelf.retire(path);
}

bool bm_path_freeAll()
{
    while (bm_path *path = bmk::state().paths)
        bm_path_free(path);
    bm_overlapGraph_free();
    bm_path_freeResolveTree();
    bm_path_freeNesting();
    bm_envelope_freeCaches();
    return bm_kernelInit();
}

void bm_path_moveTo(bm_path *path, bm_point p)
{
    if (!bmk::pathUsable(path))
        return;
    bm_contour *current = path->contours;
    if (current && current->nodeCount == 1) {
        *current->first = {nullptr, p, p, p, current->first->width};
        current->bounds = bmk::emptyBox();
        bm_box_addNode(&current->bounds, current->first);
        bm_path_updateBounds(path);
        return;
    }
    auto *contour = static_cast<bm_contour *>(bm_alloc(sizeof(bm_contour)));
    bm_node *node = contour ? newKernelNode(p, p, p, path->nodeValue) : nullptr;
    if (!node) {
        bm_free(contour);
        return;
    }
    contour->bounds = bmk::emptyBox();
    contour->first = contour->last = node;
    contour->nodeCount = 1;
    contour->next = path->contours;
    path->contours = contour;
    ++path->contourCount;
    growPathBounds(path, contour, node);
}

void bm_path_lineTo(bm_path *path, bm_point p) { bm_path_curveTo(path, p, p, p); }

void bm_path_curveTo(bm_path *path, bm_point c1, bm_point c2, bm_point p)
{
    if (!bmk::pathUsable(path))
        return;
    bm_contour *contour = path->contours;
    if (!contour) {
        bm_setError(bm_errBadHandle);
        return;
    }
    const bm_point start = contour->last->p;
    bm_segment s{start, c1, c2, p};
    bm_segment_simplify(&s);
    if (bmk::equal7(start, p) && bm_segment_isWithin(s, 10 * bm_kernelEpsilon))
        return;
    if (bm_segment_isWithin(s, bm_kernelEpsilon) && !bmk::equal7(p, contour->first->p))
        return;
    bm_node *node = newKernelNode(s.c1, s.c2, s.p3, path->nodeValue);
    if (!node)
        return;
    bm_node *previous = contour->last;
    previous->next = node;
    contour->last = node;
    ++contour->nodeCount;
    if (bm_segment_hasLoop(s))
        bm_contour_splitSegment(contour, s, node, bm_segment_minSpeedParam(s));
    for (const bm_node *added = previous->next; added; added = added->next)
        growPathBounds(path, contour, added);
}

void bm_path_closeContour(bm_path *path)
{
    if (!bmk::pathUsable(path) || !path->contours)
        return;
    bm_contour *contour = path->contours;
    if (contour->nodeCount < 2) {
        path->contours = contour->next;
        --path->contourCount;
        bm_contour_free(contour);
        bm_path_updateBounds(path);
        return;
    }
    if (!bmk::equal7(contour->last->p, contour->first->p))
        bm_path_lineTo(path, contour->first->p);
}

std::int64_t bm_path_userData(const bm_path *path) { return bmk::pathUsable(path) ? path->userData : 0; }

void bm_path_setUserData(bm_path *path, std::int64_t value)
{
    if (bmk::pathUsable(path))
        path->userData = value;
}

void bm_path_setNodeValue(bm_path *path, double value)
{
    if (bmk::pathUsable(path))
        path->nodeValue = std::fabs(value);
}

void bm_path_setFillRule(bm_path *path, bool nonZero)
{
    if (bmk::pathUsable(path))
        path->fillRule = nonZero ? 1 : 0;
}
