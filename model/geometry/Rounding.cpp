#include "model/geometry/Rounding.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>

double roundHalfAwayValue(double v)
{
    if (std::fabs(v) < 2e9)
        return bm::roundHalfAway(v);
    // Beyond the integer range (and for NaN) the same rule in doubles.
    return v > 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
}

void roundPoint(QPointF &p) { p = roundedPoint(p); }

QPointF roundedPoint(const QPointF &p)
{
    return QPointF(roundHalfAwayValue(p.x()), roundHalfAwayValue(p.y()));
}

double roundIfClose(double v, double tolerance)
{
    const double r = roundHalfAwayValue(v);
    return tolerance > std::fabs(v - r) ? r : v;
}

double roundIfWithin(double v, double tolerance)
{
    const double r = roundHalfAwayValue(v);
    return tolerance >= std::fabs(r - v) ? r : v;
}

void roundPointIfClose(QPointF &p, double tolerance) { p = roundedPointIfClose(p, tolerance); }

QPointF roundedPointIfClose(const QPointF &p, double tolerance)
{
    return QPointF(roundIfClose(p.x(), tolerance), roundIfClose(p.y(), tolerance));
}

void snapNearInteger(QPointF &p) { roundPointIfClose(p, bm::kCoincidentTolerance); }
