#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/records/Color.h"

#include <cstdint>
#include <string>

namespace bm {

// A guide line through two points.
struct Guide {
    Point p0;
    Point p1;
    std::string name;
    Color color;
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;

    // The two y values (x values) agree within the coincident tolerance.
    bool isHorizontal() const;
    bool isVertical() const;
};

} // namespace bm
