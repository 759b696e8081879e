#include "brelmark/geometry/kernel/KernelPoints.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int kSearchBudget = 4096; // calls of one subdivision search; near-parallel curves stop here
constexpr int kSearchMaxDepth = 60;
constexpr double kNewtonGap = bm_kernelEpsilon / 10; // a solution's two points are this close
// Collinear points come out a rounding error to one side of each other's line; a larger slack
// would keep nearly coincident curves from being told apart.
constexpr double kFatLineSlack = 1e-9;

double formValue(const bm_cubicForm &f, double t) { return ((f.a3 * t + f.a2) * t + f.a1) * t + f.a0; }
double formSlope(const bm_quadForm &f, double t) { return (f.d2 * t + f.d1) * t + f.d0; }

struct IntersectSearch {
    int flags = 0; // ends that meet: 1 a0-b0, 2 a0-b3, 4 a3-b0, 8 a3-b3
    int budget = kSearchBudget;
};

bool chordSpansEpsilon(const bm_segment &s)
{
    return std::fabs(s.p3.x - s.p0.x) >= bm_kernelEpsilon || std::fabs(s.p3.y - s.p0.y) >= bm_kernelEpsilon;
}

void halvePiece(const bm_segmentPiece &piece, bm_segmentPiece *first, bm_segmentPiece *second)
{
    const double middle = (piece.t0 + piece.t1) / 2;
    bm_segment_split(0.5, piece.s, &first->s, &second->s);
    first->t0 = piece.t0;
    first->t1 = middle;
    second->t0 = middle;
    second->t1 = piece.t1;
}

// The curve a lies within the band of its control points around its chord line; b, within the
// hull of its own, cannot meet a when all its control points lie beyond that band on one side.
bool fatLineSeparates(const bm_segment &a, const bm_segment &b)
{
    const bm_point d = bmk::sub(a.p3, a.p0);
    const double length = bm_hypot(d.x, d.y);
    if (!(length > 0))
        return false;
    const auto distance = [&](bm_point p) { return bmk::crossOf(d, bmk::sub(p, a.p0)) / length; };
    const double d1 = distance(a.c1), d2 = distance(a.c2);
    const double low = std::min(0.0, std::min(d1, d2)) - kFatLineSlack;
    const double high = std::max(0.0, std::max(d1, d2)) + kFatLineSlack;
    const double b0 = distance(b.p0), b1 = distance(b.c1), b2 = distance(b.c2), b3 = distance(b.p3);
    return (b0 > high && b1 > high && b2 > high && b3 > high) || (b0 < low && b1 < low && b2 < low && b3 < low);
}

// Chords that touch or straddle each other's line.
bool chordsMeet(const bm_segment &a, const bm_segment &b)
{
    const bm_point da = bmk::sub(a.p3, a.p0);
    const int s1 = bmk::crossSignOf(da, bmk::sub(b.p0, a.p0));
    const int s2 = bmk::crossSignOf(da, bmk::sub(b.p3, a.p0));
    if (s1 == 0 || s2 == 0 || s1 != s2)
        return true;
    const bm_point db = bmk::sub(b.p3, b.p0);
    const int t1 = bmk::crossSignOf(db, bmk::sub(a.p0, b.p0));
    const int t2 = bmk::crossSignOf(db, bmk::sub(a.p3, b.p0));
    return t1 == 0 || t2 == 0 || t1 != t2;
}

bool searchLevel(IntersectSearch &search, bm_segmentPiece *a, bm_segmentPiece *b, int depth)
{
    if (--search.budget < 0)
        return false;
    if (!bmk::boxesMeet(bmk::segmentBox(a->s), bmk::segmentBox(b->s)) || fatLineSeparates(a->s, b->s) ||
        fatLineSeparates(b->s, a->s))
        return false;
    const int f = search.flags;
    const double lo = bmk::kEndParam, hi = 1 - bmk::kEndParam;
    if (((f & 1) && a->t1 < lo && b->t1 < lo) || ((f & 2) && a->t1 < lo && b->t0 > hi) ||
        ((f & 4) && a->t0 > hi && b->t1 < lo) || ((f & 8) && a->t0 > hi && b->t0 > hi))
        return false;
    if (a->t0 != a->t1 && depth < kSearchMaxDepth && (chordSpansEpsilon(a->s) || chordSpansEpsilon(b->s))) {
        bm_segmentPiece as[2], bs[2];
        halvePiece(*a, &as[0], &as[1]);
        halvePiece(*b, &bs[0], &bs[1]);
        for (int i = 0; i < 4; ++i) {
            bm_segmentPiece pa = as[i / 2], pb = bs[i % 2];
            if (searchLevel(search, &pa, &pb, depth + 1)) {
                *a = pa;
                *b = pb;
                return true;
            }
        }
        return false;
    }
    if (((f & 1) && (a->t0 == 0 || b->t0 == 0)) || ((f & 2) && (a->t0 == 0 || b->t1 == 1)) ||
        ((f & 4) && (a->t1 == 1 || b->t0 == 0)) || ((f & 8) && (a->t1 == 1 || b->t1 == 1)))
        return false;
    return chordsMeet(a->s, b->s);
}

