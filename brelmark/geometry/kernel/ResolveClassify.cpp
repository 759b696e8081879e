#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

#include <algorithm>
#include <cmath>

namespace {

// Side samples sit this close to an edge (or closer on short edges): the winding numbers are
// exact, and a small distance keeps slivers between nearly coincident edges from being traced.
constexpr double kBoundarySampleDistance = 1e-5;
// A bundle of coincident edges is sampled from beyond its thickness.
constexpr double kBundleSampleDistance = 20 * bm_kernelEpsilon;
constexpr double kDegenerateEdge = 1e-7;

bool classifyAsBoundary(const bm_overlapGraph *graph, bm_graphEdge *e, int rule, double distance)
{
    const double length = bm_segment_lengthEstimate(e->s);
    if (!(length >= kDegenerateEdge))
        return false;
    bm_point left, right;
    if (!bmk::middleSidePoints(e->s, std::min(distance, length / 4), &left, &right))
        return false;
    const bool fillsLeft = bmk::ruleFills(rule, bmk::graphWindingAt(graph, left));
    const bool fillsRight = bmk::ruleFills(rule, bmk::graphWindingAt(graph, right));
    if (fillsLeft == fillsRight)
        return false;
    if (fillsLeft)
        e->flags |= bm_edgeBackward;
    return true;
}

// Gathers the edges that run along the same curve as e between the same two vertices, in either
// direction: they end where e ends (its ring) or start there (after an edge of its ring).
bool gatherBundle(const bmk::EdgeTable &table, bm_graphEdge *e, bmk::Buffer<int> &bundleOf)
{
    const int id = e->number;
    bool more = false;
    const auto join = [&](bm_graphEdge *other, bool reversed) {
        int &mark = bundleOf[static_cast<std::size_t>(other->number)];
        if (other == e || mark >= 0)
            return;
        const bool sameEnds = reversed ? table.endOf(other) == table.startOf(e) && table.startOf(other) == table.endOf(e)
                                       : table.startOf(other) == table.startOf(e);
        if (sameEnds && bm_segment_coincide(e->s, other->s)) {
            mark = id;
            more = true;
        }
    };
    bm_graphEdge *r = e;
    do {
        join(r, false);
        join(r->next, true);
        r = r->link;
    } while (r != e);
    return more;
}

} // namespace

namespace bm::kernel {

bool ruleFills(int rule, int w)
{
    switch (rule) {
    case bm_ruleEvenOdd: return (w & 1) != 0;
    case bm_ruleTwice: return w > 1;
    case bm_rulePositive: return w > 0;
    case bm_ruleOnce: return w == 1;
    default: return w != 0;
    }
}

int graphWindingAt(const bm_overlapGraph *graph, bm_point p)
{
    int total = 0;
    const bm_graphContour *c = graph->first;
    do {
        if (p.y >= c->box.yMin && p.y <= c->box.yMax && p.x > c->box.xMin) {
            const bm_graphEdge *e = c->first;
            do {
                if (p.y >= e->box.yMin && p.y <= e->box.yMax && p.x > e->box.xMin)
                    total += rayCrossings(e->s, p);
                e = e->next;
            } while (e != c->first);
        }
        c = c->next;
    } while (c != graph->first);
    return total;
}

bool middleSidePoints(const bm_segment &s, double d, bm_point *left, bm_point *right)
{
    const bm_point middle = pointAt(s, 0.5);
    bm_point tangent = add(add(scale(sub(s.c1, s.p0), 0.75), scale(sub(s.c2, s.c1), 1.5)), scale(sub(s.p3, s.c2), 0.75));
    double length = bm_hypot(tangent.x, tangent.y);
    if (!(length > 1e-12)) {
        tangent = sub(s.p3, s.p0);
        length = bm_hypot(tangent.x, tangent.y);
        if (!(length > 1e-12))
            return false;
    }
    const bm_point normal{-tangent.y / length * d, tangent.x / length * d};
    *left = add(middle, normal);
    *right = sub(middle, normal);
    return true;
}

bool numberGraph(bm_overlapGraph *graph, EdgeTable &table)
{
    table.edges.clear();
    bm_graphContour *c = graph->first;
    do {
        bm_graphEdge *e = c->first;
        do {
            e->number = static_cast<std::int32_t>(table.edges.size());
            e->flags = 0;
            if (!table.edges.push(e))
                return false;
            e = e->next;
        } while (e != c->first);
        c = c->next;
    } while (c != graph->first);
    if (!table.endVertex.assign(table.edges.size(), -1))
        return false;
    table.vertexCount = 0;
    for (bm_graphEdge *e : table.edges) {
        if (table.endOf(e) >= 0)
            continue;
        bm_graphEdge *r = e;
        do {
            table.endVertex[static_cast<std::size_t>(r->number)] = table.vertexCount;
            r = r->link;
        } while (r != e);
        ++table.vertexCount;
    }
    return true;
}

bool markBoundaryEdges(const bm_overlapGraph *graph, int rule, const EdgeTable &table)
{
    Buffer<int> bundleOf;
    if (!bundleOf.assign(table.edges.size(), -1))
        return false;
    for (bm_graphEdge *e : table.edges) {
        int &mark = bundleOf[static_cast<std::size_t>(e->number)];
        if (mark >= 0) {
            e->flags |= bm_edgeExcluded; // a bundle is traced along its first edge
            continue;
        }
        mark = e->number;
        const bool bundled = gatherBundle(table, e, bundleOf);
        const double distance = bundled ? kBundleSampleDistance : kBoundarySampleDistance;
        if (!classifyAsBoundary(graph, e, rule, distance))
            e->flags |= bm_edgeExcluded;
    }
    return !bm_checkCancel() && !hasError();
}

} // namespace bm::kernel
