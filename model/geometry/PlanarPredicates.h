#pragma once

#include "model/geometry/LineEquation.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

// Yes/no questions about points, lines, segments, rectangles and triangles, each with its
// own absolute tolerance on the quantity named.

// Both ends of m lie within 1e-9 of the infinite line through l (of l's nearer end when l
// has no length).
bool segmentOnLine(const QLineF &l, const QLineF &m);
// The infinite lines p1p2 and q1q2 coincide.
bool sameLine(const QPointF &p1, const QPointF &p2, const QPointF &q1, const QPointF &q2);
bool sameLineEquation(const LineEquation &l, const LineEquation &m);
// B - A is parallel to P - C.
bool directionsParallel(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &p);
bool vectorsParallel(const QPointF &u, const QPointF &v);
// Corners of the normalised rectangles closer than 1e-9 in summed Manhattan length.
bool rectsNearlyEqual(const QRectF &r, const QRectF &s);
bool isLeftOfLine(const QPointF &p, const QPointF &a, const QPointF &b);

// Whether the bounding boxes of the segments overlap or touch; the common box goes to
// min and max, x first (the y outputs stay unwritten when x already fails).
bool segmentBoxesOverlap(const QPointF &p0, const QPointF &p1, const QPointF &q0,
                         const QPointF &q1, QPointF &min, QPointF &max);
// Whether AB crosses CD, at u along CD (0 <= u < 1). Segments sharing an end do not
// cross; parallel ones only when C or D lies on an end of AB.
bool segmentsCross(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d,
                   double &u);
// An end lies in the rectangle, or the segment crosses one of its sides.
bool segmentTouchesRect(const QPointF &p1, const QPointF &p2, const QRectF &r);
// The infinite lines cross at an end of either segment (within 1e-6 in parameter).
bool linesCrossAtEndpoint(const QPointF &a, const QPointF &b, const QPointF &c,
                          const QPointF &d);
// Strictly inside, decided in single precision: vertices and edges are outside.
bool pointInTriangle(const QPointF &v1, const QPointF &v2, const QPointF &v3, const QPointF &p);
