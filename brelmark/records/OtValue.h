#pragma once

#include <cstdint>
#include <vector>

namespace bm {

// A size-specific adjustment of a coordinate.
struct DeviceRecord {
    std::uint16_t ppm = 0; // pixels per em
    std::int8_t correction = 0;
};

// A coordinate that may be tied to a node and carry size-specific adjustments.
struct OtValue {
    double value = 0;
    std::int16_t link = -1; // node index, -1 when unlinked
    std::vector<DeviceRecord> device;
};

} // namespace bm
