#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/OffsetInternal.h"

#include <cmath>
#include <utility>

namespace {

bool samePointExactly(bm_point a, bm_point b) { return a.x == b.x && a.y == b.y; }

double offsetVectorLength(bm_point v) { return bm_hypot(v.x, v.y); }

// Whether v lies in the closed wedge between the directions d1 and d2 (less than a half turn).
bool offsetInWedge(bm_point d1, bm_point d2, bm_point v)
{
    const double turn = bmk::crossOf(d1, d2);
    return bmk::crossOf(d1, v) * turn >= 0 && bmk::crossOf(d2, v) * -turn >= 0;
}

// Segments smaller than this are never split for offsetting: a cusp stays a cusp at every scale.
constexpr double kOffsetSplitFloor = 10 * bm_kernelEpsilon;

bool wellBehavedForOffset(const bm_segment &s)
{
    if (bm_segment_isNearlyStraight(s))
        return true;
    return bm_segment_isConvex(s) && bmk::dotOf(bmk::sub(s.c1, s.p0), bmk::sub(s.p3, s.p0)) >= 0 &&
           bmk::dotOf(bmk::sub(s.c2, s.p3), bmk::sub(s.p0, s.p3)) >= 0;
}

void subdivideContourForOffset(bm_contour *contour)
{
    bm_node *previous = contour->first;
    for (bm_node *n = previous->next; n && !bmk::hasError(); previous = n, n = n->next) {
        for (;;) {
            const bool line = bmk::equal7(n->c1, n->p) && bmk::equal7(n->c2, n->p);
            const bm_segment stored = bmk::nodeSegment(previous, n);
            const bm_segment examined = line ? bm_segment{previous->p, previous->p, n->p, n->p} : stored;
            if (wellBehavedForOffset(examined) || bm_segment_isWithin(stored, kOffsetSplitFloor))
                break;
            const std::int32_t before = contour->nodeCount;
            bm_contour_splitSegment(contour, stored, n, 0.5);
            if (contour->nodeCount == before || bmk::hasError())
                break;
        }
    }
}

} // namespace

void bm_segment_offsetSimple(double a, double b, const bm_segment &s, bm_segment *piece)
{
    const bool zeroStart = samePointExactly(s.c1, s.p0);
    const bool zeroEnd = samePointExactly(s.c2, s.p3);
    bm_point start = bmk::sub(zeroStart ? s.c2 : s.c1, s.p0);
    if (start.x == 0 && start.y == 0)
        start = bmk::sub(s.p3, s.p0);
    bm_point end = bmk::sub(s.p3, zeroEnd ? s.c1 : s.c2);
    if (end.x == 0 && end.y == 0)
        end = bmk::sub(s.p3, s.p0);
    const bm_point p0 = bm_movePoint({-start.y, start.x}, a, s.p0);
    const bm_point p3 = bm_movePoint({-end.y, end.x}, b, s.p3);
    const bm_point oldChord = bmk::sub(s.p3, s.p0);
    const bm_point newChord = bmk::sub(p3, p0);
    const double oldLength = offsetVectorLength(oldChord);
    // A closed loop segment has no chord to compare with: its handles keep their length.
    double k = 1;
    if (oldLength > 0) {
        if (bmk::dotOf(newChord, oldChord) <= 0) {
            const bm_point turned = bmk::scale(end, -1);
            end = bmk::scale(start, -1);
            start = turned;
        }
        k = offsetVectorLength(newChord) / oldLength;
    }
    piece->p0 = p0;
    piece->p3 = p3;
    piece->c1 = zeroStart ? p0 : bmk::add(p0, bmk::scale(start, k));
    piece->c2 = zeroEnd ? p3 : bmk::sub(p3, bmk::scale(end, k));
}

