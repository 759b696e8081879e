#include "model/segments/ContourSegment.h"

#include "model/contours/CurveEx.h"

#include <algorithm>
#include <cmath>

ContourSegment::ContourSegment(const CurveEx &curve) { reset(curve); }

ContourSegment::ContourSegment(const ContourSegment &other) { *this = other; }

ContourSegment &ContourSegment::operator=(const ContourSegment &other)
{
    if (this == &other)
        return *this;
    std::copy(other.ownPoints_, other.ownPoints_ + 4, ownPoints_);
    // A copy of a record over its own points must read its own copy of them.
    points_ = other.points_ == other.ownPoints_ ? ownPoints_ : other.points_;
    count_ = other.count_;
    splitCount_ = other.splitCount_;
    std::copy(other.splitPoints_, other.splitPoints_ + kMaxSplitCount, splitPoints_);
    std::copy(other.splitParams_, other.splitParams_ + kMaxSplitCount, splitParams_);
    return *this;
}

void ContourSegment::reset(const CurveEx &curve)
{
    points_ = curve.points;
    count_ = curve.countPoints;
    splitCount_ = 0;
}

void ContourSegment::setPoints(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3)
{
    ownPoints_[0] = p0;
    ownPoints_[1] = p1;
    ownPoints_[2] = p2;
    ownPoints_[3] = p3;
    points_ = ownPoints_;
    count_ = 4;
    splitCount_ = 0;
}

QPointF ContourSegment::pointAt(double t) const
{
    const QPointF *p = points_;
    switch (count_) {
    case 2:
        return lerpPoint(p[0], p[1], t);
    case 3: {
        const double s = 1 - t;
        return p[0] * (s * s) + p[1] * (2 * t * s) + p[2] * (t * t);
    }
    case 4: {
        const QPointF q0 = lerpPoint(p[0], p[1], t);
        const QPointF q1 = lerpPoint(p[1], p[2], t);
        const QPointF q2 = lerpPoint(p[2], p[3], t);
        return lerpPoint(lerpPoint(q0, q1, t), lerpPoint(q1, q2, t), t);
    }
    default:
        return p[0];
    }
}

namespace segment_detail {

QPointF quadraticDerivative(const QPointF &a, const QPointF &b, const QPointF &c, double t)
{
    return ((a - 2 * b + c) * t + (b - a)) * 2;
}

} // namespace segment_detail

QPointF ContourSegment::tangentAt(double t) const
{
    const QPointF *p = points_;
    switch (count_) {
    case 2:
        return p[1] - p[0];
    case 3:
        if (p[0] == p[1] || p[1] == p[2])
            return p[2] - p[0];
        return segment_detail::quadraticDerivative(p[0], p[1], p[2], t);
    case 4: {
        if (p[0] == p[1])
            return segment_detail::quadraticDerivative(p[0], p[2], p[3], t);
        if (p[2] == p[3])
            return segment_detail::quadraticDerivative(p[0], p[1], p[3], t);
        const double s = 1 - t;
        return -p[0] * (s * s) + p[1] * (s * (1 - 3 * t)) + p[2] * (t * (2 - 3 * t)) + p[3] * (t * t);
    }
    default:
        return {};
    }
}

QPointF ContourSegment::normalAt(double t) const
{
    const QPointF d = tangentAt(t);
    return {d.y(), -d.x()};
}

QPointF ContourSegment::derivativeAt(double t) const
{
    const QPointF *p = points_;
    switch (count_) {
    case 2:
        return p[1] - p[0];
    case 3:
        return p[0] * (2 * (t - 1)) + p[1] * (2 * (1 - 2 * t)) + p[2] * (2 * t);
    case 4:
        return p[0] * (6 * t - 3 - 3 * t * t) + p[1] * (3 - 12 * t + 9 * t * t) + p[2] * (6 * t - 9 * t * t) +
               p[3] * (3 * t * t);
    default:
        return {};
    }
}

QPointF ContourSegment::secondDerivativeAt(double t) const
{
    const QPointF *p = points_;
    switch (count_) {
    case 3:
        return (p[0] - 2 * p[1] + p[2]) * 2;
    case 4:
        return ((p[0] - 2 * p[1] + p[2]) * (1 - t) + (p[1] - 2 * p[2] + p[3]) * t) * 6;
    default:
        return {};
    }
}

double ContourSegment::curvatureAt(double t) const
{
    const QPointF d1 = derivativeAt(t);
    const QPointF d2 = secondDerivativeAt(t);
    const double denominator = std::pow(d1.x() * d1.x() + d1.y() * d1.y(), 1.5);
    if (denominator == 0)
        return 0;
    return (d1.x() * d2.y() - d1.y() * d2.x()) / denominator;
}

