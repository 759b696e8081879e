#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

#include <vector>

// Measures for the curve-fitting tests.
namespace fittest {

// `count` points around a circle, counter-clockwise from its rightmost point; closes when asked.
std::vector<bm_point> circlePoints(double cx, double cy, double r, int count, bool close);
// The largest distance from any of the points to the path's outline.
double farthestFrom(const bm_path *path, const std::vector<bm_point> &points);
// Segments of every contour that are curves and lines.
int countCurves(const bm_path *path);
int countLines(const bm_path *path);
// Installs a kernel cancel callback for the scope.
struct CancelScope {
    explicit CancelScope(bm_cancelCallback callback) { bm_setCancelCallback(callback); }
    ~CancelScope() { bm_setCancelCallback(nullptr); }
};

} // namespace fittest
