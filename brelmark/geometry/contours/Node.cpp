#include "brelmark/geometry/contours/Node.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>

namespace bm {

bool Node::hasFractionalPosition() const
{
    // Rounded in doubles so that coordinates beyond the int range cannot overflow.
    const auto fractional = [](double v) {
        const double rounded = v > 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
        return std::fabs(v - rounded) > kCoincidentTolerance;
    };
    return fractional(point.x) || fractional(point.y);
}

} // namespace bm