double ContourSegment::angleAt(double t, bool forward) const
{
    const QPointF d = forward ? derivativeAt(t) : -derivativeAt(t);
    const double angle = std::atan2(d.y(), d.x());
    return angle < 0 ? angle + 2 * M_PI : angle;
}

QRectF ContourSegment::controlRect() const
{
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (int i = 0; i < count_; ++i) {
        minX = std::min(minX, points_[i].x());
        minY = std::min(minY, points_[i].y());
        maxX = std::max(maxX, points_[i].x());
        maxY = std::max(maxY, points_[i].y());
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

void ContourSegment::subSegment(double a, double b, QPointF *out, int &outCount) const
{
    outCount = count_;
    const QPointF *p = points_;
    if (count_ == 2) {
        out[0] = lerpPoint(p[0], p[1], a);
        out[1] = lerpPoint(p[0], p[1], b);
        return;
    }
    if (count_ != 3 && count_ != 4)
        return;
    double lo = std::min(a, b), hi = std::max(a, b);
    if (std::fabs(lo) <= 1e-12)
        lo = 0;
    if (std::fabs(hi - 1) <= 1e-12)
        hi = 1;
    if (count_ == 3) {
        if (hi == 0) {
            std::fill(out, out + 3, p[0]);
        } else {
            const QPointF handle = lerpPoint(p[0], p[1], hi);
            const QPointF end = pointAt(hi);
            out[0] = pointAt(lo);
            out[1] = lerpPoint(handle, end, lo / hi);
            out[2] = end;
        }
    } else {
        const double m = 1 - lo, o = 1 - hi;
        out[0] = pointAt(lo);
        out[1] = p[0] * (m * m * o) + p[1] * (m * (2 * lo * o + m * hi)) + p[2] * (lo * (lo * o + 2 * m * hi)) +
                 p[3] * (lo * lo * hi);
        out[2] = p[0] * (m * o * o) + p[1] * (o * (lo * o + 2 * m * hi)) + p[2] * (hi * (2 * lo * o + m * hi)) +
                 p[3] * (lo * hi * hi);
        out[3] = pointAt(hi);
    }
    if (a > b)
        std::reverse(out, out + count_);
}

void ContourSegment::subCurve(double a, double b, QPointF &q0, QPointF &q1, QPointF &q2, QPointF &q3) const
{
    const QPointF *p = points_;
    if (count_ == 2) {
        q0 = pointAt(a);
        q1 = pointAt(a + (b - a) / 3);
        q2 = pointAt(a + 2 * (b - a) / 3);
        q3 = pointAt(b);
        return;
    }
    if (count_ != 4)
        return;
    constexpr double kEndTolerance = 1e-6;
    q0 = p[0], q1 = p[1], q2 = p[2], q3 = p[3];
    const bool fromStart = std::fabs(a) <= kEndTolerance;
    const bool toEnd = std::fabs(b - 1) <= kEndTolerance;
    if (fromStart && toEnd)
        return;
    QPointF split[5];
    int n = 0;
    if (fromStart) {
        splitPoints(b, split, n);
        q1 = split[0], q2 = split[1], q3 = split[2];
    } else if (toEnd) {
        splitPoints(a, split, n);
        q0 = split[2], q1 = split[3], q2 = split[4];
    } else {
        splitPoints(a, split, n);
        const QPointF start = split[2], rightHandle = split[3];
        splitPoints(b, split, n);
        const QPointF end = split[2], leftHandle = split[1];
        q0 = start;
        q1 = lerpPoint(start, rightHandle, (b - a) / (1 - a));
        q2 = lerpPoint(end, leftHandle, (b - a) / b);
        q3 = end;
    }
}

void ContourSegment::splitPoints(double t, QPointF *out, int &outCount) const
{
    const QPointF *p = points_;
    if (count_ == 2) {
        out[0] = lerpPoint(p[0], p[1], t);
        outCount = 1;
    } else if (count_ == 4) {
        const QPointF q0 = lerpPoint(p[0], p[1], t);
        const QPointF q1 = lerpPoint(p[1], p[2], t);
        const QPointF q2 = lerpPoint(p[2], p[3], t);
        const QPointF r0 = lerpPoint(q0, q1, t);
        const QPointF r1 = lerpPoint(q1, q2, t);
        out[0] = q0;
        out[1] = r0;
        out[2] = lerpPoint(r0, r1, t);
        out[3] = r1;
        out[4] = q2;
        outCount = 5;
    }
}
