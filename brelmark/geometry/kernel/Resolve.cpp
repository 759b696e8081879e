#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

namespace {

// The thread's overlap graph and resolve tree live for one resolution.
struct ResolveScope {
    ResolveScope() = default;
    ResolveScope(const ResolveScope &) = delete;
    ResolveScope &operator=(const ResolveScope &) = delete;
    ~ResolveScope()
    {
        bm_overlapGraph_free();
        bm_path_freeResolveTree();
    }
};

} // namespace

bm_path *bm_path_resolve(const bm_path *path, int rule, int mode)
{
    static_cast<void>(mode); // every mode traces the same boundary
    if (!bmk::pathUsable(path))
        return nullptr;
    ResolveScope scope;
    bm_overlapGraph *graph = bm_overlapGraph_fromPath(path);
    if (!graph || !bmk::splitGraphEdges(graph))
        return nullptr;
    bm_overlapGraph_updateBoxes(graph);
    bmk::EdgeTable table;
    if (!bmk::numberGraph(graph, table) || !bmk::markBoundaryEdges(rule, table))
        return nullptr;
    bm::PathPtr loops(bmk::assembleBoundary(table));
    if (!loops)
        return nullptr;
    bm_path *result = bmk::groupBoundary(loops.get());
    if (!result)
        return nullptr;
    result->resolved = 1;
    result->userData = path->userData;
    return result;
}

bm_path *bm_path_resolve(const bm_path *path, int mode)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    return bm_path_resolve(path, path->fillRule ? bm_ruleNonZero : bm_ruleEvenOdd, mode);
}

bm_path *bm_path_resolvePositive(const bm_path *path) { return bm_path_resolve(path, bm_rulePositive, 1); }
