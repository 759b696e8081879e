#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <cmath>

namespace {

void translateBox(bm_box &box, double dx, double dy)
{
    if (box.xMin > box.xMax)
        return; // empty
    box = {box.xMin + dx, box.yMin + dy, box.xMax + dx, box.yMax + dy};
}

void translatePoint(bm_point &p, double dx, double dy)
{
    p.x += dx;
    p.y += dy;
}

bool emittedAsLine(const bm_node *previous, const bm_node *node)
{
    return bmk::equal7(node->c2, node->p) && (bmk::equal7(node->c1, node->c2) || bmk::equal7(node->c1, previous->p));
}

} // namespace

int bm_path_orientation(const bm_path *path)
{
    if (!bmk::pathUsable(path) || !path->contours)
        return 1;
    int common = -1;
    for (const bm_contour *c = path->contours; c; c = c->next) {
        const int o = bm_contour_orientation(c);
        if (o == 1 || (common >= 0 && o != common))
            return 1;
        common = o;
    }
    return common;
}

void bm_path_reverse(bm_path *path)
{
    if (!bmk::pathUsable(path))
        return;
    for (bm_contour *c = path->contours; c; c = c->next)
        bm_contour_reverse(c);
}

void bm_path_updateBounds(bm_path *path)
{
    if (!bmk::pathUsable(path))
        return;
    bm_box box = bmk::emptyBox();
    for (const bm_contour *c = path->contours; c; c = c->next)
        bm_box_union(box, c->bounds, &box);
    path->bounds = box;
}

void bm_path_translate(bm_path *path, double dx, double dy)
{
    if (!bmk::pathUsable(path))
        return;
    translateBox(path->bounds, dx, dy);
    for (bm_contour *c = path->contours; c; c = c->next) {
        translateBox(c->bounds, dx, dy);
        for (bm_node *n = c->first; n; n = n->next) {
            translatePoint(n->c1, dx, dy);
            translatePoint(n->c2, dx, dy);
            translatePoint(n->p, dx, dy);
        }
    }
}

int bm_path_countContours(const bm_path *path, int *open, int *closed)
{
    int openCount = 0, closedCount = 0;
    if (path && bmk::pathUsable(path)) {
        for (const bm_contour *c = path->contours; c; c = c->next) {
            if (c->nodeCount > 1 && bmk::equal7(c->first->p, c->last->p))
                ++closedCount;
            else
                ++openCount;
        }
    }
    if (open)
        *open = openCount;
    if (closed)
        *closed = closedCount;
    return openCount + closedCount;
}

bm_path *bm_path_clone(const bm_path *path)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    bm::PathPtr copy(bm_path_new());
    if (!copy)
        return nullptr;
    copy->nodeValue = std::fabs(path->nodeValue);
    copy->userData = path->userData;
    for (const bm_contour *c = path->contours; c; c = c->next) {
        bm_contour *contour = bmk::copyContour(c);
        if (!contour)
            return nullptr;
        bmk::appendContourChain(copy.get(), contour);
    }
    copy->bounds = path->bounds;
    return copy.release();
}

void bm_path_emit(const bm_path *path, const bm_emitCallbacks &cb)
{
    if (!bmk::pathUsable(path))
        return;
    std::int32_t group = 0;
    for (const bm_contour *c = path->contours; c; c = c->next) {
        if (c->group != group && cb.groupChange)
            cb.groupChange(cb.context);
        group = c->group;
        if (cb.moveTo)
            cb.moveTo(cb.context, c->first->p);
        for (const bm_node *previous = c->first, *n = c->first->next; n; previous = n, n = n->next) {
            if (emittedAsLine(previous, n)) {
                if (cb.lineTo)
                    cb.lineTo(cb.context, n->p);
            } else if (cb.curveTo) {
                cb.curveTo(cb.context, n->c1, n->c2, n->p);
            }
        }
        if (c->nodeCount > 1 && bmk::equal7(c->first->p, c->last->p) && cb.close)
            cb.close(cb.context);
    }
}

namespace bm::kernel {

bool contourClosed(const bm_contour *contour)
{
    return contour && contour->first && equal4(contour->first->p, contour->last->p);
}

bm_contour *copyContour(const bm_contour *contour)
{
    auto *copy = static_cast<bm_contour *>(bm_alloc(sizeof(bm_contour)));
    if (!copy)
        return nullptr;
    *copy = *contour;
    copy->next = nullptr;
    copy->first = copy->last = nullptr;
    for (const bm_node *n = contour->first; n; n = n->next) {
        auto *node = static_cast<bm_node *>(bm_alloc(sizeof(bm_node)));
        if (!node) {
            bm_contour_free(copy);
            return nullptr;
        }
        *node = *n;
        node->next = nullptr;
        if (copy->last)
            copy->last->next = node;
        else
            copy->first = node;
        copy->last = node;
    }
    return copy;
}

double contourArea(const bm_contour *contour)
{
    // Green's theorem; the integrand of a cubic is of degree five, exact with three Gauss points.
    static const double nodes[3] = {0.5 - 0.5 * std::sqrt(0.6), 0.5, 0.5 + 0.5 * std::sqrt(0.6)};
    static const double weights[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    double area = 0;
    if (!contour || !contour->first)
        return 0;
    const bm_node *previous = contour->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next) {
        const bm_segment s = nodeSegment(previous, n);
        bm_cubicForm fx, fy;
        bm_segment_coefficients(s, &fx, &fy);
        for (int i = 0; i < 3; ++i) {
            const double t = nodes[i];
            const double x = ((fx.a3 * t + fx.a2) * t + fx.a1) * t + fx.a0;
            const double y = ((fy.a3 * t + fy.a2) * t + fy.a1) * t + fy.a0;
            const double dx = (3 * fx.a3 * t + 2 * fx.a2) * t + fx.a1;
            const double dy = (3 * fy.a3 * t + 2 * fy.a2) * t + fy.a1;
            area += weights[i] * (x * dy - y * dx) / 2;
        }
    }
    const bm_point a = contour->last->p, b = contour->first->p;
    area += (a.x * b.y - b.x * a.y) / 2;
    return area;
}

void appendContourChain(bm_path *path, bm_contour *chain)
{
    bm_contour **tail = &path->contours;
    while (*tail)
        tail = &(*tail)->next;
    *tail = chain;
    for (; chain; chain = chain->next)
        ++path->contourCount;
}

} // namespace bm::kernel
