#include "model/segments/LineCrossings.h"

#include "model/contours/CurveEx.h"
#include "model/geometry/PlanarConstructions.h"
#include "model/geometry/RootSolvers.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

void LineHits::add(const QPointF &point, double curveParam, double lineParam)
{
    if (count == kCapacity)
        return;
    points[count] = point;
    curveParams[count] = curveParam;
    lineParams[count] = lineParam;
    ++count;
}

bool LineHits::hasCurveParamNear(double t, double tolerance) const
{
    for (int i = 0; i < count; ++i) {
        if (std::fabs(curveParams[i] - t) <= tolerance)
            return true;
    }
    return false;
}

bool LineHits::hasLineParamNear(double s, double tolerance) const
{
    for (int i = 0; i < count; ++i) {
        if (std::fabs(lineParams[i] - s) <= tolerance)
            return true;
    }
    return false;
}

double snapUnitParam(double t)
{
    constexpr double kSnap = 1e-5;
    if (std::fabs(t) < kSnap)
        return 0;
    if (std::fabs(t - 1) < kSnap)
        return 1;
    return t;
}

namespace line_crossing_detail {

double cubicCoordinate(double a, double b, double c, double d, double t) { return ((a * t + b) * t + c) * t + d; }

// Distance from q to the segment l0 -> l1, and the fraction of q's projection along it.
double distanceToSegment(const QPointF &q, const QPointF &l0, const QPointF &l1, double &fraction)
{
    const QPointF d = l1 - l0;
    const double squared = QPointF::dotProduct(d, d);
    fraction = squared <= 1e-12 ? 0 : QPointF::dotProduct(q - l0, d) / squared;
    if (fraction > 0 && fraction < 1)
        return QLineF(q, l0 + d * fraction).length();
    return std::min(QLineF(q, l0).length(), QLineF(q, l1).length());
}

int crossLineWithLine(const QPointF &a0, const QPointF &a1, const QPointF &l0, const QPointF &l1, LineHits &hits)
{
    const double det = (a0.y() - a1.y()) * (l1.x() - l0.x()) - (l0.y() - l1.y()) * (a1.x() - a0.x());
    if (std::fabs(det) < 1e-9)
        return 0;
    QPointF point;
    if (QLineF(a0, a1).intersects(QLineF(l0, l1), &point) != QLineF::BoundedIntersection)
        return 0;
    hits.add(point, paramAlongSegment(a0, a1, point), paramAlongSegment(l0, l1, point));
    return 1;
}

// The ends of a cubic lying on the line that the root search missed.
int addCubicEndsOnLine(const QPointF *cubic, const QPointF &l0, const QPointF &l1, LineHits &hits)
{
    int added = 0;
    for (const int end : {0, 1}) {
        const QPointF &q = cubic[end * 3];
        double fraction = 0;
        if (distanceToSegment(q, l0, l1, fraction) > 1e-12)
            continue;
        if (hits.hasCurveParamNear(end, 1e-5) || hits.hasLineParamNear(fraction, 1e-5))
            continue;
        hits.add(q, end, fraction);
        ++added;
    }
    return added;
}

} // namespace line_crossing_detail

int intersectCubicWithLine(const QPointF *cubic, const QPointF &l0, const QPointF &l1, LineHits &hits, bool bounded)
{
    const QPointF a = -cubic[0] + 3 * cubic[1] - 3 * cubic[2] + cubic[3];
    const QPointF b = 3 * cubic[0] - 6 * cubic[1] + 3 * cubic[2];
    const QPointF c = 3 * (cubic[1] - cubic[0]);
    const QPointF &d = cubic[0];
    // The line implicitly: n(x, y) = nx x + ny y + n0, zero on the line.
    const double nx = l1.y() - l0.y();
    const double ny = l0.x() - l1.x();
    const double n0 = (l1.x() - l0.x()) * l0.y() + (l0.y() - l1.y()) * l0.x();
    double roots[3];
    const int found = solveCubic(nx * a.x() + ny * a.y(), nx * b.x() + ny * b.y(), nx * c.x() + ny * c.y(),
                                 nx * d.x() + ny * d.y() + n0, roots[0], roots[1], roots[2]);
    int added = 0;
    for (int i = 0; i < found && i < 3; ++i) {
        const double t = snapUnitParam(roots[i]);
        if (t < 0 || t > 1)
            continue;
        const QPointF point(line_crossing_detail::cubicCoordinate(a.x(), b.x(), c.x(), d.x(), t),
                            line_crossing_detail::cubicCoordinate(a.y(), b.y(), c.y(), d.y(), t));
        const double s = snapUnitParam(paramAlongSegment(l0, l1, point));
        if (bounded && (s < 0 || s > 1))
            continue;
        hits.add(point, t, s);
        ++added;
    }
    return added;
}

