#include "model/geometry/PlanarPredicates.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace planarpredicatesdetail {

double crossOf(const QPointF &u, const QPointF &v) { return u.x() * v.y() - u.y() * v.x(); }

double distanceToInfiniteLine(const QLineF &l, const QPointF &p)
{
    const QPointF d = l.p2() - l.p1();
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return std::min(QLineF(l.p1(), p).length(), QLineF(l.p2(), p).length());
    return std::fabs(crossOf(d, p - l.p1())) / length;
}

bool fuzzyEqualPoints(const QPointF &p, const QPointF &q)
{
    return bm::fuzzyEqual(p.x(), q.x()) && bm::fuzzyEqual(p.y(), q.y());
}

bool within(const QPointF &p, const QPointF &q, double tolerance)
{
    return std::fabs(p.x() - q.x()) <= tolerance && std::fabs(p.y() - q.y()) <= tolerance;
}

// Overlap of [a0, a1] and [b0, b1] in any order; false when they are apart.
bool rangeOverlap(double a0, double a1, double b0, double b1, double &low, double &high)
{
    const double from = std::max(std::min(a0, a1), std::min(b0, b1));
    const double to = std::min(std::max(a0, a1), std::max(b0, b1));
    if (!(from <= to))
        return false;
    low = from;
    high = to;
    return true;
}

} // namespace planarpredicatesdetail

bool segmentOnLine(const QLineF &l, const QLineF &m)
{
    return planarpredicatesdetail::distanceToInfiniteLine(l, m.p1()) <= 1e-9
           && planarpredicatesdetail::distanceToInfiniteLine(l, m.p2()) <= 1e-9;
}

bool sameLine(const QPointF &p1, const QPointF &p2, const QPointF &q1, const QPointF &q2)
{
    const auto equation = [](const QPointF &u, const QPointF &v) {
        return LineEquation{u.y() - v.y(), v.x() - u.x(), u.x() * v.y() - v.x() * u.y()};
    };
    return sameLineEquation(equation(p1, p2), equation(q1, q2));
}

bool sameLineEquation(const LineEquation &l, const LineEquation &m)
{
    return std::fabs(l.a * m.b - m.a * l.b) < 1e-9 && std::fabs(m.c * l.a - l.c * m.a) < 1e-9
           && std::fabs(m.c * l.b - l.c * m.b) < 1e-9;
}

bool directionsParallel(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &p)
{
    return vectorsParallel(b - a, p - c);
}

bool vectorsParallel(const QPointF &u, const QPointF &v)
{
    return std::fabs(planarpredicatesdetail::crossOf(u, v)) < 1e-9;
}

bool rectsNearlyEqual(const QRectF &r, const QRectF &s)
{
    const QRectF a = r.normalized(), b = s.normalized();
    return (a.topLeft() - b.topLeft()).manhattanLength()
               + (a.bottomRight() - b.bottomRight()).manhattanLength()
           < 1e-9;
}

bool isLeftOfLine(const QPointF &p, const QPointF &a, const QPointF &b)
{
    return planarpredicatesdetail::crossOf(b - a, p - a) > 0;
}

bool segmentBoxesOverlap(const QPointF &p0, const QPointF &p1, const QPointF &q0,
                         const QPointF &q1, QPointF &min, QPointF &max)
{
    double low = 0, high = 0;
    if (!planarpredicatesdetail::rangeOverlap(p0.x(), p1.x(), q0.x(), q1.x(), low, high))
        return false;
    min.setX(low);
    max.setX(high);
    if (!planarpredicatesdetail::rangeOverlap(p0.y(), p1.y(), q0.y(), q1.y(), low, high))
        return false;
    min.setY(low);
    max.setY(high);
    return true;
}

bool segmentsCross(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d,
                   double &u)
{
    using planarpredicatesdetail::fuzzyEqualPoints;
    if (fuzzyEqualPoints(a, c) || fuzzyEqualPoints(a, d) || fuzzyEqualPoints(b, c)
        || fuzzyEqualPoints(b, d))
        return false;
    const double den = (c.y() - d.y()) * (b.x() - a.x()) - (c.x() - d.x()) * (b.y() - a.y());
    if (std::fabs(den) <= 1e-12) {
        using planarpredicatesdetail::within;
        if (within(c, a, 1e-12) || within(c, b, 1e-12)) {
            u = 0;
            return true;
        }
        if (within(d, a, 1e-12) || within(d, b, 1e-12)) {
            u = 1;
            return true;
        }
        return false;
    }
    const double s = ((c.x() - a.x()) * (c.y() - d.y()) - (c.y() - a.y()) * (c.x() - d.x())) / den;
    if (s < 0 || s > 1)
        return false;
    const double along = ((c.y() - a.y()) * (b.x() - a.x()) - (c.x() - a.x()) * (b.y() - a.y())) / den;
    if (!(along >= 0 && along < 1))
        return false;
    u = along;
    return true;
}

bool segmentTouchesRect(const QPointF &p1, const QPointF &p2, const QRectF &r)
{
    const auto inside = [&r](const QPointF &p) {
        return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
    };
    if (inside(p1) || inside(p2))
        return true;
    const QPointF sides[][2] = {{r.topLeft(), r.topRight()},
                                {r.topRight(), r.bottomRight()},
                                {r.bottomRight(), r.bottomLeft()},
                                {r.bottomLeft(), r.topLeft()}};
    double u = 0;
    for (const auto &side : sides) {
        if (segmentsCross(p1, p2, side[0], side[1], u))
            return true;
    }
    return false;
}

bool linesCrossAtEndpoint(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d)
{
    const double den = (c.y() - d.y()) * (b.x() - a.x()) - (c.x() - d.x()) * (b.y() - a.y());
    if (std::fabs(den) <= 1e-6)
        return false;
    const double t = ((c.x() - a.x()) * (c.y() - d.y()) - (c.y() - a.y()) * (c.x() - d.x())) / den;
    const double u = ((c.y() - a.y()) * (b.x() - a.x()) - (c.x() - a.x()) * (b.y() - a.y())) / den;
    const auto atEnd = [](double v) { return std::fabs(v) <= 1e-6 || std::fabs(v - 1) <= 1e-6; };
    return atEnd(t) || atEnd(u);
}

bool pointInTriangle(const QPointF &v1, const QPointF &v2, const QPointF &v3, const QPointF &p)
{
    const double d = (v2.y() - v3.y()) * (v1.x() - v3.x()) + (v3.x() - v2.x()) * (v1.y() - v3.y());
    if (d == 0)
        return false;
    const auto l1 = static_cast<float>(
        ((v2.y() - v3.y()) * (p.x() - v3.x()) + (v3.x() - v2.x()) * (p.y() - v3.y())) / d);
    const auto l2 = static_cast<float>(
        ((v3.y() - v1.y()) * (p.x() - v3.x()) + (v1.x() - v3.x()) * (p.y() - v3.y())) / d);
    return l1 > 0 && l2 > 0 && 1.0f - l1 - l2 > 0;
}
