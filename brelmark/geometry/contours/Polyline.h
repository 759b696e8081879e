#pragma once

#include "brelmark/geometry/curves/Point.h"

#include <vector>

namespace bm {

struct Curve;

// A flattened outline; u is the index of the node a vertex stands for, -1 for curve samples.
using Polyline = std::vector<PointU>;

void appendPolylinePoint(Polyline &polyline, const Point &p, int index);
// Appends the samples of one cubic piece: quality > 0 renders, < 0 samples evenly, 0 adds nothing.
void appendCurvePolyline(Polyline &polyline, const Curve &curve, int quality, int index);

bool pointInPolygon(const Point &p, const Polyline &polygon);
bool pointInPolygonByRule(const Point &p, const Polyline &polygon, bool winding);

// Start-offset search between two flattened contours.
double alignmentCost(const Polyline &a, const Polyline &b, int offset, const Point &cornerA,
                     const Point &cornerB);
int bestStartOffset(const Polyline &a, const Polyline &b);
int nextNodeVertex(const Polyline &polyline, int index);

} // namespace bm
