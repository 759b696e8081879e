#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

namespace {

void graphFreeRing(bm_graphEdge *first)
{
    if (!first)
        return;
    bm_graphEdge *edge = first;
    do {
        bm_graphEdge *next = edge->next;
        bm_graphEdge_free(edge);
        edge = next;
    } while (edge && edge != first);
}

void graphAppendContour(bm_overlapGraph *graph, bm_graphContour *contour)
{
    if (!graph->first) {
        graph->first = contour->next = contour->prev = contour;
        return;
    }
    bm_graphContour *last = graph->first->prev;
    last->next = contour;
    contour->prev = last;
    contour->next = graph->first;
    graph->first->prev = contour;
}

bm_overlapGraph *graphMake()
{
    bm_overlapGraph_free();
    auto *graph = static_cast<bm_overlapGraph *>(bm_alloc(sizeof(bm_overlapGraph)));
    if (!graph)
        return nullptr;
    graph->box = bmk::emptyBox();
    bmk::state().graph = graph;
    return graph;
}

} // namespace

bm_graphEdge *bm_graphEdge_new()
{
    auto *edge = static_cast<bm_graphEdge *>(bm_alloc(sizeof(bm_graphEdge)));
    if (!edge)
        return nullptr;
    edge->link = edge;
    ++bmk::state().graphEdges;
    return edge;
}

void bm_graphEdge_free(bm_graphEdge *edge)
{
    if (!edge)
        return;
    bm_free(edge);
    --bmk::state().graphEdges;
}

bm_graphContour *bm_graphContour_new()
{
    auto *contour = static_cast<bm_graphContour *>(bm_alloc(sizeof(bm_graphContour)));
    if (contour)
        ++bmk::state().graphContours;
    return contour;
}

void bm_graphContour_free(bm_graphContour *contour)
{
    if (!contour)
        return;
    bm_free(contour);
    --bmk::state().graphContours;
}

void bm_graphEdge_updateBox(bm_graphEdge *edge) { edge->box = bmk::segmentBox(edge->s); }

bm_graphEdge *bm_graphEdge_ringFromContour(const bm_contour *contour)
{
    if (!contour || !contour->first || !contour->first->next)
        return nullptr;
    bm_graphEdge *first = nullptr, *last = nullptr;
    const bm_node *previous = contour->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next) {
        bm_graphEdge *edge = bm_graphEdge_new();
        if (!edge) {
            if (last)
                last->next = first;
            graphFreeRing(first);
            return nullptr;
        }
        edge->s = bmk::nodeSegment(previous, n);
        bm_graphEdge_updateBox(edge);
        if (last) {
            last->next = edge;
            edge->prev = last;
        } else {
            first = edge;
        }
        last = edge;
    }
    last->next = first;
    first->prev = last;
    return first;
}

bm_overlapGraph *bm_overlapGraph_new() { return bmk::hasError() ? nullptr : graphMake(); }

bm_overlapGraph *bm_overlapGraph_fromPath(const bm_path *path)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    bm_overlapGraph *graph = graphMake();
    if (!graph)
        return nullptr;
    graph->box = path->bounds;
    for (const bm_contour *c = path->contours; c; c = c->next) {
        bm_graphContour *contour = bm_graphContour_new();
        bm_graphEdge *ring = contour ? bm_graphEdge_ringFromContour(c) : nullptr;
        if (bmk::hasError()) {
            graphFreeRing(ring);
            bm_graphContour_free(contour);
            bm_overlapGraph_free();
            return nullptr;
        }
        if (ring && bmk::equal7(ring->s.p0, ring->prev->s.p3)) {
            contour->box = c->bounds;
            contour->first = ring;
            graphAppendContour(graph, contour);
        } else {
            graphFreeRing(ring);
            bm_graphContour_free(contour);
        }
    }
    if (!graph->first) {
        bm_overlapGraph_free();
        return nullptr;
    }
    return graph;
}

int bm_overlapGraph_free()
{
    bm_overlapGraph *&graph = bmk::state().graph;
    if (!graph)
        return 0;
    if (bm_graphContour *first = graph->first) {
        bm_graphContour *contour = first;
        do {
            bm_graphContour *next = contour->next;
            graphFreeRing(contour->first);
            bm_graphContour_free(contour);
            contour = next;
        } while (contour != first);
    }
    bm_free(graph);
    graph = nullptr;
    return 0;
}

void bm_overlapGraph_updateBoxes(bm_overlapGraph *graph)
{
    if (!graph || !graph->first)
        return;
    bm_graphContour *contour = graph->first;
    do {
        if (bm_graphEdge *first = contour->first) {
            bm_graphEdge *edge = first;
            do {
                bm_box_union(contour->box, edge->box, &contour->box);
                edge = edge->next;
            } while (edge != first);
        }
        contour = contour->next;
    } while (contour != graph->first);
    graph->box = graph->first->box;
    for (contour = graph->first->next; contour != graph->first; contour = contour->next)
        bm_box_union(graph->box, contour->box, &graph->box);
}

bm_path *bm_overlapGraph_toPath(const bm_overlapGraph *graph)
{
    if (!graph || !graph->first || bmk::hasError())
        return nullptr;
    bm::PathPtr path(bm_path_new());
    if (!path)
        return nullptr;
    const bm_graphContour *contour = graph->first;
    do {
        const bm_graphEdge *first = contour->first;
        bm_path_moveTo(path.get(), first->s.p0);
        const bm_graphEdge *edge = first;
        do {
            bm_path_curveTo(path.get(), edge->s.c1, edge->s.c2, edge->s.p3);
            edge = edge->next;
        } while (edge != first);
        contour = contour->next;
    } while (contour != graph->first && !bmk::hasError());
    return bmk::hasError() ? nullptr : path.release();
}

long bm_graphContourCount() { return bmk::state().graphContours; }

long bm_graphEdgeCount() { return bmk::state().graphEdges; }
