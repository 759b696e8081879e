#pragma once

#include "brelmark/records/Bitmap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bmtest {

// An 8-bit alpha bitmap of the given size with ink where the predicate holds.
inline bm::Bitmap inkWhere(std::uint32_t width, std::uint32_t height, const std::function<bool(int, int)> &ink)
{
    bm::Bitmap b;
    b.create(width, height, 8);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            b.data[y * b.bytesPerRow + x] = ink(int(x), int(y)) ? 255 : 0;
    return b;
}

// An 8-bit alpha bitmap drawn as rows of '#' (ink) and '.' (background), row 0 first.
inline bm::Bitmap inkRows(const std::vector<std::string> &rows)
{
    return inkWhere(std::uint32_t(rows.front().size()), std::uint32_t(rows.size()),
                    [&rows](int x, int y) { return rows[std::size_t(y)][std::size_t(x)] == '#'; });
}

} // namespace bmtest
