#pragma once

#include "brelmark/geometry/curves/Tolerances.h"

#include <QPointF>

#include <cmath>

// Small vector helpers of the guide geometry.
namespace guidesdetail {

inline double norm(const QPointF &p)
{
    return std::hypot(p.x(), p.y());
}

inline double dot(const QPointF &a, const QPointF &b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Equal within a relative 1e-12 on both coordinates.
inline bool samePoint(const QPointF &a, const QPointF &b)
{
    return bm::fuzzyEqual(a.x(), b.x()) && bm::fuzzyEqual(a.y(), b.y());
}

// The foot of P on the infinite line through A and B; A when they are closer than 1e-5
// in Manhattan length.
inline QPointF footOnLine(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const QPointF d = b - a;
    if (d.manhattanLength() < 1e-5)
        return a;
    return a + d * (dot(p - a, d) / dot(d, d));
}

// The point of segment AB nearest to P.
inline QPointF nearestOnSegment(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const QPointF d = b - a;
    const double squared = dot(d, d);
    if (squared == 0)
        return a;
    const double t = dot(p - a, d) / squared;
    return a + d * (t < 0 ? 0 : t > 1 ? 1 : t);
}

} // namespace guidesdetail
