#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/records/Bitmap.h"

#include <cstdint>
#include <iosfwd>

namespace bm {

// A glyph image rendered at one size, kept by bitmap glyph data.
struct Rendered {
    Bitmap bitmap;
    std::int32_t rendered = 0;
    Point position;
    double metrics = 0;

    // The numbers, then the bitmap's sketch.
    void writeText(std::ostream &out) const;
};

} // namespace bm
