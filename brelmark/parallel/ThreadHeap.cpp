#include "brelmark/parallel/ThreadHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <malloc.h>
#include <sys/mman.h>

namespace bm {

namespace {

constexpr std::size_t kReserveBytes = std::size_t{8} << 20;
constexpr std::uintptr_t kHugePageBytes = std::uintptr_t{2} << 20;

// The reserve is taken from the thread's heap, not from a mapping of its own, and stays
// in the heap once freed.
void keepReservesInTheHeaps()
{
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * kReserveBytes));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * kReserveBytes));
}

void adviseHugePages(std::uintptr_t begin, std::uintptr_t end)
{
    const std::uintptr_t first = (begin + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const std::uintptr_t last = end & ~(kHugePageBytes - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

void reserveThreadHeap()
{
    static std::once_flag settings;
    std::call_once(settings, keepReservesInTheHeaps);
    void *volatile reserve = std::malloc(kReserveBytes); // volatile: the compiler keeps the pair
    if (!reserve)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(reserve);
    adviseHugePages(begin, begin + kReserveBytes);
    std::free(reserve);
}

} // namespace bm
