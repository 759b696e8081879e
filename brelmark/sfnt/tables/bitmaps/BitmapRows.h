#pragma once

#include "brelmark/records/Bitmap.h"

#include <algorithm>
#include <cstdint>

namespace ot {

// Exchanges the rows top for bottom.
inline void flipBitmapRows(bm::Bitmap &picture)
{
    if (picture.isEmpty() || picture.height < 2 || std::size_t{picture.height} * picture.bytesPerRow > picture.size)
        return;
    for (std::uint32_t top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.data + std::size_t{top} * picture.bytesPerRow,
                         picture.data + std::size_t{top + 1} * picture.bytesPerRow,
                         picture.data + std::size_t{bottom} * picture.bytesPerRow);
}

} // namespace ot
