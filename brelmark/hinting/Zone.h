#pragma once

#include "brelmark/geometry/pens/StemProgram.h"

#include <cstdint>
#include <string>

namespace bm {

class Transfer;

// An alignment zone of the font's hinting data. A top zone covers [position, position + width];
// a bottom zone covers [position - width, position].
struct Zone {
    std::string name;
    double position = 0;
    double width = 0;
    bool top = true;
    StemProgram program;

    // Whether the zones overlap, or their gap is below 2 * tolerance + 1.
    bool isNear(const Zone &other, double tolerance, bool &near, bool &overlap) const;
    // The two edges rounded half away from zero, the lower one first.
    void intValues(std::int32_t &bottom, std::int32_t &topEdge) const;
    void transferTo(Transfer &pen, bool type1, bool family) const;
};

} // namespace bm
