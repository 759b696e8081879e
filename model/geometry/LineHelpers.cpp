#include "model/geometry/LineHelpers.h"

#include "brelmark/geometry/curves/Point.h"

#include <algorithm>
#include <cmath>

namespace linehelpersdetail {

double crossOf(const QPointF &u, const QPointF &v) { return u.x() * v.y() - u.y() * v.x(); }
double dotOf(const QPointF &u, const QPointF &v) { return u.x() * v.x() + u.y() * v.y(); }
double lengthOf(const QPointF &v) { return std::hypot(v.x(), v.y()); }

enum OutCodeBits { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

int regionCode(const QPointF &p, const QRectF &r)
{
    int code = 0;
    if (p.x() < r.left())
        code |= kLeft;
    if (p.x() > r.right())
        code |= kRight;
    if (p.y() < r.top())
        code |= kTop;
    if (p.y() > r.bottom())
        code |= kBottom;
    return code;
}

// Moves an outside end onto the first edge its code names: bottom, top, left, right.
QPointF ontoEdge(const QPointF &p, int code, const QPointF &other, const QRectF &r)
{
    const double slope = (other.y() - p.y()) / (other.x() - p.x());
    const auto atY = [&](double y) { return QPointF(p.x() + (y - p.y()) / slope, y); };
    const auto atX = [&](double x) { return QPointF(x, p.y() + (x - p.x()) * slope); };
    if (code & kBottom)
        return atY(r.bottom());
    if (code & kTop)
        return atY(r.top());
    if (code & kLeft)
        return atX(r.left());
    return atX(r.right());
}

} // namespace linehelpersdetail

bool isNearSegment(const QPointF &a, const QPointF &b, const QPointF &p, double tolerance)
{
    const QPointF d = b - a;
    double s = 0;
    if (std::fabs(d.x()) > std::fabs(d.y()))
        s = (p.x() - a.x()) / d.x();
    else if (d.y() != 0)
        s = (p.y() - a.y()) / d.y();
    if (s < 0 || s > 1)
        return false;
    return tolerance > linehelpersdetail::lengthOf(p - (a + s * d));
}

bool isNearSegment(double ax, double ay, double bx, double by, double px, double py,
                   double tolerance)
{
    return isNearSegment(QPointF(ax, ay), QPointF(bx, by), QPointF(px, py), tolerance);
}

double distanceToLine(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const double length = linehelpersdetail::lengthOf(b - a);
    if (length == 0)
        return linehelpersdetail::lengthOf(p - a);
    return std::fabs(linehelpersdetail::crossOf(a - p, b - p)) / length;
}

double distanceToSegment(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const QPointF d = b - a;
    const double along = linehelpersdetail::dotOf(p - a, d);
    if (along > 0 && along < linehelpersdetail::dotOf(d, d))
        return distanceToLine(a, b, p);
    return std::min(linehelpersdetail::lengthOf(p - a), linehelpersdetail::lengthOf(p - b));
}

double distanceToRect(const QRectF &r, const QPointF &p)
{
    if (r.contains(p))
        return 0;
    return std::min({distanceToSegment(r.topLeft(), r.topRight(), p),
                     distanceToSegment(r.bottomLeft(), r.bottomRight(), p),
                     distanceToSegment(r.topLeft(), r.bottomLeft(), p),
                     distanceToSegment(r.topRight(), r.bottomRight(), p)});
}

QPointF normalizedPoint(const QPointF &p)
{
    const bm::Point unit = bm::Point(p.x(), p.y()).direction();
    return QPointF(unit.x, unit.y);
}

bool clipLine(QLineF &line, const QRectF &r)
{
    using linehelpersdetail::regionCode;
    QPointF p1 = line.p1(), p2 = line.p2();
    int code1 = regionCode(p1, r), code2 = regionCode(p2, r);
    if (code1 & code2)
        return false;
    if (p1.x() == p2.x()) {
        const auto clamped = [&r](const QPointF &p) {
            return QPointF(p.x(), std::clamp(p.y(), r.top(), r.bottom()));
        };
        line = QLineF(clamped(p1), clamped(p2));
        return true;
    }
    // Each pass puts one end on an edge; four per end are the most a line can need.
    for (int pass = 0; pass < 8 && (code1 | code2); ++pass) {
        if (code1) {
            p1 = linehelpersdetail::ontoEdge(p1, code1, p2, r);
            code1 = regionCode(p1, r);
        } else {
            p2 = linehelpersdetail::ontoEdge(p2, code2, p1, r);
            code2 = regionCode(p2, r);
        }
        if (code1 & code2)
            return false;
    }
    if (code1 | code2)
        return false;
    line = QLineF(p1, p2);
    return true;
}

void trimLine(QLineF &line, double start, double end)
{
    const double length = line.length();
    if ((start == 0 && end == 0) || length == 0)
        return;
    const QPointF d = line.p2() - line.p1();
    if (length >= start + end) {
        line = QLineF(line.p1() + d * (start / length), line.p2() - d * (end / length));
        return;
    }
    const QPointF meeting = end != 0 ? line.p1() + d * (start / end) : line.p2();
    line = QLineF(meeting, meeting);
}

QLineF trimmedLine(const QLineF &line, double start, double end)
{
    QLineF trimmed = line;
    trimLine(trimmed, start, end);
    return trimmed;
}

void defaultCurveHandles(const QPointF &p1, const QPointF &p2, QPointF &h1, QPointF &h2)
{
    const QLineF chord(p1, p2);
    const double third = chord.length() / 3;
    h1 = QLineF::fromPolar(third, chord.angle() + 20).translated(p1).p2();
    h2 = QLineF::fromPolar(third, chord.angle() + 185).translated(p2).p2();
}
