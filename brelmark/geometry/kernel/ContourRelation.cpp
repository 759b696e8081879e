#include "brelmark/geometry/kernel/KernelBuffer.h"
#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <cmath>

namespace {

bool relationSegments(const bm_contour *contour, bmk::Buffer<bm_segment> &out)
{
    const bm_node *previous = contour->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next) {
        bm_segment s = bmk::nodeSegment(previous, n);
        bm_segment_normalizeLine(&s);
        if (!out.push(s))
            return false;
    }
    return true;
}

struct RelationFlags {
    bool aInside = false;
    bool bInside = false;
};

// Records which contour's pair leaves the junction on the other's right-hand side.
void judgeRelationJunction(const bm_segment &a, const bm_segment &a2, const bm_segment &b, const bm_segment &b2,
                           RelationFlags &flags)
{
    bm_junctionSide(a, a2, b, &flags.bInside);
    bm_junctionSide(a, a2, b2, &flags.bInside);
    bm_junctionSide(b, b2, a, &flags.aInside);
    bm_junctionSide(b, b2, a2, &flags.aInside);
}

// Both contours followed forward from segments i and j while their segments coincide.
bool coincideOnward(const bmk::Buffer<bm_segment> &a, std::size_t i, const bmk::Buffer<bm_segment> &b, std::size_t j)
{
    for (++i, ++j; i < a.size() && j < b.size(); ++i, ++j)
        if (!bm_segment_coincide(a[i], b[j]))
            return false;
    return true;
}

double pieceLength(const bm_segment &s)
{
    const double length = bm_segment_lengthEstimate(s);
    return length >= 0 ? length : 1e100;
}

// Adds the length of the piece to the inside or outside sum, splitting it at crossings with b.
void measureAgainst(const bm_segment &piece, const bm_contour *b, int depth, double *inside, double *outside)
{
    if (depth < 4) {
        const bm_node *previous = b->first;
        for (const bm_node *n = previous->next; n; previous = n, n = n->next) {
            bm_segment p1, p2, q1, q2;
            if (!bm_segment_intersect(piece, bmk::nodeSegment(previous, n), &p1, &p2, &q1, &q2))
                continue;
            if (bm_segment_lengthEstimate(p1) > 1e-7 && bm_segment_lengthEstimate(p2) > 1e-7) {
                measureAgainst(p1, b, depth + 1, inside, outside);
                measureAgainst(p2, b, depth + 1, inside, outside);
                return;
            }
        }
    }
    if (bm_contour_windingAt(b, bmk::pointAt(piece, 0.5)) != 0)
        *inside += pieceLength(piece);
    else
        *outside += pieceLength(piece);
}

} // namespace

int bm_contour_relation(const bm_contour *a, const bm_contour *b, bool withCurves)
{
    if (!a || !b || a->nodeCount < 2 || b->nodeCount < 2 || !bmk::contourClosed(a) || !bmk::contourClosed(b) ||
        !bm_box_intersect(&a->bounds, &b->bounds, nullptr) || bmk::hasError())
        return 0;
    bmk::Buffer<bm_segment> sa, sb;
    if (!relationSegments(a, sa) || !relationSegments(b, sb))
        return 0;
    bool identical = a->nodeCount == b->nodeCount;
    bool contact = false;
    RelationFlags flags;
    for (std::size_t i = 0; i < sa.size(); ++i) {
        const bm_segment &s = sa[i], &sNext = sa[(i + 1) % sa.size()];
        for (std::size_t j = 0; j < sb.size(); ++j) {
            const bm_segment &t = sb[j], &tNext = sb[(j + 1) % sb.size()];
            bm_segment s1, s2, t1, t2;
            if (withCurves && bm_segment_intersect(s, t, &s1, &s2, &t1, &t2)) {
                const bm_point c = s1.p3;
                if (bmk::equal7(c, s.p3))
                    judgeRelationJunction(s, sNext, t1, t2, flags);
                else if (!bmk::equal7(c, s.p0) && !bmk::equal7(c, t.p0))
                    judgeRelationJunction(s1, s2, bmk::equal7(c, t.p3) ? t : t1, bmk::equal7(c, t.p3) ? tNext : t2,
                                          flags);
                contact = true;
                identical = false;
            } else if (bmk::equal4(s.p3, t.p3)) {
                judgeRelationJunction(s, sNext, t, tNext, flags);
                if (identical && !flags.aInside && !flags.bInside)
                    identical = bm_segment_coincide(s, t) && coincideOnward(sa, i, sb, j);
                contact = true;
            }
            if (flags.aInside && flags.bInside)
                return 3;
        }
    }
    if (contact)
        return flags.aInside ? 5 : (flags.bInside ? 7 : (identical ? 1 : 2));
    if (bm_contour_windingAt(b, a->first->p) != 0)
        return 4;
    if (bm_contour_windingAt(a, b->first->p) != 0)
        return 6;
    return 0;
}

int bm_contour_relationAtNodes(const bm_contour *a, const bm_contour *b) { return bm_contour_relation(a, b, false); }

int bm_contour_relationWithCurves(const bm_contour *a, const bm_contour *b) { return bm_contour_relation(a, b, true); }

bool bm_contour_mostlyInside(const bm_contour *a, const bm_contour *b)
{
    if (!a || !b || a->nodeCount < 2 || b->nodeCount < 2)
        return false;
    double inside = 0, outside = 0;
    const bm_node *previous = a->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next)
        measureAgainst(bmk::nodeSegment(previous, n), b, 0, &inside, &outside);
    return inside > outside;
}
