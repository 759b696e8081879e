#pragma once

#include "brelmark/sfnt/Tags.h"

#include <array>
#include <cstddef>

namespace ot {

// The data order of a freshly built font.
extern const std::array<const char *, 42> recommendedTableOrder;
// The tables asked of a table server, in this order.
extern const std::array<const char *, 36> tableServerOrder;

// Index of the tag in the list, or the list's size when it is not there.
template <std::size_t N>
std::size_t tableOrderIndex(const std::array<const char *, N> &order, Tag tag)
{
    std::size_t i = 0;
    while (i < N && !bm::tagEquals(tag, order[i]))
        ++i;
    return i;
}

} // namespace ot
