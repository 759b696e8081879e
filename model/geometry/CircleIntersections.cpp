#include "model/geometry/CircleIntersections.h"

#include <cmath>
#include <utility>

namespace circleintersectionsdetail {

// The line a x + b y + c = 0 against the circle of radius r about the origin.
int lineCircleAtOrigin(double a, double b, double c, double r, QPointF &first, QPointF &second)
{
    const double g = a * a + b * b;
    const double reach = r * r * g;
    if (!(g > 0) || c * c > reach + 1e-18)
        return 0;
    const QPointF foot(-a * c / g, -b * c / g);
    if (std::fabs(c * c - reach) < 1e-18) {
        first = foot;
        return 1;
    }
    const double m = std::sqrt((r * r - c * c / g) / g);
    first = foot + QPointF(-m * b, m * a);
    second = foot + QPointF(m * b, -m * a);
    const double xGap = second.x() - first.x();
    const bool sameX = std::fabs(xGap) <= 1e-12 * std::fmax(1.0, std::fabs(first.x()));
    if (sameX ? second.y() < first.y() : xGap < 0)
        std::swap(first, second);
    return 2;
}

QPointF turnedAbout(const QPointF &centre, const QPointF &p, double angle)
{
    const QPointF v = p - centre;
    const double c = std::cos(angle), s = std::sin(angle);
    return centre + QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
}

double directionAngle(const QPointF &v)
{
    if (v.x() == 0)
        return v.y() < 0 ? -M_PI / 2 : M_PI / 2;
    const double angle = std::atan(v.y() / v.x());
    return v.x() < 0 ? angle + M_PI : angle;
}

// Outer tangents of a small circle about `small` and a larger one on the same horizontal
// line to its right, at distance `distance`.
bool horizontalTangentPoints(const QPointF &small, double rs, double distance, double rl,
                             QPointF points[4])
{
    const double k = rs / rl;
    const double w = distance * k / (1 - k);
    const double reach = w * w - rs * rs;
    if (!(reach > 0) || !(k > 0))
        return false;
    const double a = std::sqrt(reach);
    const QPointF homothety = small - QPointF(w, 0);
    const QPointF large = small + QPointF(distance, 0);
    return circleCircleIntersections(small, rs, homothety, a, points[0], points[1]) == 2
           && circleCircleIntersections(large, rl, homothety, a / k, points[2], points[3]) == 2;
}

} // namespace circleintersectionsdetail

int lineCircleIntersections(double a, double b, double c, double r, const QPointF &centre,
                            QPointF &first, QPointF &second)
{
    QPointF p, q;
    const double relative = c + a * centre.x() + b * centre.y();
    const int count = circleintersectionsdetail::lineCircleAtOrigin(a, b, relative, r, p, q);
    if (count > 0)
        first = p + centre;
    if (count > 1)
        second = q + centre;
    return count;
}

int circleCircleIntersections(const QPointF &centre1, double r1, const QPointF &centre2,
                              double r2, QPointF &first, QPointF &second)
{
    const double dx = centre2.x() - centre1.x(), dy = centre2.y() - centre1.y();
    if (std::fabs(dx) < 1e-18 && std::fabs(dy) < 1e-18)
        return 0;
    // The radical line, relative to the first centre.
    const double h = dx * dx + dy * dy + r1 * r1 - r2 * r2;
    QPointF p, q;
    const int count = circleintersectionsdetail::lineCircleAtOrigin(-2 * dx, -2 * dy, h, r1, p, q);
    if (count > 0)
        first = p + centre1;
    if (count > 1)
        second = q + centre1;
    return count;
}

int circleTangentPoints(const QPointF &centre1, double r1, const QPointF &centre2, double r2,
                        QPointF &on1First, QPointF &on1Second, QPointF &on2First,
                        QPointF &on2Second)
{
    const bool swapped = r1 > r2;
    const QPointF small = swapped ? centre2 : centre1;
    const QPointF large = swapped ? centre1 : centre2;
    const double rs = swapped ? r2 : r1;
    double rl = swapped ? r1 : r2;
    if (rl == rs)
        rl += 0.001;
    const QPointF towards = large - small;
    const double angle = circleintersectionsdetail::directionAngle(towards);
    const double distance = std::hypot(towards.x(), towards.y());
    QPointF points[4];
    if (!circleintersectionsdetail::horizontalTangentPoints(small, rs, distance, rl, points))
        return 0;
    for (QPointF &point : points)
        point = circleintersectionsdetail::turnedAbout(small, point, angle);
    if (swapped) {
        on1First = points[3];
        on1Second = points[2];
        on2First = points[1];
        on2Second = points[0];
    } else {
        on1First = points[0];
        on1Second = points[1];
        on2First = points[2];
        on2Second = points[3];
    }
    return 2;
}
