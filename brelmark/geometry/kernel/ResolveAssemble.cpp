#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

namespace {

bool traceBoundary(const bm_graphEdge *e) { return !(e->flags & bm_edgeExcluded); }
bool traceBackward(const bm_graphEdge *e) { return (e->flags & bm_edgeBackward) != 0; }
bool traceUsed(const bm_graphEdge *e) { return (e->flags & bm_edgeUsed) != 0; }

// The edge as it is traced.
bm_segment traceSegment(const bm_graphEdge *e)
{
    return traceBackward(e) ? bmk::reversedSegment(e->s) : e->s;
}

// A member of the ring at the vertex where the traced edge ends.
bm_graphEdge *traceEndRing(bm_graphEdge *e) { return traceBackward(e) ? e->prev : e; }

struct Tracer {
    const bmk::EdgeTable &table;
    bmk::Buffer<int> stackAt; // position in the loop stack of each vertex, -1 when absent
    bmk::Buffer<bm_graphEdge *> candidates;
    bmk::Buffer<bm_segment> candidateSegments;
    bmk::Buffer<bm_graphEdge *> loop;
    bmk::Buffer<bm_graphEdge *> stack;
    bm_path *out = nullptr;

    explicit Tracer(const bmk::EdgeTable &edges) : table(edges) {}

    int startVertex(const bm_graphEdge *e) const { return traceBackward(e) ? table.endOf(e) : table.startOf(e); }
    int endVertex(const bm_graphEdge *e) const { return traceBackward(e) ? table.startOf(e) : table.endOf(e); }

    // The unused boundary edges that leave the vertex where `current` ends.
    bool gatherCandidates(bm_graphEdge *current)
    {
        candidates.clear();
        bm_graphEdge *ring = traceEndRing(current);
        bm_graphEdge *r = ring;
        do {
            if (traceBoundary(r) && traceBackward(r) && !traceUsed(r) && !candidates.push(r))
                return false;
            bm_graphEdge *n = r->next;
            if (traceBoundary(n) && !traceBackward(n) && !traceUsed(n) && !candidates.push(n))
                return false;
            r = r->link;
        } while (r != ring);
        return true;
    }

    // At a vertex with several ways on, the sharpest turn to the right keeps to the filled side.
    bool chooseNext(bm_graphEdge *current, bm_graphEdge **next)
    {
        if (candidates.size() == 1) {
            *next = candidates[0];
            return true;
        }
        candidateSegments.clear();
        for (bm_graphEdge *c : candidates)
            if (!candidateSegments.push(bmk::reversedSegment(traceSegment(c))))
                return false;
        const int n = static_cast<int>(candidates.size());
        const int index = bm_chooseBranch(n, traceSegment(current), candidateSegments.begin(), 0);
        *next = candidates[index >= 0 ? index : 0];
        return true;
    }

    void emitContour(std::size_t from)
    {
        bm_path_moveTo(out, traceSegment(stack[from]).p0);
        for (std::size_t i = from; i < stack.size(); ++i) {
            const bm_segment s = traceSegment(stack[i]);
            bm_path_curveTo(out, s.c1, s.c2, s.p3);
        }
        bm_path_closeContour(out);
    }

    // Emits the loop as simple pieces, cutting it wherever it comes back to a vertex it passed.
    bool emitLoop()
    {
        stack.clear();
        const int start = startVertex(loop[0]);
        stackAt[start] = 0;
        for (bm_graphEdge *e : loop) {
            if (!stack.push(e))
                return false;
            const int v = endVertex(e);
            if (stackAt[v] < 0) {
                stackAt[v] = static_cast<int>(stack.size());
                continue;
            }
            const std::size_t from = static_cast<std::size_t>(stackAt[v]);
            emitContour(from);
            for (std::size_t i = from; i < stack.size(); ++i)
                stackAt[endVertex(stack[i])] = -1;
            stack.truncate(from);
            stackAt[v] = static_cast<int>(from);
        }
        stackAt[start] = -1;
        return !bmk::hasError();
    }

    bool traceFrom(bm_graphEdge *first, long &steps, long limit)
    {
        loop.clear();
        first->flags |= bm_edgeUsed;
        if (!loop.push(first))
            return false;
        const int start = startVertex(first);
        bm_graphEdge *current = first;
        while (endVertex(current) != start) {
            if (!gatherCandidates(current))
                return false;
            if (candidates.empty())
                return true; // a dead end: the edges stay used and give no contour
            bm_graphEdge *next = nullptr;
            if (!chooseNext(current, &next))
                return false;
            if (++steps > limit) {
                bm_setError(bm_errRunawayAssembly);
                return false;
            }
            next->flags |= bm_edgeUsed;
            if (!loop.push(next))
                return false;
            current = next;
        }
        return emitLoop();
    }
};

} // namespace

namespace bm::kernel {

bool boundaryBalanced(const EdgeTable &table)
{
    Buffer<int> balance;
    if (!balance.assign(static_cast<std::size_t>(table.vertexCount), 0))
        return false;
    const Tracer tracer(table);
    for (const bm_graphEdge *e : table.edges) {
        if (!traceBoundary(e))
            continue;
        ++balance[static_cast<std::size_t>(tracer.startVertex(e))];
        --balance[static_cast<std::size_t>(tracer.endVertex(e))];
    }
    for (int b : balance)
        if (b != 0)
            return false;
    return true;
}

bm_path *assembleBoundary(const EdgeTable &table)
{
    bm::PathPtr out(bm_path_new());
    if (!out)
        return nullptr;
    Tracer tracer(table);
    tracer.out = out.get();
    if (!tracer.stackAt.assign(static_cast<std::size_t>(table.vertexCount), -1))
        return nullptr;
    long limit = 0;
    for (const bm_graphEdge *e : table.edges)
        if (traceBoundary(e))
            ++limit;
    long steps = 0;
    for (bm_graphEdge *e : table.edges) {
        if (!traceBoundary(e) || traceUsed(e))
            continue;
        if (!tracer.traceFrom(e, steps, limit) || bm_checkCancel())
            return nullptr;
    }
    return hasError() ? nullptr : out.release();
}

} // namespace bm::kernel
