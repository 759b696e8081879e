#include "brelmark/geometry/kernel/KernelPoints.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

double pieceCoordMin(const bm_segment &s, double bm_point::*axis)
{
    return std::min(std::min(s.p0.*axis, s.c1.*axis), std::min(s.c2.*axis, s.p3.*axis));
}

double pieceCoordMax(const bm_segment &s, double bm_point::*axis)
{
    return std::max(std::max(s.p0.*axis, s.c1.*axis), std::max(s.c2.*axis, s.p3.*axis));
}

// The point lies on the whole segment (its ends excluded).
bool onWholeSegment(const bm_segment &s, bm_point p)
{
    bm_segmentPiece piece{s, 0, 1};
    return bm_segment_pointOn(&piece, p, 0);
}

double absSum(bm_point a, bm_point b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

// A point near P on the part of s at P, whichever end of s lies there.
bool junctionProbe(const bm_segment &s, bm_point p, double distance, bm_point *out)
{
    if (bmk::equal4(s.p0, p)) {
        *out = bm_segment_pointBeforeEnd(bmk::reversedSegment(s), distance);
        return true;
    }
    if (bmk::equal4(s.p3, p)) {
        *out = bm_segment_pointBeforeEnd(s, distance);
        return true;
    }
    return false;
}

} // namespace

bool bm_segment_pointOn(bm_segmentPiece *piece, bm_point point, int depth)
{
    const bm_segment &s = piece->s;
    if (depth == 0 && (bmk::near3(point, s.p0) || bmk::near3(point, s.p3)))
        return false;
    const double eps = bm_kernelEpsilon;
    if (pieceCoordMin(s, &bm_point::x) > point.x + eps / 4 || point.x - eps / 2 > pieceCoordMax(s, &bm_point::x))
        return false;
    if (pieceCoordMin(s, &bm_point::y) > point.y + eps / 4 || point.y - eps / 2 > pieceCoordMax(s, &bm_point::y))
        return false;
    if (depth > 20)
        return true;
    const double middle = (piece->t0 + piece->t1) / 2;
    bm_segmentPiece halves[2];
    bm_segment_split(0.5, s, &halves[0].s, &halves[1].s);
    halves[0].t0 = piece->t0;
    halves[0].t1 = middle;
    halves[1].t0 = middle;
    halves[1].t1 = piece->t1;
    for (bm_segmentPiece &half : halves) {
        if (bm_segment_pointOn(&half, point, depth + 1)) {
            *piece = half;
            return true;
        }
    }
    return false;
}

bool bm_segment_coincide(const bm_segment &a, const bm_segment &b)
{
    const double tolerance = 10 * bm_kernelEpsilon;
    if (bmk::equal4(a.p0, b.p0) && bmk::equal4(a.p3, b.p3)) {
        if (absSum(a.c1, b.c1) + absSum(a.c2, b.c2) < tolerance)
            return true;
    } else if (bmk::equal4(a.p0, b.p3) && bmk::equal4(a.p3, b.p0)) {
        if (absSum(a.c1, b.c2) + absSum(a.c2, b.c1) < tolerance)
            return true;
    } else {
        return false;
    }
    if (onWholeSegment(b, bmk::pointAt(a, 0.5)) && onWholeSegment(b, bmk::pointAt(a, 0.25)))
        return true;
    return onWholeSegment(a, bmk::pointAt(b, 0.5)) && onWholeSegment(a, bmk::pointAt(b, 0.25));
}

bool bm_segment_touchOnlyAtEnd(const bm_segment &a, const bm_segment &b)
{
    bm_point p;
    if (bmk::equal4(a.p0, b.p0) || bmk::equal4(a.p0, b.p3))
        p = a.p0;
    else if (bmk::equal4(a.p3, b.p0) || bmk::equal4(a.p3, b.p3))
        p = a.p3;
    else
        return false;
    if (!bm_segment_handlesForward(a) || !bm_segment_handlesForward(b))
        return false;
    return !bm_segment_entersCorner(a, b, p) && !bm_segment_entersCorner(b, a, p);
}

