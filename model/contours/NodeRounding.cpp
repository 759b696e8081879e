#include "model/contours/NodeRounding.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>

namespace node_rounding {

namespace {

double roundedCoordinate(double v)
{
    // roundHalfAway answers an int; larger values are whole numbers in practice and
    // std::round rounds them the same way without overflowing.
    return std::fabs(v) < 2.0e9 ? double(bm::roundHalfAway(v)) : std::round(v);
}

double snappedCoordinate(double v)
{
    const double whole = roundedCoordinate(v);
    return std::fabs(v - whole) < bm::kCoincidentTolerance ? whole : v;
}

} // namespace

QPointF rounded(const QPointF &point)
{
    return QPointF(roundedCoordinate(point.x()), roundedCoordinate(point.y()));
}

QPointF snapped(const QPointF &point)
{
    return QPointF(snappedCoordinate(point.x()), snappedCoordinate(point.y()));
}

} // namespace node_rounding
