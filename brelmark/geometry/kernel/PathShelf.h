#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace bm::kernel {

// Storage for path records that never hands out an address twice, so that a stale handle can
// never name a newer path. Records are packed into pages of a reserved address range; a page
// whose records are all retired gives its memory back but keeps its addresses reserved.
class PathShelf {
public:
    PathShelf() = default;
    PathShelf(const PathShelf &) = delete;
    PathShelf &operator=(const PathShelf &) = delete;
    ~PathShelf();

    // A zeroed record, or null when no memory is left.
    bm_path *take();
    void retire(bm_path *path);

private:
    bool startPage();
    void releasePageIfEmpty(std::uintptr_t page);

    char *region_ = nullptr;   // current reserved range
    std::size_t regionUsed_ = 0; // bytes of the range already handed out as pages
    char *page_ = nullptr;     // page being filled
    std::size_t slotsUsed_ = 0; // records taken from the current page
    std::unordered_map<std::uintptr_t, int> liveByPage_;
};

} // namespace bm::kernel
