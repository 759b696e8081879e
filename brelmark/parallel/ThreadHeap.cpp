#include "brelmark/parallel/ThreadHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace bm {

namespace {

constexpr std::uintptr_t kHugePageBytes = std::uintptr_t{2} << 20;
// The C library's largest threshold below which blocks come from the heaps themselves.
constexpr std::size_t kHeapBlockLimit = std::size_t{32} << 20;
constexpr std::size_t kReserveBytes = kHeapBlockLimit - 2 * kHugePageBytes;
// The C library's header before each block it hands out; the filler's size is rounded up
// by at most as much again.
constexpr std::size_t kChunkHeader = 2 * sizeof(std::size_t);

// The reserve is taken from the thread's heap, not from a mapping of its own, and stays
// in the heap once freed.
void keepReservesInTheHeaps()
{
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapBlockLimit));
}

std::uintptr_t hugePageAbove(std::uintptr_t address) { return (address + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }

// The main heap is the one that grows at the program break.
bool inMainHeap(std::uintptr_t address) { return address < reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

struct AdvisedRange {
    std::uintptr_t begin;
    std::uintptr_t end;
};

// What the heaps have advised so far, and the blocks that cover their free space below the
// first huge-page boundary: never written, they cost address space only; kept here,
// reachable for leak checkers.
struct HeapRecord {
    std::mutex mutex;
    std::vector<AdvisedRange> advised;
    std::vector<void *> fillers;

    bool covers(std::uintptr_t begin, std::uintptr_t end) const
    {
        for (const AdvisedRange &range : advised)
            if (range.begin <= begin && end <= range.end)
                return true;
        return false;
    }

    bool advisedAt(std::uintptr_t address) const { return covers(address, address + 1); }
};

HeapRecord &heapRecord()
{
    static HeapRecord record;
    return record;
}

// Memory below the main heap's next huge-page boundary can only be mapped page by page, at
// a fault each. A block covering it, taken where the heap's free space begins, makes what
// follows start on the boundary. The main heap holds most of a font; a helper's heap starts
// page by page, so that a helper that allocates little takes no huge page. Returns the
// reserve, from the boundary on where that worked.
void *reserveFromHugePageBoundary(HeapRecord &record)
{
    void *probe = std::malloc(kReserveBytes);
    const auto begin = reinterpret_cast<std::uintptr_t>(probe);
    const std::uintptr_t gap = hugePageAbove(begin) - begin;
    if (!probe || !inMainHeap(begin) || record.advisedAt(begin) || gap < 4 * kChunkHeader)
        return probe;
    std::free(probe);
    void *filler = std::malloc(gap - kChunkHeader);
    if (filler == probe)
        record.fillers.push_back(filler);
    else
        std::free(filler);
    return std::malloc(kReserveBytes);
}

} // namespace

void reserveThreadHeap()
{
    static std::once_flag settings;
    std::call_once(settings, keepReservesInTheHeaps);
    thread_local bool reserved = false;
    if (reserved)
        return;
    reserved = true;
    HeapRecord &record = heapRecord();
    const std::lock_guard<std::mutex> lock(record.mutex);
    void *reserve = reserveFromHugePageBoundary(record);
    if (!reserve)
        return;
    // A reserve behind a filler starts a header or two past the boundary.
    const auto begin = reinterpret_cast<std::uintptr_t>(reserve);
    const std::uintptr_t first = hugePageAbove(begin - 2 * kChunkHeader);
    const std::uintptr_t last = (begin + kReserveBytes) & ~(kHugePageBytes - 1);
    if (last > first && !record.covers(first, last)) {
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
        record.advised.push_back({first, last});
    }
    std::free(reserve);
}

} // namespace bm
