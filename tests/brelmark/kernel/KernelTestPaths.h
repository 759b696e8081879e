#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/kernel/Kernel.h"

#include <string>
#include <vector>

// Builders and measures for kernel paths in the kernel tests.
namespace kerneltest {

// Axis-aligned rectangle; clockwise with y up when asked.
void addRect(bm_path *path, double x0, double y0, double x1, double y1, bool clockwise);
// Circle of `segments` cubic arcs starting at its rightmost point.
void addCircle(bm_path *path, double cx, double cy, double r, int segments, bool clockwise);
// A closed polygon through the points in order.
void addPolygon(bm_path *path, const std::vector<bm_point> &points);

// Exact signed area of every contour summed, positive for counter-clockwise (y up).
double signedArea(const bm_path *path);
double contourSignedArea(const bm_contour *contour);

// The contours of a glyph outline with quadratic pieces raised to cubics.
bm::PathPtr pathFromOutline(const std::vector<bm::Contour> &contours);

// Each contour as a polyline, every curve cut into `perCurve` chords.
std::vector<std::vector<bm_point>> flatten(const bm_path *path, int perCurve);

// One line per contour: group, orientation and points, for failure messages.
std::string describe(const bm_path *path);

// Every contour is closed, outer contours (those opening a new group) run clockwise and the
// contours after them in the same group counter-clockwise; the text says what is wrong, if anything.
std::string checkResolvedShape(const bm_path *path);

} // namespace kerneltest
