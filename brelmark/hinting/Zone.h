#pragma once

#include <cstdint>
#include <string>

namespace bm {

// An alignment zone of the font's hinting data. A zone of a non-zero type covers
// [position, position + width]; a zone of type 0 covers [position - width, position].
struct Zone {
    std::string name;
    double position = 0;
    double width = 0;
    std::int32_t type = 1; // 1 for a default zone

    // Whether the zones overlap, or their gap is below 2 * tolerance + 1.
    bool isNear(const Zone &other, double tolerance, bool &near, bool &overlap) const;
};

} // namespace bm