bool bm_segment_offset(const bm_segment &s, double a, double b, bm_segment *piece)
{
    if (bm_segment_isNearlyStraight(s) || a != b) {
        bm_segment_offsetSimple(a, b, s, piece);
        return false;
    }
    const bm_point t0 = bmk::sub(samePointExactly(s.c1, s.p0) ? s.c2 : s.c1, s.p0);
    const bm_point t1 = bmk::sub(s.p3, samePointExactly(s.c2, s.p3) ? s.c1 : s.c2);
    const double w = bmk::crossOf(t0, t1);
    const double l0 = offsetVectorLength(t0), l1 = offsetVectorLength(t1);
    const bm_point derivative = bmk::scale(bmk::sub(bmk::add(s.p3, s.c2), bmk::add(s.c1, s.p0)), 0.75);
    const double g = offsetVectorLength(derivative);
    const bool parallelEnds =
        std::fabs(w) <= (std::fabs(t0.x) + std::fabs(t0.y) + std::fabs(t1.x) + std::fabs(t1.y)) / 1000;
    if (parallelEnds || l0 == 0 || l1 == 0 || g == 0) {
        bm_segment_offsetSimple(a, a, s, piece);
        return true;
    }
    const bm_point p0 = bmk::add(s.p0, bmk::scale({-t0.y, t0.x}, a / l0));
    const bm_point p3 = bmk::add(s.p3, bmk::scale({-t1.y, t1.x}, a / l1));
    // The fitted piece passes through the offset of the source's midpoint.
    const bm_point target = bmk::add(bmk::pointAt(s, 0.5), bmk::scale({-derivative.y, derivative.x}, a / g));
    const bm_point e = bmk::scale(bmk::sub(target, bmk::scale(bmk::add(p0, p3), 0.5)), 8.0 / 3);
    const double left = (-t1.y * e.x + t1.x * e.y) / -w;
    const double right = (t0.x * e.y - t0.y * e.x) / -w;
    const bool balanced = !(left > 1.05 && right < 0.95) && !(left < 0.95 && right > 1.05);
    if (left >= 0 && right >= 0 && balanced) {
        *piece = {p0, bmk::add(p0, bmk::scale(t0, left)), bmk::sub(p3, bmk::scale(t1, right)), p3};
        if (bm_segment_isConvex(*piece))
            return false;
    }
    bm_segment_offsetSimple(a, a, s, piece);
    return true;
}

bool bm_segment_isNearlyStraight(const bm_segment &segment)
{
    bm_segment s = segment;
    bm_point *points[4] = {&s.p0, &s.c1, &s.c2, &s.p3};
    if (std::fabs(s.p3.y - s.p0.y) < std::fabs(s.p3.x - s.p0.x))
        for (bm_point *p : points)
            std::swap(p->x, p->y);
    if (s.p0.y > s.p3.y)
        for (bm_point *p : points)
            *p = bmk::scale(*p, -1);
    if (!(s.p0.y <= s.c1.y && s.c1.y <= s.c2.y && s.c2.y <= s.p3.y))
        return false;
    const bm_point shift{(s.p3.y - s.p0.y) / 8, 0};
    const bm_point fromStart = bmk::sub(s.p3, s.p0);
    const bm_point fromEnd = bmk::sub(s.p0, s.p3);
    return offsetInWedge(bmk::sub(fromStart, shift), bmk::add(fromStart, shift), bmk::sub(s.c1, s.p0)) &&
           offsetInWedge(bmk::sub(fromEnd, shift), bmk::add(fromEnd, shift), bmk::sub(s.c2, s.p3));
}

bool bm_segment_isConvex(const bm_segment &s)
{
    const int signs[4] = {
        bmk::crossSignOf(bmk::sub(s.p3, s.p0), bmk::sub(s.c1, s.p0)),
        bmk::crossSignOf(bmk::sub(s.p0, s.c1), bmk::sub(s.c2, s.c1)),
        bmk::crossSignOf(bmk::sub(s.c1, s.c2), bmk::sub(s.p3, s.c2)),
        bmk::crossSignOf(bmk::sub(s.c2, s.p3), bmk::sub(s.p0, s.p3)),
    };
    bool positive = false, negative = false;
    for (int sign : signs) {
        positive = positive || sign > 0;
        negative = negative || sign < 0;
    }
    return !(positive && negative);
}

void bm_path_subdivideForOffset(bm_path *path)
{
    if (!bmk::pathUsable(path))
        return;
    for (bm_contour *c = path->contours; c && !bmk::hasError(); c = c->next)
        if (c->nodeCount > 1)
            subdivideContourForOffset(c);
}
