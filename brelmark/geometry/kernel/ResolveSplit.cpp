#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kSplitPairRounds = 12; // two cubics cross at most nine times
constexpr int kSplitPasses = 16;
constexpr double kSplitBoxMargin = 4 * bmk::kNear;
// Working marks while splitting (the flags are cleared before the boundary is marked): edges to
// test in this pass, and edges changed in it, to test again in the next.
constexpr std::int32_t kSplitTest = 8;
constexpr std::int32_t kSplitChanged = 16;

void markChanged(bm_graphEdge *e) { e->flags |= kSplitTest | kSplitChanged; }

struct SplitRun {
    std::int64_t splitsLeft = 0;
    double snap = 0; // ends closer than this become one vertex
};

// The edge of a's ring or contour that ends at c, which is one of a's ends or its split point.
bm_graphEdge *splitEdgeEndingAt(bm_graphEdge *a, bm_point c)
{
    if (bmk::equal7(a->s.p0, c) && !bmk::equal7(a->s.p3, c))
        return a->prev;
    return a;
}

// Moves the shared end of every edge in the ring (and the start of the edge after each) to p.
void splitMoveVertex(bm_graphEdge *ring, bm_point p)
{
    bm_graphEdge *r = ring;
    do {
        const bm_point oldEnd = r->s.p3;
        const bm_point offset = bmk::sub(p, oldEnd);
        const bool storedLine = bmk::equal7(r->s.c1, oldEnd) && bmk::equal7(r->s.c2, oldEnd);
        r->s.p3 = p;
        r->s.c2 = bmk::add(r->s.c2, offset);
        if (storedLine)
            r->s.c1 = r->s.c2;
        bm_graphEdge *n = r->next;
        const bool nStoredLine = bmk::equal7(n->s.c1, n->s.p3) && bmk::equal7(n->s.c2, n->s.p3);
        if (bmk::equal7(n->s.c1, n->s.p0))
            n->s.c1 = p;
        else if (!nStoredLine)
            n->s.c1 = bmk::add(n->s.c1, offset);
        n->s.p0 = p;
        bm_graphEdge_updateBox(r);
        bm_graphEdge_updateBox(n);
        markChanged(r);
        markChanged(n);
        r = r->link;
    } while (r != ring);
}

// Cuts the edge into first and second; the new edge after it takes its place in its ring.
bool splitGraphEdge(bm_graphEdge *e, const bm_segment &first, const bm_segment &second)
{
    bm_graphEdge *n = bm_graphEdge_new();
    if (!n)
        return false;
    e->s = first;
    n->s = second;
    bm_graphEdge_updateBox(e);
    bm_graphEdge_updateBox(n);
    markChanged(e);
    markChanged(n);
    n->next = e->next;
    n->prev = e;
    e->next->prev = n;
    e->next = n;
    if (e->link != e) {
        bm_graphEdge *r = e->link;
        while (r->link != e)
            r = r->link;
        r->link = n;
        n->link = e->link;
    }
    e->link = e;
    return true;
}

// Merges the ends of edges b and a into a's point when they nearly meet; b must not be a's
// neighbour, which would shrink to nothing.
void splitSnapEnds(bm_graphEdge *a, bm_graphEdge *b, double snap)
{
    const bool sameEnd = a->s.p3.x == b->s.p3.x && a->s.p3.y == b->s.p3.y;
    if (!sameEnd && bmk::within(a->s.p3, b->s.p3, snap) && a->next != b && b->next != a &&
        !bmk::ringHolds(a, b))
        splitMoveVertex(b, a->s.p3);
    if (bmk::equal7(a->s.p3, b->s.p3))
        bmk::joinRings(a, b);
}

// Ends that nearly meet become one point; crossings split both edges, repeatedly.
bool splitEdgePair(bm_graphEdge *a, bm_graphEdge *b, SplitRun &run)
{
    for (int round = 0; round < kSplitPairRounds; ++round) {
        splitSnapEnds(a, b, run.snap);
        if (!bmk::boxesMeet(a->box, b->box) || run.splitsLeft <= 0)
            return true;
        bm_segment a1, a2, b1, b2;
        if (!bm_segment_intersect(a->s, b->s, &a1, &a2, &b1, &b2))
            return true;
        const bm_point c = a1.p3;
        const bool splitA = !bmk::equal7(c, a->s.p0) && !bmk::equal7(c, a->s.p3);
        const bool splitB = !bmk::equal7(c, b->s.p0) && !bmk::equal7(c, b->s.p3);
        if (splitA && !splitGraphEdge(a, a1, a2))
            return false;
        if (splitB && !splitGraphEdge(b, b1, b2))
            return false;
        bmk::joinRings(splitEdgeEndingAt(a, c), splitEdgeEndingAt(b, c));
        if (!splitA && !splitB)
            return true;
        run.splitsLeft -= (splitA ? 1 : 0) + (splitB ? 1 : 0);
    }
    return true;
}

