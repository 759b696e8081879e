#include "brelmark/geometry/OutlineBlend.h"

namespace bm {

// Contour matching is not available: no correspondence is made and the result says so.
bool blendGlyphOutlines(Shape &, const Shape &, Shape &, double, double) { return false; }

} // namespace bm