bool bm_segment_entersCorner(const bm_segment &s, const bm_segment &o, bm_point p)
{
    const bm_point f = bmk::equal4(p, s.p0) ? s.p3 : s.p0;
    if (onWholeSegment(o, f))
        return true;
    const bm_point l0 = bmk::equal4(s.c1, p) ? f : s.c1;
    const bm_point k = bmk::equal4(s.c2, p) ? f : s.c2;
    const bm_point toF = bmk::sub(f, p), toL = bmk::sub(l0, p), toK = bmk::sub(k, p);
    const int s1 = bmk::crossSignOf(toF, toL);
    const int s2 = bmk::crossSignOf(toF, toK);
    // The corner of s at P runs clockwise from a to l.
    bm_point a = f, l = l0;
    if (s1 == 0 && s2 == 0)
        return false;
    if (s1 == 0) {
        if (s2 == -1) {
            a = k;
        } else {
            a = l0;
            l = k;
        }
    } else if (s1 == s2) {
        const int s3 = bmk::crossSignOf(toL, toK);
        if (s1 == 1) {
            if (s3 == 1)
                l = k;
        } else {
            l = f;
            a = s3 == -1 ? k : l0;
        }
    } else if (s1 == 1) {
        a = k;
    } else {
        a = l0;
        l = k;
    }
    const bm_point toA = bmk::sub(a, p), toLimit = bmk::sub(l, p);
    if (bmk::crossSignOf(toA, toLimit) != 1)
        return true;
    for (bm_point q : {o.p0, o.p3, o.c2, o.c1}) {
        const bm_point toQ = bmk::sub(q, p);
        if (bmk::crossSignOf(toLimit, toQ) == -1 && bmk::crossSignOf(toA, toQ) == 1)
            return true;
    }
    return false;
}

void bm_junctionSide(const bm_segment &s1, const bm_segment &s2, const bm_segment &s3, bool *flag)
{
    const bm_point p = s1.p3;
    if (!bmk::equal4(s3.p0, p) && !bmk::equal4(s3.p3, p))
        return;
    const double m = std::min({bm_segment_lengthEstimate(s1), bm_segment_lengthEstimate(s2),
                               bm_segment_lengthEstimate(s3)});
    const bool alongFirst = bm_segment_coincide(s3, s1);
    const bool alongSecond = bm_segment_coincide(s3, s2);
    double distance = std::max(m / 5, 4 * bm_kernelEpsilon);
    int turn = 0, side1 = 0, side2 = 0;
    // A collinear probe decides nothing; look again further away.
    for (int round = 0; round < 4; ++round, distance *= 2) {
        const bm_point a = bm_segment_pointBeforeEnd(s1, distance);
        const bm_point b = bm_segment_pointBeforeEnd(bmk::reversedSegment(s2), distance);
        bm_point c;
        junctionProbe(s3, p, distance, &c);
        const bm_point in = bmk::sub(p, a), out = bmk::sub(b, p), third = bmk::sub(c, p);
        turn = bmk::crossSignOf(in, out);
        side1 = alongFirst ? 0 : bmk::crossSignOf(in, third);
        side2 = alongSecond ? 0 : bmk::crossSignOf(out, third);
        if (turn != 0 && (alongFirst || side1 != 0) && (alongSecond || side2 != 0))
            break;
    }
    if ((turn == 1 && side1 == 1 && side2 == 1) || (turn != 1 && (side1 == 1 || side2 == 1)))
        *flag = true;
}

int bm_chooseBranch(int n, const bm_segment &s, const bm_segment *candidates, int mode)
{
    if (n == 1)
        return 0;
    if (n < 1)
        return -1;
    const bm_point p = s.p3;
    double m = bm_segment_lengthEstimate(s);
    for (int j = 0; j < n; ++j)
        m = std::min(m, bm_segment_lengthEstimate(candidates[j]));
    double step = std::max(m / 10, 4 * bm_kernelEpsilon);
    int chosen = -1, chosenRank = 0;
    bm_point chosenPoint = p;
    for (int round = 1; round <= 8; ++round) {
        step *= 2;
        const bm_point toA = bmk::sub(bm_segment_pointBeforeEnd(s, step), p);
        bool undecided = false;
        for (int j = 0; j < n; ++j) {
            const bm_point toB = bmk::sub(bm_segment_pointBeforeEnd(candidates[j], step), p);
            const int w = bmk::crossSignOf(toA, toB);
            const bool ahead = bmk::dotOf(toA, toB) > 0;
            if (w == 0 && ahead) {
                if (round == 8 && mode == 1)
                    return j;
                undecided = true;
                continue;
            }
            const int rank = ahead ? 2 * w : w;
            bool take = chosen < 0 || j == chosen;
            if (!take) {
                if (rank != chosenRank) {
                    take = mode == 0 ? rank < chosenRank : rank > chosenRank;
                } else {
                    const int beta = bmk::crossSignOf(bmk::sub(chosenPoint, p), toB);
                    if (beta == 0)
                        undecided = true;
                    take = mode == 0 ? beta > 0 : beta <= 0;
                }
            }
            if (take) {
                chosen = j;
                chosenRank = rank;
                chosenPoint = bmk::add(p, toB);
            }
        }
        if (!undecided)
            break;
    }
    return chosen;
}
