#pragma once

#include <QList>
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
    // A record over a temporary would outlive the points it reads.
    explicit ContourSegment(const CurveEx &&) = delete;
    ContourSegment(const ContourSegment &other);
    ContourSegment &operator=(const ContourSegment &other);

    void reset(const CurveEx &curve);
    void reset(const CurveEx &&) = delete;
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

    // Nearest point of the segment to p, searched per monotonic piece; false when no piece
    // converged (distance then holds 1e10).
    bool nearestParam(const QPointF &p, double &t, double &distance, double tolerance);
    // Nearest crossing with the horizontal (vertical) line through p, within 10 units of p.
    bool nearestParamHorizontal(const QPointF &p, double &t, double &distance) const;
    bool nearestParamVertical(const QPointF &p, double &t, double &distance) const;
    // Whether p lies closer than radius; t and distance are written once p passed the box test.
    bool nearestWithin(const QPointF &p, double &t, double &distance, double radius);
    bool nearestOnPiece(const QPointF &p, QPointF a, QPointF b, double ta, double tb, double &t, double &distance,
                        double tolerance) const;

    // Same kind and the same points, forwards or backwards.
    bool sameCurve(const CurveEx &other) const;
    // Crossings with another segment, appended to the lists given; the flags clear them first.
    // Coincident segments give none. Returns the number found.
    int intersect(const CurveEx &other, QList<QPointF> *points, QList<double> *params, QList<double> *otherParams,
                  bool clearPoints = false, bool clearParams = false, bool clearOtherParams = false) const;

private:
    struct CrossingLists;

    QPointF derivativeAt(double t) const;
    bool nearestCrossing(const QPointF &p, const QPointF &l0, const QPointF &l1, double &t, double &distance) const;
    int intersectLine(const CurveEx &line, CrossingLists &lists) const;
    int intersectPiece(const QPointF *cubic, const ContourSegment &other, double lo, double hi, CrossingLists &lists,
                       double tolerance, int depth) const;

    const QPointF *points_ = ownPoints_;
    QPointF ownPoints_[4];
    int count_ = 0;
    int splitCount_ = 0;
    QPointF splitPoints_[kMaxSplitCount];
    double splitParams_[kMaxSplitCount] = {};
};
