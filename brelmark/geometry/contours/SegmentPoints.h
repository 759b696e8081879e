#pragma once

#include "brelmark/geometry/curves/Point.h"

#include <vector>

namespace bm {

// Measures of the point lists that Contour::segmentPoints fills: two points for a line,
// four for a cubic.

// A cubic of four points by its arc length; otherwise the distance from first to last.
double pointsLength(const std::vector<Point> &points);
// The sine of the turn from the end direction of p to the start direction of q (cross product
// of the unit vectors); 0 when either has fewer than 2 points.
double turnBetween(const std::vector<Point> &p, const std::vector<Point> &q);

} // namespace bm
