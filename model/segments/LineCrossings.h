#pragma once

#include <QPointF>

struct CurveEx;

// Crossings of one curve with a straight line, kept on the stack: a cubic meets a line at most
// three times, and the end-point supplement can add two more for a segment lying on it.
struct LineHits {
    static constexpr int kCapacity = 5;

    int count = 0;
    QPointF points[kCapacity];
    double curveParams[kCapacity] = {};
    double lineParams[kCapacity] = {};

    void add(const QPointF &point, double curveParam, double lineParam);
    bool hasCurveParamNear(double t, double tolerance) const;
    bool hasLineParamNear(double s, double tolerance) const;
};

// 0 within 1e-5 of 0, 1 within 1e-5 of 1, otherwise unchanged.
double snapUnitParam(double t);

// The cubic (four control points) against the line l0 -> l1; line parameters run from 0 at l0
// to 1 at l1 and, when bounded, must lie in [0, 1]. Returns the number of crossings added.
int intersectCubicWithLine(const QPointF *cubic, const QPointF &l0, const QPointF &l1, LineHits &hits,
                           bool bounded);

// The quadratic (three control points) against the line segment l0 -> l1 (its start excluded,
// its end included). A quadratic whose motion across the line is linear still crosses it once.
int intersectQuadraticWithLine(const QPointF *quadratic, const QPointF &l0, const QPointF &l1, LineHits &hits);

// The crossings of a segment of any kind with a line segment, the segment's own end points
// lying on the line included; parameters on the segment go to curveParams.
int crossSegmentWithLine(const CurveEx &segment, const QPointF &l0, const QPointF &l1, LineHits &hits);
