#pragma once

#include <cstdint>

namespace bm {

// Vertical extremes of the glyphs at one pixel height.
struct VdmxRecord {
    std::uint16_t yPelHeight = 0;
    std::int16_t yMax = 0;
    std::int16_t yMin = 0;
};

} // namespace bm
