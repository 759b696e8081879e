#pragma once

#include "brelmark/geometry/curves/Tolerances.h"
#include "brelmark/records/Component.h"

#include <algorithm>
#include <cmath>

namespace bm {

// Lies more than the coincident tolerance from its value rounded half away from zero.
inline bool isFractionalValue(double v)
{
    const double rounded = v > 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    return std::fabs(v - rounded) > kCoincidentTolerance;
}

inline bool hasFractionalComponentOffset(const ComponentList &components)
{
    return std::any_of(components.begin(), components.end(), [](const Component &c) {
        return isFractionalValue(c.matrix.dx) || isFractionalValue(c.matrix.dy);
    });
}

} // namespace bm
