#include "brelmark/glyphs/Serials.h"

#include <atomic>

namespace bm {

std::int32_t nextSerial()
{
    static std::atomic<std::int32_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

} // namespace bm
