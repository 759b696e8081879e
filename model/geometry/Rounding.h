#pragma once

#include <QPointF>

// Rounding half away from zero (bm::roundHalfAway) for values of any size, and rounding
// that only applies to values already close to a whole number.

double roundHalfAwayValue(double v);
void roundPoint(QPointF &p);
QPointF roundedPoint(const QPointF &p);
// The rounded value when it lies closer than the tolerance, else v.
double roundIfClose(double v, double tolerance);
// The same with the tolerance itself counting as close.
double roundIfWithin(double v, double tolerance);
void roundPointIfClose(QPointF &p, double tolerance);
QPointF roundedPointIfClose(const QPointF &p, double tolerance);
// Near-integer snapping: coordinates within bm::kCoincidentTolerance of a whole number
// become that number.
void snapNearInteger(QPointF &p);
