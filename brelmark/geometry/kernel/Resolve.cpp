#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

#include <utility>

namespace {

// Snap distances, tried in turn. Ends that lie right at the distance are snapped or not as the
// rounding falls, which can leave the boundary open; another distance settles them. The first
// reaches past the intersection's own "same place" distance, with room for the rounding of
// crossings to the 0.001 grid.
constexpr double kResolveSnaps[] = {2 * bmk::kNear, 3.1 * bmk::kNear, 1.4 * bmk::kNear};

// The thread's overlap graph lives for one attempt.
struct ResolveGraphScope {
    ResolveGraphScope() = default;
    ResolveGraphScope(const ResolveGraphScope &) = delete;
    ResolveGraphScope &operator=(const ResolveGraphScope &) = delete;
    ~ResolveGraphScope() { bm_overlapGraph_free(); }
};

// The boundary of what the rule fills, as closed contours with the fill on their right; null when
// the path has no closed contour or on an error. `balanced` tells whether every vertex closed.
bm::PathPtr resolveBoundary(const bm_path *path, int rule, double snap, bool *balanced)
{
    ResolveGraphScope scope;
    bm_overlapGraph *graph = bm_overlapGraph_fromPath(path);
    if (!graph || !bmk::splitGraphEdges(graph, snap))
        return nullptr;
    bm_overlapGraph_updateBoxes(graph);
    bmk::EdgeTable table;
    if (!bmk::numberGraph(graph, table) || !bmk::markBoundaryEdges(rule, table))
        return nullptr;
    *balanced = bmk::boundaryBalanced(table);
    return bm::PathPtr(bmk::assembleBoundary(table));
}

} // namespace

bm_path *bm_path_resolve(const bm_path *path, int rule, int mode)
{
    static_cast<void>(mode); // every mode traces the same boundary
    if (!bmk::pathUsable(path))
        return nullptr;
    bm::PathPtr loops;
    for (double snap : kResolveSnaps) {
        bool balanced = false;
        bm::PathPtr attempt = resolveBoundary(path, rule, snap, &balanced);
        if (!attempt)
            return nullptr;
        loops = std::move(attempt);
        if (balanced)
            break;
    }
    bm_path *result = bmk::groupBoundary(loops.get());
    bm_path_freeResolveTree();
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
