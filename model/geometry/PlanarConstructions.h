#pragma once

#include "model/geometry/LineEquation.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QTransform>

// Measures and constructions on points, lines and rectangles (y grows downwards in
// rectangles, as on the canvas).

// The angle between two vectors, 0 to pi.
double angleBetweenVectors(double ax, double ay, double bx, double by);
inline double angleBetween(double ax, double ay, double bx, double by)
{
    return angleBetweenVectors(ax, ay, bx, by);
}
inline double crossProduct(double a, double b, double c, double d) { return a * d - b * c; }
// 1 when b lies below a by more than the tolerance, -1 when above, else 0.
int compareWithTolerance(double a, double b, double tolerance);
// 1 left of AB beyond the band, -1 right of it, 0 within it.
int sideOfLine(const QPointF &p, const QPointF &a, const QPointF &b, double band);
inline QPointF pointDelta(const QPointF &a, const QPointF &b) { return b - a; }
inline void zeroPoint(QPointF &p) { p = QPointF(0, 0); }
// Where P lies along AB, measured on the dominant axis of B - A; 0 for a point segment.
double paramAlongSegment(const QPointF &a, const QPointF &b, const QPointF &p);
// Region bits: 1 left, 2 right, 4 above the top, 8 below the bottom.
int outCode(double x, double y, double left, double top, double right, double bottom);

// The crossing of the infinite lines P1P2 and P3P4; false for parallel lines.
bool lineIntersection(const QPointF &p1, const QPointF &p2, const QPointF &p3, const QPointF &p4,
                      QPointF &crossing);
// The crossing as parameters t along P1P2 and u along P3P4, unbounded.
bool lineIntersectionParams(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                            const QPointF &p4, double &t, double &u);
inline bool intersectLines(const QPointF &p0, const QPointF &p1, const QPointF &q0,
                           const QPointF &q1, double &t, double &u)
{
    return lineIntersectionParams(p0, p1, q0, q1, t, u);
}
bool intersectLineEquations(const LineEquation &l, const LineEquation &m, QPointF &crossing);

// Grows the rectangle to hold the point; the null rectangle at the origin counts as no
// rectangle yet and becomes the empty one at the point.
void extendRectToPoint(const QPointF &p, QRectF &r);
inline void extendRect(const QPointF &p, QRectF &r) { extendRectToPoint(p, r); }
// A segment through P at the angle (radians) reaching past the rectangle on both sides;
// nearly vertical lines run from the rectangle's top to its bottom.
QLineF spanLineAcrossRect(const QPointF &p, double angle, const QRectF &r);
// Maps the source's corners onto the target's; with keepAspect the source first takes the
// target's proportions about its centre.
bool rectMappingTransform(QRectF source, const QRectF &target, QTransform &transform,
                          bool keepAspect);
// Turns two handles about their node, each by half the deviation, so that they point
// exactly opposite each other; nothing when they deviate by more than the tolerance
// (radians). Answers whether they were aligned.
bool alignHandlesStraight(const QPointF &node, QPointF &h1, QPointF &h2, double tolerance);
