#pragma once

#include <QPointF>
#include <QRectF>

struct CurveEx;

// The evaluator of one Bézier segment of 2, 3 or 4 control points. It is a lens: built over a
// CurveEx it reads that value's points (which must outlive it and stay put), or it holds four
// loose points of its own. No heap data; contours re-point one record as they walk.
class ContourSegment {
public:
    static constexpr int kMaxSplitCount = 6;

    ContourSegment() = default;
    explicit ContourSegment(const CurveEx &curve);
    ContourSegment(const ContourSegment &other);
    ContourSegment &operator=(const ContourSegment &other);

    void reset(const CurveEx &curve);
    void setPoints(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3);

    int count() const { return count_; }
    const QPointF *points() const { return points_; }

    QPointF pointAt(double t) const;
    // A direction that survives retracted handles; its length differs by kind.
    QPointF tangentAt(double t) const;
    QPointF normalAt(double t) const;
    QPointF secondDerivativeAt(double t) const;
    double curvatureAt(double t) const;
    // Direction of travel (or against it) in radians within [0, 2pi).
    double angleAt(double t, bool forward) const;
    QRectF controlRect() const;

    // Parameters (and optionally points) where the segment is cut into pieces monotonic in x
    // and y, from 0 to 1; the count, 0 for an empty record.
    int monotonicSplit(double *params, QPointF *splitPoints);
    int monotonicSplit() { return monotonicSplit(splitParams_, splitPoints_); }
    int splitCount() const { return splitCount_; }
    const double *splitParams() const { return splitParams_; }
    const QPointF *splitPointList() const { return splitPoints_; }

    // Control points of the part between a and b, of the segment's own kind, listed from a to b.
    void subSegment(double a, double b, QPointF *out, int &outCount) const;
    // The part between a < b as four cubic control points (lines and cubics only).
    void subCurve(double a, double b, QPointF &q0, QPointF &q1, QPointF &q2, QPointF &q3) const;
    // The points a split at t adds: one for a line, five for a cubic.
    void splitPoints(double t, QPointF *out, int &outCount) const;

private:
    QPointF derivativeAt(double t) const;

    const QPointF *points_ = ownPoints_;
    QPointF ownPoints_[4];
    int count_ = 0;
    int splitCount_ = 0;
    QPointF splitPoints_[kMaxSplitCount];
    double splitParams_[kMaxSplitCount] = {};
};
