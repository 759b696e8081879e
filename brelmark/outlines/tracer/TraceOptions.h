#pragma once

#include <cstdint>

namespace bm {

// How a bitmap is traced into contours.
struct TraceOptions {
    std::int32_t tolerance = 1;       // scan step and geometric tolerance, in pixels (at least 1)
    double curveFit = 1.0;            // largest deviation of a fitted curve from the traced polygon
    std::int32_t straightenAngle = 0; // degrees; smaller direction changes are straightened out
    std::int32_t curveDegree = 3;     // 3 cubic, 2 quadratic, anything else straight lines only
    bool extremes = false;            // add nodes at horizontal and vertical extremes
    std::int32_t minSize = 0;         // above 0: contours smaller in both width and height are dropped
};

} // namespace bm
