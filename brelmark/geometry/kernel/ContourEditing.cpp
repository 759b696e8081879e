#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

namespace {

bool storedAsLine(const bm_node *node) { return bmk::equal4(node->c1, node->c2) && bmk::equal4(node->c2, node->p); }

const bm_node *nodeBefore(const bm_contour *contour, const bm_node *node)
{
    const bm_node *previous = nullptr;
    for (const bm_node *n = contour->first; n && n != node; n = n->next)
        previous = n;
    return previous;
}

// Adds copies of every contour of the source, each rebuilt from its start and one curve per node.
void joinCopyContours(bm_path *target, const bm_path *source)
{
    for (const bm_contour *c = source->contours; c && !bmk::hasError(); c = c->next) {
        bm_path_moveTo(target, c->first->p);
        for (const bm_node *n = c->first->next; n; n = n->next)
            bm_path_curveTo(target, n->c1, n->c2, n->p);
    }
}

bool joinOperandEmpty(const bm_path *path) { return !path || !path->contours; }

} // namespace

void bm_contour_reverse(bm_contour *contour)
{
    if (!contour || !contour->first)
        return;
    bm_node *previous = nullptr;
    bm_node *node = contour->first;
    while (node) {
        bm_node *next = node->next;
        // The segment that ended at `next` now ends at `node`.
        if (!next)
            node->c1 = node->c2 = node->p;
        else if (storedAsLine(next))
            node->c1 = node->c2 = node->p;
        else {
            node->c1 = next->c2;
            node->c2 = next->c1;
        }
        node->next = previous;
        previous = node;
        node = next;
    }
    contour->last = contour->first;
    contour->first = previous;
}

void bm_contour_splitSegment(bm_contour *contour, const bm_segment &s, bm_node *node, double t)
{
    if (!(t > bmk::kEndParam && t < 1 - bmk::kEndParam))
        return;
    bm_segment left, right;
    bm_segment_split(t, s, &left, &right);
    bm_contour_insertSplit(contour, node, left, right, t);
}

void bm_contour_insertSplit(bm_contour *contour, bm_node *node, const bm_segment &left, const bm_segment &right,
                            double t)
{
    if (bmk::hasError())
        return;
    auto *added = static_cast<bm_node *>(bm_alloc(sizeof(bm_node)));
    if (!added)
        return;
    *added = {node->next, right.c1, right.c2, right.p3, node->width};
    if (node->width != 0) {
        const bm_node *previous = nodeBefore(contour, node);
        const double before = previous ? previous->width : node->width;
        node->width = before == 0 ? 0 : (1 - t) * before + t * node->width;
    }
    node->c1 = left.c1;
    node->c2 = left.c2;
    node->p = left.p3;
    node->next = added;
    if (contour->last == node)
        contour->last = added;
    ++contour->nodeCount;
}

void bm_path_appendContour(bm_path *path, const bm_contour *contour)
{
    if (!bmk::pathUsable(path) || !contour || !contour->first)
        return;
    const double saved = path->nodeValue;
    for (const bm_node *n = contour->first; n && !bmk::hasError(); n = n->next) {
        bm_path_setNodeValue(path, n->width);
        if (n == contour->first)
            bm_path_moveTo(path, n->p);
        else
            bm_path_curveTo(path, n->c1, n->c2, n->p);
    }
    path->nodeValue = saved;
}

void bm_path_unlinkContour(bm_path *path, bm_contour *contour)
{
    if (!bmk::pathUsable(path))
        return;
    for (bm_contour **link = &path->contours; *link; link = &(*link)->next) {
        if (*link == contour) {
            *link = contour->next;
            contour->next = nullptr;
            --path->contourCount;
            return;
        }
    }
}

void bm_contour_free(bm_contour *contour)
{
    if (contour)
        bmk::releaseContour(contour);
}

void bm_contour_freeChain(bm_contour *contour)
{
    while (contour) {
        bm_contour *next = contour->next;
        bmk::releaseContour(contour);
        contour = next;
    }
}

bm_path *bm_path_join(const bm_path *a, const bm_path *b)
{
    if (bmk::hasError() || (a && !bm_path_check(a)) || (b && !bm_path_check(b)))
        return nullptr;
    if (joinOperandEmpty(a) && joinOperandEmpty(b))
        return nullptr;
    bm::PathPtr joined(bm_path_new());
    if (!joined)
        return nullptr;
    if (a)
        joinCopyContours(joined.get(), a);
    if (b)
        joinCopyContours(joined.get(), b);
    return bmk::hasError() ? nullptr : joined.release();
}

void bm_path_fixOrientation(bm_path *path)
{
    if (!bmk::pathUsable(path))
        return;
    bm_contour **link = &path->contours;
    while (bm_contour *c = *link) {
        const int orientation = bm_contour_orientation(c);
        if (orientation == 1) {
            *link = c->next;
            --path->contourCount;
            bm_contour_free(c);
            continue;
        }
        if (orientation == 0)
            bm_contour_reverse(c);
        link = &c->next;
    }
}