bool splitContourPair(bm_graphContour *c1, bm_graphContour *c2, SplitRun &run)
{
    bm_graphEdge *a = c1->first;
    do {
        bm_graphEdge *stop = c2->first;
        // Within one contour each pair is taken once: a with the edges after it.
        bm_graphEdge *b = c1 == c2 ? a->next : stop;
        if (c1 != c2 || b != stop) {
            do {
                if (((a->flags | b->flags) & kSplitTest) && bmk::boxesMeet(a->box, b->box, kSplitBoxMargin) &&
                    !splitEdgePair(a, b, run))
                    return false;
                b = b->next;
            } while (b != stop);
        }
        a = a->next;
    } while (a != c1->first);
    return true;
}

// Starts a pass: the edges changed in the last one are tested; answers the number of them.
std::int64_t splitStartPass(const bm_overlapGraph *graph)
{
    std::int64_t count = 0;
    const bm_graphContour *c = graph->first;
    do {
        bm_graphEdge *e = c->first;
        do {
            const bool changed = (e->flags & kSplitChanged) != 0;
            e->flags &= ~(kSplitTest | kSplitChanged);
            if (changed) {
                e->flags |= kSplitTest;
                ++count;
            }
            e = e->next;
        } while (e != c->first);
        c = c->next;
    } while (c != graph->first);
    return count;
}

// Before any crossing is computed, the given points that nearly meet become one: moving them
// later would bend curves next to crossings already found.
bool splitSnapGivenEnds(const bm_overlapGraph *graph, double snap)
{
    bmk::Buffer<bm_graphEdge *> edges;
    const bm_graphContour *c = graph->first;
    do {
        bm_graphEdge *e = c->first;
        do {
            if (!edges.push(e))
                return false;
            e = e->next;
        } while (e != c->first);
        c = c->next;
    } while (c != graph->first);
    std::stable_sort(edges.begin(), edges.end(),
                     [](const bm_graphEdge *x, const bm_graphEdge *y) { return x->s.p3.x < y->s.p3.x; });
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size() && edges[j]->s.p3.x - edges[i]->s.p3.x < snap; ++j)
            splitSnapEnds(edges[i], edges[j], snap);
    return true;
}

std::int64_t splitMarkAll(const bm_overlapGraph *graph)
{
    std::int64_t count = 0;
    const bm_graphContour *c = graph->first;
    do {
        bm_graphEdge *e = c->first;
        do {
            e->flags |= kSplitChanged;
            ++count;
            e = e->next;
        } while (e != c->first);
        c = c->next;
    } while (c != graph->first);
    return count;
}

bool splitPass(bm_overlapGraph *graph, SplitRun &run)
{
    bm_graphContour *c1 = graph->first;
    do {
        bm_graphContour *c2 = c1;
        do {
            if (bmk::boxesMeet(c1->box, c2->box, kSplitBoxMargin) && !splitContourPair(c1, c2, run))
                return false;
            c2 = c2->next;
        } while (c2 != graph->first);
        if (bm_checkCancel() || bmk::hasError())
            return false;
        c1 = c1->next;
    } while (c1 != graph->first);
    return true;
}

} // namespace

namespace bm::kernel {

bool ringHolds(const bm_graphEdge *ring, const bm_graphEdge *edge)
{
    const bm_graphEdge *r = ring;
    do {
        if (r == edge)
            return true;
        r = r->link;
    } while (r != ring);
    return false;
}

void joinRings(bm_graphEdge *a, bm_graphEdge *b)
{
    if (!a || !b || ringHolds(a, b))
        return;
    std::swap(a->link, b->link);
}

bool splitGraphEdges(bm_overlapGraph *graph, double snap)
{
    if (!splitSnapGivenEnds(graph, snap))
        return false;
    SplitRun run;
    run.snap = snap;
    const std::int64_t edges = splitMarkAll(graph);
    // A generous bound that keeps the splitting finite whatever the arithmetic does.
    run.splitsLeft = std::min<std::int64_t>(64 * edges + edges * edges / 2 + 4096, 10000000);
    // A split made by one pair can fall on an edge that an earlier pair found coincident with
    // another: edges changed in a pass meet every other edge again in the next.
    for (int pass = 0; pass < kSplitPasses && splitStartPass(graph) > 0; ++pass)
        if (!splitPass(graph, run))
            return false;
    return true;
}

} // namespace bm::kernel
