#include "brelmark/records/Shape.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>

namespace bm {

namespace {

bool shapePaintNear(double value, double wanted) { return std::fabs(value - wanted) <= kCoincidentTolerance; }

} // namespace

bool Shape::hasColor() const
{
    const Color &c = body.solid;
    const bool plainBody = body.kind == bkSolid && shapePaintNear(c.r, 0) && shapePaintNear(c.g, 0)
                           && shapePaintNear(c.b, 0) && shapePaintNear(c.a, 1);
    return !(plainBody && pen.kind == bkEmpty && opacity == 1.0);
}

} // namespace bm
