#include "model/geometry/PlanarConstructions.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace planarconstructionsdetail {

double crossOf(const QPointF &u, const QPointF &v) { return u.x() * v.y() - u.y() * v.x(); }

// The direction from the node, in [0, 2 pi).
double fullTurnAngle(const QPointF &v)
{
    const double angle = std::atan2(v.y(), v.x());
    return angle < 0 ? angle + 2 * M_PI : angle;
}

QPointF turnedAbout(const QPointF &centre, const QPointF &p, double angle)
{
    const QPointF v = p - centre;
    const double c = std::cos(angle), s = std::sin(angle);
    return centre + QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
}

// The source rectangle with the target's proportions, about the same centre.
QRectF withTargetAspect(const QRectF &source, const QRectF &target)
{
    QRectF adjusted = source;
    if (source.width() > source.height()) {
        adjusted.setHeight(target.height() * source.width() / target.width());
        adjusted.moveCenter(source.center());
    } else {
        adjusted.setWidth(target.width() * source.height() / target.height());
        adjusted.moveCenter(source.center());
    }
    return adjusted;
}

QPolygonF corners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

} // namespace planarconstructionsdetail

double angleBetweenVectors(double ax, double ay, double bx, double by)
{
    const double cosine = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

int compareWithTolerance(double a, double b, double tolerance)
{
    if (b < a - tolerance)
        return 1;
    if (b > a + tolerance)
        return -1;
    return 0;
}

int sideOfLine(const QPointF &p, const QPointF &a, const QPointF &b, double band)
{
    const double side = planarconstructionsdetail::crossOf(b - a, p - a);
    if (side > band)
        return 1;
    if (side < -band)
        return -1;
    return 0;
}

double paramAlongSegment(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const QPointF d = b - a;
    if (d.x() == 0 && d.y() == 0)
        return 0;
    if (std::fabs(d.x()) > std::fabs(d.y()))
        return (p.x() - a.x()) / d.x();
    return (p.y() - a.y()) / d.y();
}

int outCode(double x, double y, double left, double top, double right, double bottom)
{
    int code = 0;
    if (x < left)
        code |= 1;
    if (x > right)
        code |= 2;
    if (y < top)
        code |= 4;
    if (y > bottom)
        code |= 8;
    return code;
}

bool lineIntersection(const QPointF &p1, const QPointF &p2, const QPointF &p3, const QPointF &p4,
                      QPointF &crossing)
{
    const QPointF d1 = p2 - p1, d2 = p4 - p3;
    const double det = planarconstructionsdetail::crossOf(d1, d2);
    if (std::fabs(det) < 1e-9)
        return false;
    crossing = p1 + d1 * (planarconstructionsdetail::crossOf(p3 - p1, d2) / det);
    return true;
}

bool lineIntersectionParams(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                            const QPointF &p4, double &t, double &u)
{
    const QPointF d1 = p2 - p1, d2 = p4 - p3;
    const double det = planarconstructionsdetail::crossOf(d1, d2);
    if (std::fabs(det) <= 1e-12)
        return false;
    t = planarconstructionsdetail::crossOf(p3 - p1, d2) / det;
    u = planarconstructionsdetail::crossOf(p3 - p1, d1) / det;
    return true;
}

bool intersectLineEquations(const LineEquation &l, const LineEquation &m, QPointF &crossing)
{
    const double det = l.a * m.b - m.a * l.b;
    if (std::fabs(det) < 1e-9)
        return false;
    crossing = QPointF((l.b * m.c - m.b * l.c) / det, (m.a * l.c - l.a * m.c) / det);
    return true;
}

void extendRectToPoint(const QPointF &p, QRectF &r)
{
    if (r.isNull() && r.x() == 0 && r.y() == 0) {
        r = QRectF(p, QSizeF(0, 0));
        return;
    }
    if (p.y() < r.top())
        r.setTop(p.y());
    else if (p.y() > r.bottom())
        r.setBottom(p.y());
    if (p.x() < r.left())
        r.setLeft(p.x());
    else if (p.x() > r.right())
        r.setRight(p.x());
}

QLineF spanLineAcrossRect(const QPointF &p, double angle, const QRectF &r)
{
    const double c = std::cos(angle);
    if (std::fabs(c) < 1e-5)
        return QLineF(p.x(), r.top(), p.x(), r.bottom());
    const double reach = 2 * std::max({std::fabs(r.left() - p.x()), std::fabs(r.right() - p.x()),
                                       std::fabs(r.top() - p.y()), std::fabs(r.bottom() - p.y())});
    const QPointF step(reach * c, reach * std::sin(angle));
    return QLineF(p + step, p - step);
}

bool rectMappingTransform(QRectF source, const QRectF &target, QTransform &transform,
                          bool keepAspect)
{
    if (keepAspect && source.width() / target.width() != source.height() / target.height())
        source = planarconstructionsdetail::withTargetAspect(source, target);
    QTransform mapping;
    if (!QTransform::quadToQuad(planarconstructionsdetail::corners(source),
                                planarconstructionsdetail::corners(target), mapping))
        return false;
    transform = mapping;
    return true;
}

bool alignHandlesStraight(const QPointF &node, QPointF &h1, QPointF &h2, double tolerance)
{
    using planarconstructionsdetail::fullTurnAngle;
    double turn = fullTurnAngle(h1 - node) - fullTurnAngle(h2 - node);
    if (turn < 0)
        turn += 2 * M_PI;
    const double deviation = turn - M_PI;
    if (std::fabs(deviation) > tolerance)
        return false;
    h1 = planarconstructionsdetail::turnedAbout(node, h1, -deviation / 2);
    h2 = planarconstructionsdetail::turnedAbout(node, h2, deviation / 2);
    return true;
}
