#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/OffsetInternal.h"

#include <algorithm>
#include <cmath>

namespace {

// Differences below this on an axis make a line axis-parallel.
constexpr double kJoinAxisParallel = bm_kernelEpsilon / 100;
// Handle factor of the round join.
constexpr double kRoundJoinHandle = 0.139;

bm_point joinEndTangent(const bm_segment &s)
{
    for (bm_point q : {s.c2, s.c1, s.p0})
        if (!bmk::equal4(q, s.p3))
            return bmk::sub(s.p3, q);
    return {0, 0};
}

bm_point joinStartTangent(const bm_segment &s)
{
    for (bm_point q : {s.c1, s.c2, s.p3})
        if (!bmk::equal4(q, s.p0))
            return bmk::sub(q, s.p0);
    return {0, 0};
}

int joinTurn(const bm_segment &a, const bm_segment &b) { return bmk::crossSignOf(joinEndTangent(a), joinStartTangent(b)); }

// Cuts both pieces back to a crossing where they overlap instead of meeting.
void trimJoinCrossing(bm_segment *a, bm_segment *b, bool inner, int orientation)
{
    bm_segment a1, a2, b1, b2;
    if (!bm_segment_intersect(*a, *b, &a1, &a2, &b1, &b2))
        return;
    if (!inner) {
        const int wanted = orientation == 2 ? 1 : (orientation == 0 ? -1 : 0);
        if (wanted == 0 || joinTurn(a1, b2) != wanted)
            return;
    }
    *a = a1;
    *b = b2;
}

void moveJoinEnd(bm_segment *a, bm_point to)
{
    if (bmk::equal4(a->c1, a->p3))
        a->c1 = to;
    if (bmk::equal4(a->c2, a->p3))
        a->c2 = to;
    a->p3 = to;
}

void moveJoinStart(bm_segment *b, bm_point to)
{
    if (bmk::equal4(b->c2, b->p0))
        b->c2 = to;
    if (bmk::equal4(b->c1, b->p0))
        b->c1 = to;
    b->p0 = to;
}

// Ends closer than the tolerance meet without a join segment; false when they are apart.
bool meetJoinEnds(bm_segment *a, bm_segment *b, double tolerance, bool *merged)
{
    if (!bmk::within(a->p3, b->p0, tolerance))
        return false;
    if (bmk::within(a->p3, a->p0, tolerance)) {
        *merged = true;
        const bm_point shift = bmk::sub(a->p0, b->p0);
        b->p0 = a->p0;
        b->c1 = bmk::add(b->c1, shift);
        return true;
    }
    const bm_point middle = bmk::lerp(a->p3, b->p0, 0.5);
    a->c2 = bmk::add(a->c2, bmk::sub(middle, a->p3));
    b->c1 = bmk::add(b->c1, bmk::sub(middle, b->p0));
    a->p3 = b->p0 = middle;
    return true;
}

bm_segment roundJoin(const bm_segment &a, const bm_segment &b, double x)
{
    const double span = std::fabs(2 * x);
    const double gap = bm_hypot(a.p3.x - b.p0.x, a.p3.y - b.p0.y);
    const double r = (gap > span + bm_kernelEpsilon || span == 0) ? 1 : std::min(1.0, gap / span);
    const double handle = kRoundJoinHandle * (4 * r * r + r) * std::min(gap, span);
    const bm_point c1 = bm_movePoint(joinEndTangent(a), handle, a.p3);
    const bm_point c2 = bm_movePoint(bmk::scale(joinStartTangent(b), -1), handle, b.p0);
    return {a.p3, c1, c2, b.p0};
}

// The miter corner; false when the tangent lines do not meet close enough to the source vertex.
bool miterJoin(bm_segment *a, bm_segment *b, bm_offsetJoin *join, double x, double miterLimit, bool *miterPoint,
               bm_point vertex)
{
    const bm_point ta = joinEndTangent(*a), tb = joinStartTangent(*b);
    bm_point g;
    if (!bm_lineIntersection(bmk::sub(a->p3, ta), a->p3, b->p0, bmk::add(b->p0, tb), &g))
        return false;
    if (!(bm_hypot(g.x - vertex.x, g.y - vertex.y) < std::fabs(x) * miterLimit))
        return false;
    if (!*miterPoint) {
        moveJoinEnd(a, g);
        moveJoinStart(b, g);
        return true;
    }
    // Only ends without a handle move: curves keep their shape and meet the corner by lines.
    if (bmk::equal4(a->c2, a->p3))
        moveJoinEnd(a, g);
    if (bmk::equal4(b->c1, b->p0))
        moveJoinStart(b, g);
    join->s = {a->p3, a->p3, g, g};
    join->miter = g;
    return true;
}

} // namespace

bool bm_lineIntersection(bm_point a0, bm_point a1, bm_point b0, bm_point b1, bm_point *out)
{
    const double adx = a1.x - a0.x, ady = a1.y - a0.y, bdx = b1.x - b0.x, bdy = b1.y - b0.y;
    const bool aVertical = std::fabs(adx) < kJoinAxisParallel, bVertical = std::fabs(bdx) < kJoinAxisParallel;
    const bool aLevel = std::fabs(ady) < kJoinAxisParallel, bLevel = std::fabs(bdy) < kJoinAxisParallel;
    bm_point p;
    if (aVertical || bVertical) {
        if (aVertical && bVertical)
            return false;
        p.x = aVertical ? a0.x : b0.x;
        p.y = aVertical ? b0.y + (p.x - b0.x) * bdy / bdx : a0.y + (p.x - a0.x) * ady / adx;
    } else if (aLevel || bLevel) {
        if (aLevel && bLevel)
            return false;
        p.y = aLevel ? a0.y : b0.y;
        p.x = aLevel ? b0.x + (p.y - b0.y) * bdx / bdy : a0.x + (p.y - a0.y) * adx / ady;
    } else {
        const double ma = ady / adx, mb = bdy / bdx;
        if (ma == mb)
            return false;
        p.x = (b0.y - a0.y + ma * a0.x - mb * b0.x) / (ma - mb);
        p.y = a0.y + ma * (p.x - a0.x);
    }
    if (!(std::fabs(p.x) <= bm_emptyBound && std::fabs(p.y) <= bm_emptyBound))
        return false;
    *out = p;
    return true;
}

bool bm_offset_join(bm_segment *a, bm_segment *b, bm_offsetJoin *join, double x, int joinType, double miterLimit,
                    bool trimCrossings, int orientation, double tolerance, bool *merged, bool *miterPoint,
                    bm_point vertex)
{
    const bool linesToMiter = *miterPoint;
    *merged = false;
    *miterPoint = false;
    const int turn = joinTurn(*a, *b);
    const bool inner = (turn == 1 && x < 0) || (turn == -1 && x > 0);
    if (trimCrossings)
        trimJoinCrossing(a, b, inner, orientation);
    if (meetJoinEnds(a, b, tolerance, merged))
        return false;
    if (bmk::within(a->p3, a->p0, tolerance)) {
        *merged = true;
    } else if (!inner && joinType == 1) {
        join->s = roundJoin(*a, *b, x);
        return true;
    } else if (!inner && joinType == 2) {
        bool toPoint = linesToMiter;
        if (miterJoin(a, b, join, x, miterLimit, &toPoint, vertex)) {
            *miterPoint = toPoint;
            return toPoint;
        }
    }
    join->s = {a->p3, a->p3, b->p0, b->p0};
    return true;
}