int intersectQuadraticWithLine(const QPointF *quadratic, const QPointF &l0, const QPointF &l1, LineHits &hits)
{
    const QPointF d = l1 - l0;
    if (d.x() == 0 && d.y() == 0)
        return 0;
    const QPointF &p0 = quadratic[0];
    const QPointF linear = 2 * (quadratic[1] - p0);
    const QPointF square = p0 - 2 * quadratic[1] + quadratic[2];
    // Signed offset from the line as a polynomial in u, scaled so that either axis may be 0.
    double a2, a1, a0;
    if (d.y() == 0) {
        a2 = square.y() / d.x();
        a1 = linear.y() / d.x();
        a0 = (p0.y() - l0.y()) / d.x();
    } else if (d.x() == 0) {
        a2 = square.x() / d.y();
        a1 = linear.x() / d.y();
        a0 = (p0.x() - l0.x()) / d.y();
    } else {
        a2 = square.x() / d.x() - square.y() / d.y();
        a1 = linear.x() / d.x() - linear.y() / d.y();
        a0 = (p0.x() - l0.x()) / d.x() - (p0.y() - l0.y()) / d.y();
    }
    double roots[2];
    int found = 0;
    if (std::fabs(a2) <= 1e-12) {
        // The curve moves across the line at a steady rate: one crossing at most.
        if (std::fabs(a1) <= 1e-12)
            return 0;
        roots[found++] = -a0 / a1;
    } else {
        const double discriminant = a1 * a1 - 4 * a2 * a0;
        if (discriminant < 0)
            return 0;
        const double root = std::sqrt(discriminant);
        roots[0] = (-a1 - root) / (2 * a2);
        roots[1] = (-a1 + root) / (2 * a2);
        if (roots[0] > roots[1])
            std::swap(roots[0], roots[1]);
        found = 2;
    }
    int added = 0;
    for (int i = 0; i < found; ++i) {
        const double u = roots[i];
        if (u < 0 || u > 1)
            continue;
        const QPointF q = p0 + linear * u + square * (u * u);
        const double v = paramAlongSegment(l0, l1, q);
        if (v <= 0 || v > 1)
            continue;
        hits.add(q, u, v);
        ++added;
    }
    return added;
}

int crossSegmentWithLine(const CurveEx &segment, const QPointF &l0, const QPointF &l1, LineHits &hits)
{
    switch (segment.countPoints) {
    case 2:
        return line_crossing_detail::crossLineWithLine(segment.points[0], segment.points[1], l0, l1, hits);
    case 3:
        return intersectQuadraticWithLine(segment.points, l0, l1, hits);
    case 4: {
        // The line's box against the hull's box widened a little: a cheap, conservative rejection.
        const QRectF box = segment.brect.adjusted(-0.1, -0.1, 0.1, 0.1);
        if (!box.intersects(QRectF(l0, l1).normalized().adjusted(-1e-12, -1e-12, 1e-12, 1e-12)))
            return 0;
        const int found = intersectCubicWithLine(segment.points, l0, l1, hits, true);
        return found + line_crossing_detail::addCubicEndsOnLine(segment.points, l0, l1, hits);
    }
    default:
        return 0;
    }
}
