#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/OffsetInternal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCapSquare = 1;
constexpr int kCapRound = 2;
// A cubic half-circle of radius r has handles 4/3 r long.
constexpr double kRoundCapHandle = 4.0 / 3;

const bm_node *strokeNodeBefore(const bm_contour *contour, const bm_node *node)
{
    const bm_node *previous = contour->first;
    while (previous->next && previous->next != node)
        previous = previous->next;
    return previous;
}

// Direction of travel at the end of the contour.
bm_point strokeEndDirection(const bm_contour *contour)
{
    const bm_node *last = contour->last;
    for (bm_point q : {last->c2, last->c1})
        if (!bmk::equal4(last->p, q))
            return bmk::sub(last->p, q);
    return bmk::sub(last->p, strokeNodeBefore(contour, last)->p);
}

// Direction pointing backwards out of the start of the contour.
bm_point strokeStartDirection(const bm_contour *contour)
{
    const bm_node *first = contour->first, *second = first->next;
    for (bm_point q : {second->c1, second->c2})
        if (!bmk::equal4(first->p, q))
            return bmk::sub(first->p, q);
    return bmk::sub(first->p, second->p);
}

double strokeCapLength(const bm_node *node, double x, int cap)
{
    const double length = node->width != 0 ? node->width / 2 : x;
    return cap == kCapRound ? length * kRoundCapHandle : length;
}

// Closes the +x side (the out's current contour) with the end cap, the reversed -x side and
// the start cap.
void joinStrokeSides(const bm_contour *contour, bm_path *out, const bm_contour *back, double x, int cap)
{
    const bm_point plusStart = out->contours->first->p;
    const bm_point endDirection = strokeEndDirection(contour);
    const double endLength = strokeCapLength(contour->last, x, cap);
    const bm_point p1 = bm_movePoint(endDirection, endLength, out->contours->last->p);
    const bm_point p2 = bm_movePoint(endDirection, endLength, back->first->p);
    if (cap == kCapSquare) {
        bm_path_lineTo(out, p1);
        bm_path_lineTo(out, p2);
    }
    if (cap == kCapRound)
        bm_path_curveTo(out, p1, p2, back->first->p);
    else
        bm_path_lineTo(out, back->first->p);
    for (const bm_node *n = back->first->next; n; n = n->next)
        bm_path_curveTo(out, n->c1, n->c2, n->p);
    const bm_point startDirection = strokeStartDirection(contour);
    const double startLength = strokeCapLength(contour->first, x, cap);
    const bm_point q1 = bm_movePoint(startDirection, startLength, back->last->p);
    const bm_point q2 = bm_movePoint(startDirection, startLength, plusStart);
    if (cap == kCapRound) {
        bm_path_curveTo(out, q1, q2, plusStart);
    } else if (cap == kCapSquare) {
        bm_path_lineTo(out, q1);
        bm_path_lineTo(out, q2);
    }
    bm_path_closeContour(out);
}

// Moves every contour of from into out, each right after out's current contour.
void insertAfterCurrent(bm_path *out, bm_path *from)
{
    while (bm_contour *c = from->contours) {
        from->contours = c->next;
        --from->contourCount;
        c->next = out->contours->next;
        out->contours->next = c;
        ++out->contourCount;
    }
    bm_path_updateBounds(out);
    bm_path_updateBounds(from);
}

} // namespace

void bm_contour_stroke(bm_contour *contour, bm_path *out, double x, int join, double miterLimit, bool cleanLoops,
                       int cap)
{
    if (!(x > 0) || !contour || contour->nodeCount < 2 || bmk::hasError())
        return;
    const bool closed = bmk::contourClosed(contour);
    const int orientation = closed ? bm_contour_orientation(contour) : 2;
    if (!bm_contour_offset(contour, out, x, join, miterLimit, true, orientation, true))
        return;
    bm::PathPtr other(bm_path_new());
    if (!other)
        return;
    const bool otherSide = bm_contour_offset(contour, other.get(), -x, join, miterLimit, true, orientation, true);
    if (closed) {
        bm_path_closeContour(out);
        if (otherSide) {
            bm_path_closeContour(other.get());
            if (cleanLoops)
                bm_path_cleanOffsetContour(other.get(), orientation, -2 * x, contour);
            bm_path_reverse(other.get());
            insertAfterCurrent(out, other.get());
        }
    } else if (otherSide) {
        bm_path_reverse(other.get());
        joinStrokeSides(contour, out, other->contours, x, cap);
    } else {
        bm_path_closeContour(out);
    }
    if (cleanLoops && !bmk::hasError())
        bm_path_cleanOffsetContour(out, orientation, 2 * x, contour);
}

bm_path *bm_path_stroke(const bm_path *path, double width, int join, double miterLimit, int cap)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    // Offsetting splits curves of the source: the work runs on a copy.
    bm::PathPtr source(bm_path_clone(path));
    bm::PathPtr result(source ? bm_path_new() : nullptr);
    if (!result)
        return nullptr;
    const double limit = std::clamp(miterLimit, 1.0, 10.0);
    for (bm_contour *c = source->contours; c && !bmk::hasError() && !bm_checkCancel(); c = c->next)
        bm_contour_stroke(c, result.get(), std::fabs(width) / 2, join, limit, true, cap);
    return result.release();
}