// The end point lies on the other piece (narrowing it); the answer of the end checks.
bool endOnPiece(bm_point p, bm_segmentPiece *piece)
{
    bm_segmentPiece narrowed = *piece;
    if (!bm_segment_pointOn(&narrowed, p, 0))
        return false;
    *piece = narrowed;
    return true;
}

bool innerParam(double t) { return t > bmk::kEndParam && t < 1 - bmk::kEndParam; }

bool solutionCounts(double u, double v)
{
    return u >= 0 && u <= 1 && v >= 0 && v <= 1 && (innerParam(u) || innerParam(v));
}

double snapToGrid(double value) { return std::round(value * 1000) / 1000; }

struct ParamRange {
    double t0;
    double t1;
    double middle() const { return (t0 + t1) / 2; }
};

// Moves the point where a segment was split to c, keeping each part's adjacent handle in step.
void moveSplitPoint(bm_segment *first, bm_segment *second, bm_point c)
{
    const bm_point offset = bmk::sub(c, first->p3);
    first->p3 = c;
    first->c2 = bmk::add(first->c2, offset);
    second->p0 = c;
    second->c1 = bmk::add(second->c1, offset);
}

void collapseToPoint(bm_segment *s, bm_point c) { *s = {c, c, c, c}; }

} // namespace

bool bm_newtonIntersect(const bm_segment &a, const bm_segment &b, double *u, double *v)
{
    bm_cubicForm ax, ay, bx, by;
    bm_segment_coefficients(a, &ax, &ay);
    bm_segment_coefficients(b, &bx, &by);
    bm_quadForm dax, day, dbx, dby;
    bm_poly_derivative(ax, &dax);
    bm_poly_derivative(ay, &day);
    bm_poly_derivative(bx, &dbx);
    bm_poly_derivative(by, &dby);
    double uu = *u, vv = *v;
    for (int round = 1; round <= 18; ++round) {
        for (double *t : {&uu, &vv}) {
            if (*t > 1.1 || *t < -0.1) {
                if (round > 3)
                    return false;
                *t = *t > 1.1 ? 0.9 : 0.1;
            }
        }
        const double fx = formValue(ax, uu) - formValue(bx, vv);
        const double fy = formValue(ay, uu) - formValue(by, vv);
        const double jax = formSlope(dax, uu), jay = formSlope(day, uu);
        const double jbx = -formSlope(dbx, vv), jby = -formSlope(dby, vv);
        const double det = jax * jby - jbx * jay;
        if (!(std::fabs(det) > std::fabs(jax * jby) / 10000))
            return false;
        const double du = (-fx * jby + fy * jbx) / det;
        const double dv = (-jax * fy + jay * fx) / det;
        uu += du;
        vv += dv;
        if (std::fabs(du) < 5e-5 && std::fabs(dv) < 5e-5) {
            // Small steps are not enough where a curve barely moves (the ends of a line in
            // computation form): the two points must meet as well.
            const double gapX = formValue(ax, uu) - formValue(bx, vv), gapY = formValue(ay, uu) - formValue(by, vv);
            if (!(std::fabs(gapX) <= kNewtonGap && std::fabs(gapY) <= kNewtonGap))
                return false;
            *u = uu;
            *v = vv;
            return true;
        }
    }
    return false;
}

bool bm_segment_intersectSearch(bm_segmentPiece *a, bm_segmentPiece *b)
{
    IntersectSearch search;
    const bm_segment &sa = a->s, &sb = b->s;
    int &f = search.flags;
    f = (bmk::near3(sa.p0, sb.p0) ? 1 : 0) | (bmk::near3(sa.p0, sb.p3) ? 2 : 0) | (bmk::near3(sa.p3, sb.p0) ? 4 : 0) |
        (bmk::near3(sa.p3, sb.p3) ? 8 : 0);
    if (((f & 1) && (f & 2)) || ((f & 4) && (f & 8)) || ((f & 1) && (f & 4)) || ((f & 2) && (f & 8)))
        return false;
    if ((f & 3) && endOnPiece(sa.p3, b)) {
        a->t0 = a->t1 = 1;
        return true;
    }
    if ((f & 12) && endOnPiece(sa.p0, b)) {
        a->t0 = a->t1 = 0;
        return true;
    }
    if ((f & 5) && endOnPiece(sb.p3, a)) {
        b->t0 = b->t1 = 1;
        return true;
    }
    if ((f & 10) && endOnPiece(sb.p0, a)) {
        b->t0 = b->t1 = 0;
        return true;
    }
    return searchLevel(search, a, b, 0);
}

