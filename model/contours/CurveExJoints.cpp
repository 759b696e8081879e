#include "model/contours/CurveEx.h"

#include <QLineF>

#include <cmath>

namespace curve_detail {

struct LineCoefficients {
    double a, b, c;
};

LineCoefficients lineThrough(const QPointF &p, const QPointF &q)
{
    return {p.y() - q.y(), q.x() - p.x(), p.x() * q.y() - q.x() * p.y()};
}

bool sameLine(const LineCoefficients &l, const LineCoefficients &m)
{
    constexpr double kTolerance = 1e-9;
    return std::fabs(l.a * m.b - l.b * m.a) < kTolerance && std::fabs(l.a * m.c - l.c * m.a) < kTolerance &&
           std::fabs(l.b * m.c - l.c * m.b) < kTolerance;
}

// The signed angle from one line to another in degrees, within (-180, 180].
double signedAngle(const QLineF &from, const QLineF &to)
{
    const double angle = from.angleTo(to);
    return angle > 180 ? angle - 360 : angle;
}

bool intersectInfiniteLines(const QPointF &a0, const QPointF &a1, const QPointF &b0, const QPointF &b1, QPointF &out)
{
    const QPointF da = a1 - a0, db = b1 - b0;
    const double denominator = da.x() * db.y() - da.y() * db.x();
    if (std::fabs(denominator) < 1e-9)
        return false;
    const QPointF w = b0 - a0;
    out = a0 + da * ((w.x() * db.y() - w.y() * db.x()) / denominator);
    return true;
}

} // namespace curve_detail

bool CurveEx::smooth(const CurveEx &prev) const
{
    if (countPoints < 2 || prev.countPoints < 2 || !(prev.p1() == p0()))
        return false;
    const QPointF &beforeJoint = prev.points[prev.countPoints - 2];
    return curve_detail::sameLine(curve_detail::lineThrough(beforeJoint, prev.p1()),
                                  curve_detail::lineThrough(points[0], points[1]));
}

bool CurveEx::extremum(const CurveEx &prev) const
{
    if (countPoints < 3 || prev.countPoints < 3 || !(prev.p1() == p0()))
        return false;
    const QPointF incoming = prev.p1() - prev.points[prev.countPoints - 2];
    const QPointF outgoing = points[1] - points[0];
    const auto sameWay = [&](double thisStart, double thisEnd, double prevStart, double prevEnd) {
        return (thisEnd > thisStart && prevEnd > prevStart) || (thisStart >= thisEnd && prevStart >= prevEnd);
    };
    if (incoming.x() == 0 && outgoing.x() == 0)
        return sameWay(p0().x(), p1().x(), prev.p0().x(), prev.p1().x());
    if (incoming.y() == 0 && outgoing.y() == 0)
        return sameWay(p0().y(), p1().y(), prev.p0().y(), prev.p1().y());
    return false;
}

bool CurveEx::improve(double curvature)
{
    if (countPoints != 4)
        return false;
    QPointF *p = points;
    const QLineF chord(p[0], p[3]);
    const double alpha1 = curve_detail::signedAngle(chord, QLineF(p[0], p[1]));
    const double alpha2 = curve_detail::signedAngle(chord, QLineF(p[2], p[3]));
    if (std::fabs(alpha1) >= 80 || std::fabs(alpha2) >= 80)
        return false;
    if ((alpha1 > 0 && alpha2 > 0) || (alpha1 < 0 && alpha2 < 0))
        return false; // an S-shaped segment has no single handle crossing to balance around
    QPointF crossing;
    if (!curve_detail::intersectInfiniteLines(p[0], p[1], p[3], p[2], crossing))
        return false;
    const auto same = [](const QPointF &a, const QPointF &b) { return a.x() == b.x() && a.y() == b.y(); };
    if (same(crossing, p[0]) || same(crossing, p[3]))
        return false;
    const double tension0 = QLineF(p[0], p[1]).length() / QLineF(p[0], crossing).length();
    const double tension1 = QLineF(p[3], p[2]).length() / QLineF(p[3], crossing).length();
    double k = (tension0 + tension1) / 2;
    if (curvature != 1.0)
        k *= curvature;
    p[1] = p[0] + k * (crossing - p[0]);
    p[2] = p[3] + k * (crossing - p[3]);
    return true;
}
