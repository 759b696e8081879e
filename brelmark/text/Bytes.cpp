#include "brelmark/text/Bytes.h"

#include <algorithm>

namespace bm {

bool bytesEqual(const std::vector<std::uint8_t> &a, const std::vector<std::uint8_t> &b) { return a == b; }

void swapBytes(void *a, void *b, std::size_t n)
{
    if (!a || !b)
        return;
    auto *first = static_cast<unsigned char *>(a);
    std::swap_ranges(first, first + n, static_cast<unsigned char *>(b));
}

} // namespace bm
