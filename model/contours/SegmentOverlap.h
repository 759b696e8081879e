#pragma once

#include <QList>
#include <QPointF>

#include <cmath>

class QLineF;
struct CurveEx;

// How two segments A and B lie along each other within a distance tolerance.
enum OverlapKind : int {
    OverlapNone = 0,
    // One shared end point only.
    OverlapTouching = 1,
    // An end of A lies on B, but A is not confirmed to run along B.
    OverlapEndOfAOnB = 2,
    // An end of B lies on A, but B is not confirmed to run along A.
    OverlapEndOfBOnA = 3,
    OverlapCoincident = 4,
    // A runs along B over A's whole length.
    OverlapAAlongB = 5,
    // B runs along A over B's whole length.
    OverlapBAlongA = 6,
    // One end of each lies on the other.
    OverlapPartial = 7,
};

// Classifies A against B and appends the key points of the configuration: entry i of paramsA
// and of paramsB place one end point of A or B on A and on B, -1 where it is not on that
// segment. The lists are only appended to.
OverlapKind classifyOverlap(double tolerance, const CurveEx &a, const CurveEx &b, QList<double> &paramsA,
                            QList<double> &paramsB);
OverlapKind overlapKind(double tolerance, const CurveEx &a, const CurveEx &b);
// As classifyOverlap, and one point per key point (on A where it lies on A, else on B).
OverlapKind overlapPoints(double tolerance, const CurveEx &a, const CurveEx &b, QList<QPointF> &points,
                          QList<double> &paramsA, QList<double> &paramsB);

// Whether the segment crosses the probe line closer than the tolerance to the probe's
// middle; param receives the nearest such crossing's parameter on the segment.
bool probeCrossing(double tolerance, const CurveEx &segment, const QLineF &probe, double &param);

inline bool isNearZero(double x) { return std::fabs(x) < 1e-5; }
inline bool isNearOne(double x) { return std::fabs(1 - x) < 1e-5; }
