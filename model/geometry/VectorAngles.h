#pragma once

#include <QPointF>
#include <QTransform>

// The direction of a vector in radians, in [-pi/2, 3pi/2): atan(y / x), plus pi for x < 0;
// straight up or down for x = 0 (the zero vector gives -pi/2).
double vectorAngle(const QPointF &v);
// The direction from q to p.
inline double angleTo(const QPointF &p, const QPointF &q) { return vectorAngle(p - q); }
inline double angleOf(double x1, double y1, double x2, double y2)
{
    return vectorAngle(QPointF(x1 - x2, y1 - y2));
}
// How long the transform makes a unit step along x.
double transformScale(const QTransform &t);
