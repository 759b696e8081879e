#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QPainterPath;
class QTransform;

// Exact bounds gathered point by point; a fresh one is empty.
struct BoundsAccumulator {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool empty = true;

    void addPoint(const QPointF &p);
};

inline QPointF lerpPoint(const QPointF &a, const QPointF &b, double t) { return a + (b - a) * t; }

// One piece of an outline: a line (2 points), a quadratic (3) or a cubic (4), with the node
// indices that tie it to its contour. A plain value with no heap data: contours keep one per
// segment and copy them freely.
struct CurveEx {
    int countPoints = 0;
    QPointF points[4];
    int leftIdx = 0;
    int rightIdx = 0;
    int contourIx = -1;
    int paramT = -1;
    double subRangeStart = 0;
    double subRangeEnd = 1;
    QRectF brect;

    CurveEx() = default;
    CurveEx(const QPointF *source, int count);
    CurveEx(const QPointF &start, const QPointF &end, int left, int right);

    double rangeStart() const { return subRangeStart; }
    double rangeEnd() const { return subRangeEnd; }

    bool empty() const { return countPoints == 0; }
    bool isLine() const { return countPoints == 2; }

    const QPointF &p0() const { return points[0]; }
    QPointF &p0() { return points[0]; }
    const QPointF &p1() const { return points[lastSlot()]; }
    QPointF &p1() { return points[lastSlot()]; }
    const QPointF &bcp0() const { return points[firstHandleSlot()]; }
    QPointF &bcp0() { return points[firstHandleSlot()]; }
    const QPointF &bcp1() const { return points[secondHandleSlot()]; }
    QPointF &bcp1() { return points[secondHandleSlot()]; }
    QPointF bcv0() const { return points[1] - points[0]; }
    QPointF bcv1() const { return p1() - points[slot(countPoints - 2)]; }

    QPointF pointAt(double t) const;

    double fastLength() const;
    double chordLength(double a, double b) const;
    double polylineLength(int steps) const;

    // Halves at t = 0.5; false for anything but a line, a quadratic or a cubic.
    bool split(CurveEx &first, CurveEx &second) const;
    CurveEx subSegment(double a, double b) const;
    CurveEx reversed() const;

    void updateBRect();
    void addTransformedBounds(BoundsAccumulator &acc, const QTransform &tx) const;
    void applyTransform(const QTransform &tx);
    void snapToDevicePixels(bool enabled, const QTransform &tx);
    void appendToPath(QPainterPath &path, bool reversedOrder) const;
    void controlPoints(QList<QPointF> &out) const;
    // The cubic in power form: P(t) = a t^3 + b t^2 + c t + d.
    void powerCoefficients(QPointF &a, QPointF &b, QPointF &c, QPointF &d) const;

    // Nearest extremum (or inflection) parameter of a cubic within (0.01, 0.99); -1 if none.
    double nearestSpecialParam(double t, bool withInflections) const;
    bool smooth(const CurveEx &prev) const;
    bool extremum(const CurveEx &prev) const;
    bool improve(double curvature = 1.0);
    // Refits the handles at the joint with next (this segment's end) by a Hobby fit through
    // this segment's start, the joint and next's end; complete refits the outer handles too.
    void smoothCurvature(CurveEx &next, bool complete);
    bool containsChord(const CurveEx &other) const;
    // Same kind, and the two lie along each other within 0.1 (coincide, or one runs along the other).
    bool nearlyEqual(const CurveEx &other) const;

private:
    // The fields are public: a count written out of range must not reach past the points.
    static int slot(int index) { return index < 0 ? 0 : index > 3 ? 3 : index; }
    int lastSlot() const { return slot(countPoints - 1); }
    int firstHandleSlot() const { return countPoints >= 3 ? 1 : 0; }
    int secondHandleSlot() const { return countPoints >= 3 ? slot(countPoints - 2) : 1; }
};
