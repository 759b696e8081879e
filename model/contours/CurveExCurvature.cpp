#include "model/contours/CurveEx.h"

#include "model/geometry/LineHelpers.h"

#include <cmath>

namespace curve_curvature_detail {

double directionAngle(const QPointF &v) { return std::atan2(v.y(), v.x()); }

// One piece of a Hobby spline with tension 1 from p0 to p1, leaving p0 along the unit vector
// d0 and arriving at p1 along d1: its two inner control points.
void hobbyPiece(const QPointF &p0, const QPointF &p1, const QPointF &d0, const QPointF &d1, QPointF &c0, QPointF &c1)
{
    const QPointF chord = p1 - p0;
    const double length = std::hypot(chord.x(), chord.y());
    const double psi = length == 0 ? 0 : directionAngle(chord);
    const double theta = directionAngle(d0) - psi;
    const double phi = psi - directionAngle(d1);
    const double st = std::sin(theta), ct = std::cos(theta), sp = std::sin(phi), cp = std::cos(phi);
    const double g = (st - 0.07 * sp) * 1.597 * (sp - 0.07 * st) * (ct - cp);
    c0 = p0 + d0 * (length * (2 + g) / (1 + 0.63 * ct + 0.37 * cp) / 3);
    c1 = p1 - d1 * (length * (2 - g) / (1 + 0.63 * cp + 0.37 * ct) / 3);
}

// The tangent at b of the circle through a, b and c (along the line when they are collinear).
QPointF jointDirection(const QPointF &a, const QPointF &b, const QPointF &c)
{
    const double o = 2 * ((c.y() - b.y()) * (b.x() - a.x()) - (c.x() - b.x()) * (b.y() - a.y()));
    QPointF e;
    if (std::fabs(o) < 0.001) {
        e = (a - c) * QPointF::dotProduct(b - c, b - a);
    } else {
        const double k1 = QPointF::dotProduct(b, b) - QPointF::dotProduct(a, a);
        const double k2 = QPointF::dotProduct(c, c) - QPointF::dotProduct(a, a);
        const double cx = (k1 * (c.y() - a.y()) - k2 * (b.y() - a.y())) / o;
        const double cy = (k2 * (b.x() - a.x()) - k1 * (c.x() - a.x())) / o;
        const double side = (c.x() - a.x()) * (b.y() - a.y()) - (b.x() - a.x()) * (c.y() - a.y());
        e = QPointF(b.y() - cy, cx - b.x()) * (side < 0 ? -1.0 : 1.0);
    }
    return normalizedPoint(e);
}

// A given direction, or the fallback where it is too short to count.
QPointF directionOr(const QPointF &given, const QPointF &fallback)
{
    const bool absent = std::fabs(given.x()) < 1e-5 && std::fabs(given.y()) < 1e-5;
    return normalizedPoint(absent ? fallback : given);
}

} // namespace curve_curvature_detail

void CurveEx::smoothCurvature(CurveEx &next, bool complete)
{
    if (countPoints < 2 || next.countPoints < 2)
        return;
    const QPointF a = p0(), b = p1(), c = next.p1();
    using curve_curvature_detail::directionOr;
    const QPointF joint = directionOr(curve_curvature_detail::jointDirection(a, b, c), c - a);
    const QPointF start = directionOr(normalizedPoint(points[1] - points[0]), b - a);
    const QPointF end = directionOr(normalizedPoint(next.p1() - next.points[next.countPoints - 2]), c - b);
    QPointF first0, first1, second0, second1;
    curve_curvature_detail::hobbyPiece(a, b, start, joint, first0, first1);
    curve_curvature_detail::hobbyPiece(b, c, joint, end, second0, second1);
    next.bcp0() = second0;
    bcp1() = first1;
    if (complete) {
        bcp0() = first0;
        next.bcp1() = second1;
    }
}
