#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

// Distances to lines and rectangles, and trimming and clipping of lines.

// P lies within the tolerance of segment AB, measured to the segment's point with P's
// parameter along the dominant axis (not along the perpendicular); never beyond an end.
bool isNearSegment(const QPointF &a, const QPointF &b, const QPointF &p, double tolerance);
bool isNearSegment(double ax, double ay, double bx, double by, double px, double py,
                   double tolerance);
inline bool pointNearSegment(const QPointF &a, const QPointF &b, const QPointF &p,
                             double tolerance)
{
    return isNearSegment(a, b, p, tolerance);
}
// To the infinite line through A and B (to A when they coincide).
double distanceToLine(const QPointF &a, const QPointF &b, const QPointF &p);
// Perpendicular when P projects strictly inside AB, else to the nearer end.
double distanceToSegment(const QPointF &a, const QPointF &b, const QPointF &p);
// 0 inside the rectangle, else to the nearest side.
double distanceToRect(const QRectF &r, const QPointF &p);
// The unit vector; the zero vector stays zero.
QPointF normalizedPoint(const QPointF &p);
inline QPointF unitVector(const QPointF &p) { return normalizedPoint(p); }

// Cohen-Sutherland clipping to the rectangle; false (the line unchanged) when nothing of it
// is inside.
bool clipLine(QLineF &line, const QRectF &r);
// Moves p1 by `start` towards p2 and p2 by `end` towards p1; a line too short for both
// collapses to one point (p1 + (p2 - p1) start / end, or p2 when end is 0).
void trimLine(QLineF &line, double start, double end);
QLineF trimmedLine(const QLineF &line, double start, double end);
// Handles of a gently bent curve from P1 to P2: a third of the distance long, at 20 and
// 185 degrees from the chord's direction.
void defaultCurveHandles(const QPointF &p1, const QPointF &p2, QPointF &h1, QPointF &h2);