bool bm_segment_intersect(const bm_segment &sa, const bm_segment &sb, bm_segment *a1, bm_segment *a2,
                          bm_segment *b1, bm_segment *b2)
{
    if (!bmk::boxesMeet(bmk::segmentBox(sa), bmk::segmentBox(sb)))
        return false;
    bm_segment a = sa, b = sb;
    bm_segment_normalizeLine(&a);
    bm_segment_normalizeLine(&b);
    if (bm_segment_coincide(a, b) || bm_segment_touchOnlyAtEnd(a, b))
        return false;

    // End points that lie on the other segment come first.
    ParamRange ur{}, vr{};
    bm_segmentPiece wholeA{a, 0, 1}, wholeB{b, 0, 1};
    bool atEnd = true;
    if (endOnPiece(a.p0, &wholeB)) {
        ur = {0, 0};
        vr = {wholeB.t0, wholeB.t1};
    } else if (endOnPiece(a.p3, &wholeB)) {
        ur = {1, 1};
        vr = {wholeB.t0, wholeB.t1};
    } else if (endOnPiece(b.p0, &wholeA)) {
        vr = {0, 0};
        ur = {wholeA.t0, wholeA.t1};
    } else if (endOnPiece(b.p3, &wholeA)) {
        vr = {1, 1};
        ur = {wholeA.t0, wholeA.t1};
    } else {
        atEnd = false;
    }

    double u = 0.5, v = 0.5;
    bool solved = bm_newtonIntersect(a, b, &u, &v);
    if (solved && (u < 0 || u > 1 || v < 0 || v > 1)) {
        for (double *t : {&u, &v})
            *t = *t < 0 ? 0.05 : (*t > 1 ? 0.95 : *t);
        solved = bm_newtonIntersect(a, b, &u, &v);
    }
    bool counts = solved && solutionCounts(u, v);
    bm_segmentPiece pa{a, 0, 1}, pb{b, 0, 1};
    if (!counts) {
        // An end lying on the other segment is a contact even where rounding hides the crossing
        // from the search (collinear overlaps).
        if (!bm_segment_intersectSearch(&pa, &pb) && !atEnd)
            return false;
        u = (pa.t0 + pa.t1) / 2;
        v = (pb.t0 + pb.t1) / 2;
        if (bm_newtonIntersect(a, b, &u, &v)) {
            for (double *t : {&u, &v})
                *t = (*t < 0 && *t > -1e-4) ? 0 : ((*t > 1 && *t < 1 + 1e-4) ? 1 : *t);
            counts = solutionCounts(u, v);
        }
    }

    bm_segment pa1, pa2, pb1, pb2;
    if (atEnd) {
        bm_segment_split(ur.middle(), a, &pa1, &pa2);
        bm_segment_split(vr.middle(), b, &pb1, &pb2);
    } else if (counts) {
        bm_segment_splitAt(u, a, &pa1, &pa2);
        bm_segment_splitAt(v, b, &pb1, &pb2);
        ur = {u, u};
        vr = {v, v};
    } else {
        ur = {pa.t0, pa.t1};
        vr = {pb.t0, pb.t1};
        bm_segment_split(ur.middle(), a, &pa1, &pa2);
        bm_segment_split(vr.middle(), b, &pb1, &pb2);
    }

    // A split next to an end is taken as the end, unless the other split is at an end as well.
    const bm_point x = pa1.p3, y = pb1.p3;
    const auto otherAtEnd = [](const ParamRange &r) { return r.t0 == 0 || r.t1 == 1; };
    if (bmk::near3(x, a.p0)) {
        if (otherAtEnd(vr))
            return false;
        ur = {0, 0};
    }
    if (bmk::near3(x, a.p3)) {
        if (otherAtEnd(vr))
            return false;
        ur = {1, 1};
    }
    if (bmk::near3(y, b.p3)) {
        if (otherAtEnd(ur))
            return false;
        vr = {1, 1};
    }
    if (bmk::near3(y, b.p0)) {
        if (otherAtEnd(ur))
            return false;
        vr = {0, 0};
    }

    bm_point c;
    if (ur.t0 == 0)
        c = a.p0;
    else if (ur.t1 == 1)
        c = a.p3;
    else if (vr.t0 == 0)
        c = b.p0;
    else if (vr.t1 == 1)
        c = b.p3;
    else
        c = {snapToGrid((x.x + y.x) / 2), snapToGrid((x.y + y.y) / 2)};
    moveSplitPoint(&pa1, &pa2, c);
    moveSplitPoint(&pb1, &pb2, c);
    if (ur.t0 == 0)
        collapseToPoint(&pa1, c);
    else if (ur.t1 == 1)
        collapseToPoint(&pa2, c);
    else if (vr.t0 == 0)
        collapseToPoint(&pb1, c);
    else if (vr.t1 == 1)
        collapseToPoint(&pb2, c);
    *a1 = pa1;
    *a2 = pa2;
    *b1 = pb1;
    *b2 = pb2;
    return true;
}
