#include "model/contours/CurveEx.h"

#include "model/segments/ContourSegment.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

void BoundsAccumulator::addPoint(const QPointF &p)
{
    if (!empty && x2 >= x1 && y2 >= y1) {
        x1 = std::min(x1, p.x());
        y1 = std::min(y1, p.y());
        x2 = std::max(x2, p.x());
        y2 = std::max(y2, p.y());
        return;
    }
    x1 = x2 = p.x();
    y1 = y2 = p.y();
    empty = false;
}

CurveEx::CurveEx(const QPointF *source, int count) : countPoints(count)
{
    std::copy(source, source + std::clamp(count, 0, 4), points);
    updateBRect();
}

CurveEx::CurveEx(const QPointF &start, const QPointF &end, int left, int right)
    : countPoints(2), leftIdx(left), rightIdx(right)
{
    points[0] = start;
    points[1] = end;
    updateBRect();
}

QPointF CurveEx::pointAt(double t) const { return ContourSegment(*this).pointAt(t); }

double CurveEx::fastLength() const
{
    if (countPoints < 2)
        return 0;
    if (countPoints == 2)
        return std::hypot(points[1].x() - points[0].x(), points[1].y() - points[0].y());
    return chordLength(0, 1);
}

namespace curve_detail {

double distance(const QPointF &a, const QPointF &b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

} // namespace curve_detail

double CurveEx::chordLength(double a, double b) const
{
    if (countPoints < 2)
        return 0;
    if (countPoints == 2)
        return curve_detail::distance(pointAt(a), pointAt(b));
    const double h = (b - a) / 4;
    double sum = 0;
    QPointF previous = pointAt(a);
    for (int i = 1; i <= 4; ++i) {
        const QPointF next = i == 4 ? pointAt(b) : pointAt(a + i * h);
        sum += curve_detail::distance(previous, next);
        previous = next;
    }
    return sum;
}

double CurveEx::polylineLength(int steps) const
{
    if (countPoints == 2)
        return fastLength();
    if (steps <= 0)
        return 0;
    const double step = 1.0 / steps;
    double sum = 0;
    QPointF previous = pointAt(0);
    // Accumulated by addition, like the samples other lengths are compared with.
    for (double c = step; c <= 1; c += step) {
        const QPointF next = pointAt(c);
        sum += curve_detail::distance(previous, next);
        previous = next;
    }
    return sum;
}

bool CurveEx::split(CurveEx &first, CurveEx &second) const
{
    first.leftIdx = second.leftIdx = leftIdx;
    first.rightIdx = second.rightIdx = rightIdx;
    const QPointF *p = points;
    switch (countPoints) {
    case 2: {
        const QPointF m = lerpPoint(p[0], p[1], 0.5);
        first.points[0] = p[0], first.points[1] = m;
        second.points[0] = m, second.points[1] = p[1];
        break;
    }
    case 3: {
        const QPointF a = lerpPoint(p[0], p[1], 0.5), b = lerpPoint(p[1], p[2], 0.5);
        const QPointF m = lerpPoint(a, b, 0.5);
        first.points[0] = p[0], first.points[1] = a, first.points[2] = m;
        second.points[0] = m, second.points[1] = b, second.points[2] = p[2];
        break;
    }
    case 4: {
        QPointF s[5];
        int n = 0;
        ContourSegment(*this).splitPoints(0.5, s, n);
        first.points[0] = p[0], first.points[1] = s[0], first.points[2] = s[1], first.points[3] = s[2];
        second.points[0] = s[2], second.points[1] = s[3], second.points[2] = s[4], second.points[3] = p[3];
        break;
    }
    default:
        return false;
    }
    first.countPoints = second.countPoints = countPoints;
    first.updateBRect();
    second.updateBRect();
    return true;
}

CurveEx CurveEx::subSegment(double a, double b) const
{
    if (std::fabs(a) <= 1e-12 && std::fabs(1 - b) <= 1e-12)
        return CurveEx(points, countPoints);
    if (std::fabs(1 - a) <= 1e-12 && std::fabs(b) <= 1e-12)
        return reversed();
    QPointF out[4];
    int count = 0;
    ContourSegment(*this).subSegment(a, b, out, count);
    if (count < 2 || count > 4)
        return CurveEx(points, countPoints);
    return CurveEx(out, count);
}

CurveEx CurveEx::reversed() const
{
    if (countPoints < 2 || countPoints > 4)
        return *this;
    QPointF out[4];
    std::reverse_copy(points, points + countPoints, out);
    return CurveEx(out, countPoints);
}

void CurveEx::updateBRect()
{
    if (countPoints <= 0) {
        brect = QRectF();
        return;
    }
    double minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
    for (int i = 1; i < countPoints && i < 4; ++i) {
        minX = std::min(minX, points[i].x());
        maxX = std::max(maxX, points[i].x());
        minY = std::min(minY, points[i].y());
        maxY = std::max(maxY, points[i].y());
    }
    brect = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

void CurveEx::applyTransform(const QTransform &tx)
{
    for (int i = 0; i < countPoints && i < 4; ++i)
        points[i] = tx.map(points[i]);
}

void CurveEx::appendToPath(QPainterPath &path, bool reversedOrder) const
{
    const QPointF *p = points;
    switch (countPoints) {
    case 2:
        path.lineTo(reversedOrder ? p[0] : p[1]);
        break;
    case 3:
        path.quadTo(p[1], reversedOrder ? p[0] : p[2]);
        break;
    case 4:
        if (reversedOrder)
            path.cubicTo(p[2], p[1], p[0]);
        else
            path.cubicTo(p[1], p[2], p[3]);
        break;
    default:
        break;
    }
}

void CurveEx::controlPoints(QList<QPointF> &out) const
{
    out << p0() << bcp0() << bcp1() << p1();
}

void CurveEx::powerCoefficients(QPointF &a, QPointF &b, QPointF &c, QPointF &d) const
{
    const QPointF *p = points;
    a = -p[0] + 3 * p[1] - 3 * p[2] + p[3];
    b = 3 * p[0] - 6 * p[1] + 3 * p[2];
    c = 3 * (p[1] - p[0]);
    d = p[0];
}

bool CurveEx::containsChord(const CurveEx &other) const
{
    if (!isLine() && !other.isLine())
        return false;
    const QPointF &a = points[0], &b = points[1];
    if (a.x() == b.x() && a.y() == b.y())
        return false;
    const QPointF chord = b - a;
    const double squared = QPointF::dotProduct(chord, chord);
    const auto onChord = [&](const QPointF &q) {
        const double implicit = (a.y() - b.y()) * q.x() + (b.x() - a.x()) * q.y() + (a.x() * b.y() - a.y() * b.x());
        if (std::fabs(implicit) > 1e-9)
            return false;
        const double r = squared <= 1e-12 ? 0 : QPointF::dotProduct(q - a, chord) / squared;
        return r >= 0 && r <= 1;
    };
    return onChord(other.points[0]) && onChord(other.points[1]);
}
