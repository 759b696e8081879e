#include "brelmark/records/Guide.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>

namespace bm {

bool Guide::isHorizontal() const { return std::fabs(p1.y - p0.y) <= kCoincidentTolerance; }

bool Guide::isVertical() const { return std::fabs(p1.x - p0.x) <= kCoincidentTolerance; }

} // namespace bm
