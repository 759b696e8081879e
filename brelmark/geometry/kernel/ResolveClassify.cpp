#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

#include <algorithm>
#include <cmath>

namespace {

// Side samples sit this close to an edge (or closer on short edges): the winding numbers are
// exact, and a small distance keeps slivers between nearly coincident edges from being traced.
constexpr double kBoundarySampleDistance = 1e-5;
constexpr double kDegenerateEdge = 1e-7;

bool classifyAsBoundary(const bmk::WindingIndex &winding, bm_graphEdge *e, int rule, double distance)
{
    const double length = bm_segment_lengthEstimate(e->s);
    if (!(length >= kDegenerateEdge))
        return false;
    bm_point left, right;
    if (!bmk::middleSidePoints(e->s, std::min(distance, length / 4), &left, &right))
        return false;
    const bool fillsLeft = bmk::ruleFills(rule, winding.windingAt(left));
    const bool fillsRight = bmk::ruleFills(rule, winding.windingAt(right));
    if (fillsLeft == fillsRight)
        return false;
    if (fillsLeft)
        e->flags |= bm_edgeBackward;
    return true;
}

// Gathers into `members` the edges that run along the same curve as e between the same two
// vertices, in either direction: they end where e ends (its ring) or start there (after an edge
// of its ring).
bool gatherBundle(const bmk::EdgeTable &table, bm_graphEdge *e, bmk::Buffer<int> &bundleOf,
                  bmk::Buffer<bm_graphEdge *> &members)
{
    members.clear();
    const auto join = [&](bm_graphEdge *other, bool reversed) {
        int &mark = bundleOf[static_cast<std::size_t>(other->number)];
        if (other == e || mark >= 0)
            return true;
        const bool sameEnds = reversed ? table.endOf(other) == table.startOf(e) && table.startOf(other) == table.endOf(e)
                                       : table.startOf(other) == table.startOf(e);
        if (!sameEnds || !bm_segment_coincide(e->s, other->s))
            return true;
        mark = e->number;
        return members.push(other);
    };
    bm_graphEdge *r = e;
    do {
        if (!join(r, false) || !join(r->next, true))
            return false;
        r = r->link;
    } while (r != e);
    return true;
}

// Where a member of a bundle crosses the line across e at its middle: the member runs from one
// end of e to the other, so its progress along e's direction changes sign once.
bm_point bundleCrossing(const bm_segment &member, bm_point middle, bm_point along)
{
    double lo = 0, hi = 1;
    const bool rising = bmk::dotOf(bmk::sub(member.p3, member.p0), along) > 0;
    for (int i = 0; i < 48; ++i) {
        const double t = (lo + hi) / 2;
        const bool before = bmk::dotOf(bmk::sub(bmk::pointAt(member, t), middle), along) < 0;
        if (before == rising)
            lo = t;
        else
            hi = t;
    }
    return bmk::pointAt(member, (lo + hi) / 2);
}

// How far the bundle's edges stray from e, across e at its middle.
double bundleThickness(const bm_graphEdge *e, const bmk::Buffer<bm_graphEdge *> &members)
{
    bm_point left, right;
    if (!bmk::middleSidePoints(e->s, 1, &left, &right))
        return 0;
    const bm_point middle = bmk::pointAt(e->s, 0.5);
    const bm_point normal = bmk::sub(left, middle);
    const bm_point along{normal.y, -normal.x};
    double thickness = 0;
    for (const bm_graphEdge *m : members) {
        const bm_point crossing = bundleCrossing(m->s, middle, along);
        thickness = std::max(thickness, std::fabs(bmk::dotOf(bmk::sub(crossing, middle), normal)));
    }
    return thickness;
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

bool markBoundaryEdges(int rule, const EdgeTable &table)
{
    WindingIndex winding;
    Buffer<int> bundleOf;
    Buffer<bm_graphEdge *> members;
    if (!winding.build(table) || !bundleOf.assign(table.edges.size(), -1))
        return false;
    for (bm_graphEdge *e : table.edges) {
        int &mark = bundleOf[static_cast<std::size_t>(e->number)];
        if (mark >= 0) {
            e->flags |= bm_edgeExcluded; // a bundle is traced along its first edge
            continue;
        }
        mark = e->number;
        if (!gatherBundle(table, e, bundleOf, members))
            return false;
        // A bundle is sampled from beyond its thickness: its net crossing is what its outer sides tell.
        const double distance = kBoundarySampleDistance + 2 * bundleThickness(e, members);
        if (!classifyAsBoundary(winding, e, rule, distance))
            e->flags |= bm_edgeExcluded;
    }
    return !bm_checkCancel() && !hasError();
}

} // namespace bm::kernel
