#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Point.h"

namespace bm {

// A quadratic run is given as m + 2 points: its start P0, the intermediate points P1..Pm and
// its end P(m+1). Its on-curve points are E0 = P0, Ek = (Pk + P(k+1))/2 and Em = P(m+1); its
// pieces are the quadratics (E(k-1), Pk, Ek).

Point runOnCurvePoint(const Point *run, int m, int k);

// The single cubic for a run of two intermediate points: handles 4/3 of the way from each end
// towards its intermediate point.
Curve twoPieceCubic(const Point *run);

// Every piece k of the run stays within the tolerance (a squared distance) of the stretch
// [(k-1)/m, k/m] of the cubic, whose own ends stand for the run's ends.
bool cubicFollowsRun(const Curve &curve, const Point *run, int m, double tolerance);

// The cubic from P0 to P(m+1) that fits the run's on-curve points Ek at the parameters k/m
// in the least-squares sense (m >= 3).
class RunLeastSquares {
public:
    RunLeastSquares(const Point *run, int m);

    // Handles along the run's end tangents (towards P1 and Pm); false when that system is
    // too close to singular.
    bool constrained(Curve &out) const;
    // Handles free in the plane.
    Curve unconstrained() const;

private:
    const Point *run_;
    int m_;
    double e_;
    double f_;
    Point r1_;
    Point r2_;
};

// Turns the handles of a free fit towards P1 and Pm, keeping their lengths, where those
// tangents are longer than one unit.
void aimHandlesAlongTangents(Curve &curve, const Point *run, int m);

// One cubic along the run's end tangents through all its pieces, found by the refined
// least-squares approximation. The pieces are fed six-fold, which keeps their control points
// free of divisions; the result is six-fold too.
Curve approximateRunSixfold(const Point *run, int m);
Curve scaledCurve(const Curve &curve, double factor);
// A six-fold approximation brought back to the run, its ends exactly on the run's ends.
Curve runCurveFromSixfold(const Curve &sixfold, const Point *run, int m);

} // namespace bm
