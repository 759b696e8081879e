#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Point.h"

// Point and curve helpers of the parallel contour builder.

// p moved beside the direction from a to b: positive distances go to the right of travel,
// dx scaling the x part of the normal and dy its y part. A zero direction leaves p in place.
bm::Point bm_offsetPoint(const bm::Point &p, const bm::Point &a, const bm::Point &b, double dx, double dy);

// Where the line through p along the unit vector u meets the line through q along the unit
// vector v; false when they turn by less than about 4.6 degrees (|sine| below 0.08).
bool bm_intersectDirectedLines(const bm::Point &p, const bm::Point &u, const bm::Point &q, const bm::Point &v,
                               bm::Point &meeting);

// The first crossing of the two curves' polylines (in the order of a's pieces, then b's), with
// the parameter of the crossing on each curve; false when the polylines do not cross.
bool bm_intersectCurves(const bm::Curve &a, const bm::Curve &b, bm::Point &crossing, double &ta, double &tb);
