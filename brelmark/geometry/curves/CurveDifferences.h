#pragma once

#include "brelmark/geometry/curves/Curve.h"

namespace bm {

// Differences of a cubic's control points: the derivative over 3 is d1 + 2t*second + t^2*third.
struct CurveDifferences {
    Point d1;     // q1 - q0
    Point second; // (q2 - q1) - (q1 - q0)
    Point third;  // (q3 - q2) - 2(q2 - q1) + (q1 - q0)
};

inline CurveDifferences curveDifferences(const Curve &c)
{
    const Point d1 = c.q1 - c.q0;
    const Point d2 = c.q2 - c.q1;
    const Point d3 = c.q3 - c.q2;
    return {d1, d2 - d1, d3 - d2 * 2 + d1};
}

} // namespace bm
