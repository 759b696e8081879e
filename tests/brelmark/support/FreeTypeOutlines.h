#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Rect.h"

#include <string>
#include <vector>

namespace bmtest {

// One glyph's outline as read by FreeType (unscaled, font units), with FreeType's exact box.
struct OutlineGlyph {
    unsigned index = 0;
    std::vector<bm::Contour> contours;
    bm::Rect exactBox; // empty for glyphs without points
};

// Every glyph outline of a font file, through FreeType. Throws std::runtime_error on failure.
std::vector<OutlineGlyph> loadOutlines(const std::string &fontPath);

} // namespace bmtest
