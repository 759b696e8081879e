#pragma once

#include "brelmark/geometry/kernel/Kernel.h"
#include "brelmark/geometry/kernel/PathShelf.h"

#include <unordered_set>

namespace bm::kernel {

// Everything the kernel keeps between calls; one instance per thread.
struct State {
    int error = 0;
    long allocCount = 0;
    long allocFailureAfter = -1;
    bm_cancelCallback cancel = nullptr;
    bm_path *paths = nullptr; // head of the live-path list
    std::unordered_set<const bm_path *> live;
    PathShelf shelf;
    bm_nestNode *nestRoot = nullptr;
    bm_nestNode *resolveRoot = nullptr;
    long nestNodes = 0;
    bm_overlapGraph *graph = nullptr;
    long graphContours = 0;
    long graphEdges = 0;

    State() = default;
    State(const State &) = delete;
    State &operator=(const State &) = delete;
    // A thread that ends takes its paths and working structures with it.
    ~State();
};

State &state();

inline bool hasError() { return state().error != 0; }

// The common entry test: no pending error and a live handle.
inline bool pathUsable(const bm_path *path) { return !hasError() && bm_path_check(path); }

// Frees the nodes of a contour record and the record (the contour must be unlinked).
void releaseContour(bm_contour *contour);

} // namespace bm::kernel

namespace bmk = bm::kernel;
