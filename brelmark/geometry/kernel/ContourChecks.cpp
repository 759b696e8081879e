#include "brelmark/geometry/kernel/KernelBuffer.h"
#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bm_segment computationSegment(const bm_node *previous, const bm_node *node)
{
    bm_segment s = bmk::nodeSegment(previous, node);
    bm_segment_normalizeLine(&s);
    return s;
}

// Whether the paths A -> A' and B -> B' cross at their common point.
bool pathsCrossAtJunction(const bm_segment &a, const bm_segment &a2, const bm_segment &b, const bm_segment &b2)
{
    bool bFirst = false, bSecond = false, aFirst = false, aSecond = false;
    bm_junctionSide(a, a2, b, &bFirst);
    bm_junctionSide(a, a2, b2, &bSecond);
    bm_junctionSide(b, b2, a, &aFirst);
    bm_junctionSide(b, b2, a2, &aSecond);
    return bFirst != bSecond || aFirst != aSecond;
}

double chordExtent(const bm_segment &s) { return std::fabs(s.p3.x - s.p0.x) + std::fabs(s.p3.y - s.p0.y); }

// The segments of a contour in computation form, in order.
bool contourSegments(const bm_contour *contour, bmk::Buffer<bm_segment> &out)
{
    const bm_node *previous = contour->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next)
        if (!out.push(computationSegment(previous, n)))
            return false;
    return true;
}

bool nearCrossingAllowed(const bm_segment &s, const bm_segment &t, bm_point shared, bm_point crossing)
{
    const double limit = std::max(chordExtent(s), chordExtent(t)) / 100;
    return std::fabs(crossing.x - shared.x) <= limit && std::fabs(crossing.y - shared.y) <= limit;
}

} // namespace

bool bm_contour_isThinnerThan(const bm_contour *contour, double d)
{
    if (!contour || contour->nodeCount <= 1)
        return true;
    const double distance = std::fabs(d);
    const bm_node *previous = contour->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next) {
        const bm_segment s = bmk::nodeSegment(previous, n);
        if (bm_segment_isWithin(s, distance))
            continue;
        for (double t : {1.0 / 3, 2.0 / 3}) {
            bm_point left, right;
            if (!bm_segment_sidePoints(s, &left, &right, t, distance))
                break;
            const bool inLeft = bm_contour_windingAt(contour, left) != 0;
            const bool inRight = bm_contour_windingAt(contour, right) != 0;
            if (inLeft != inRight)
                return false;
        }
    }
    return true;
}

bool bm_contour_isClean(const bm_contour *contour)
{
    if (!contour || contour->nodeCount <= 1 || !bmk::contourClosed(contour))
        return false;
    for (const bm_node *a = contour->first->next; a; a = a->next)
        for (const bm_node *b = a->next; b; b = b->next)
            if (bmk::near3(a->p, b->p))
                return false;
    return true;
}

bool bm_contour_isSimple(const bm_contour *contour)
{
    if (!contour || contour->nodeCount <= 1 || !bmk::contourClosed(contour) || bmk::hasError())
        return false;
    bmk::Buffer<bm_segment> segs;
    if (!contourSegments(contour, segs))
        return false;
    const std::size_t m = segs.size();
    for (std::size_t k = 0; k + 1 < m; ++k) {
        const bm_segment &s = segs[k], &sNext = segs[k + 1];
        for (std::size_t j = k + 1; j < m; ++j) {
            const bm_segment &t = segs[j], &tNext = segs[(j + 1) % m];
            bm_segment s1, s2, t1, t2;
            if (bm_segment_intersect(s, t, &s1, &s2, &t1, &t2)) {
                const bm_point c = s1.p3;
                if (bmk::equal7(c, s.p0))
                    continue;
                if (bmk::equal7(c, s.p3)) {
                    if (pathsCrossAtJunction(s, sNext, t1, t2))
                        return false;
                    continue;
                }
                if (bmk::equal7(c, t.p0))
                    continue;
                if (bmk::equal7(c, t.p3)) {
                    if (pathsCrossAtJunction(s1, s2, t, tNext))
                        return false;
                    continue;
                }
                const bool neighbours = j == k + 1 && nearCrossingAllowed(s, t, s.p3, c);
                const bool wrapped = k == 0 && j + 1 == m && nearCrossingAllowed(s, t, s.p0, c);
                if (!neighbours && !wrapped)
                    return false;
            } else if (bmk::equal4(s.p3, t.p3)) {
                if (bm_segment_coincide(s, t) || pathsCrossAtJunction(s, sNext, t, tNext))
                    return false;
            }
        }
    }
    return true;
}

bool bm_contour_splitAtCrossings(bm_contour *contour)
{
    if (!contour || contour->nodeCount < 3 || bmk::hasError())
        return false;
    bool found = false;
    // Every split shortens a segment at a crossing; the bound keeps the walk finite whatever happens.
    int splitsLeft = 8 * contour->nodeCount + 64;
    bm_node *sPrev = contour->first;
    for (bm_node *sNode = sPrev->next; sNode && splitsLeft > 0 && !bmk::hasError(); sPrev = sNode, sNode = sNode->next) {
        bm_node *tPrev = sNode;
        bm_node *tNode = sNode->next;
        // Each of the next five segments; a split one is tested again and still counts as one.
        for (int tested = 0; tested < 5 && tNode && splitsLeft > 0 && !bmk::hasError(); ++tested) {
            const bm_segment s = computationSegment(sPrev, sNode);
            const bm_segment t = computationSegment(tPrev, tNode);
            bm_segment s1, s2, t1, t2;
            if (bm_segment_intersect(s, t, &s1, &s2, &t1, &t2)) {
                const bm_point c = s1.p3;
                if (!bmk::equal7(c, s.p0) && !bmk::equal7(c, s.p3)) {
                    bm_contour_insertSplit(contour, sNode, s1, s2, 0.5);
                    --splitsLeft;
                    found = true;
                    if (tPrev == sNode)
                        tPrev = sNode->next; // T now starts after the new node
                    if (!bmk::equal7(c, t.p0) && !bmk::equal7(c, t.p3)) {
                        bm_contour_insertSplit(contour, tNode, t1, t2, 0.5);
                        --splitsLeft;
                        --tested;
                        continue;
                    }
                }
            } else if (bmk::equal4(s.p3, t.p3)) {
                found = true;
            }
            tPrev = tNode;
            tNode = tNode->next;
        }
    }
    return found;
}
