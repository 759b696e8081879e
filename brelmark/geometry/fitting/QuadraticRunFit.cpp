#include "brelmark/geometry/fitting/QuadraticRunFit.h"

#include "brelmark/geometry/fitting/ApproxAccurate.h"

#include <cmath>

namespace bm {

namespace {

// Below this the tangent-constrained system is taken as singular.
constexpr double kRunFitMinDeterminant = 0.01;
// Refinement passes of the approximation of a run that no direct fit follows.
constexpr int kRunApproximationPasses = 7;

// The stretch [t0, t1] of the cubic against the piece (a, q, b): ends first, then the handle
// points weighted towards the handles, all as squared distances.
bool stretchFollowsPiece(const Curve &curve, double t0, double t1, const Point &a, const Point &q,
                         const Point &b, double tolerance)
{
    const Curve s = curve.segment(t0, t1);
    if (squaredDistance(s.q0, a) > tolerance || squaredDistance(s.q3, b) > tolerance)
        return false;
    const Point startGap = (s.q0 - a) * 0.25 + (s.q1 - (a + 2 * q) / 3) * 0.75;
    if (squaredLength(startGap) > tolerance)
        return false;
    const Point endGap = (s.q3 - b) * 0.25 + (s.q2 - (b + 2 * q) / 3) * 0.75;
    return squaredLength(endGap) <= tolerance;
}

} // namespace

Point runOnCurvePoint(const Point *run, int m, int k)
{
    if (k == 0)
        return run[0];
    if (k == m)
        return run[m + 1];
    return (run[k] + run[k + 1]) / 2;
}

Curve twoPieceCubic(const Point *run)
{
    const double reach = 4.0 / 3.0;
    return {run[0], run[0] + (run[1] - run[0]) * reach, run[3] + (run[2] - run[3]) * reach, run[3]};
}

bool cubicFollowsRun(const Curve &curve, const Point *run, int m, double tolerance)
{
    for (int k = 1; k <= m; ++k) {
        const Point a = k == 1 ? curve.q0 : runOnCurvePoint(run, m, k - 1);
        const Point b = k == m ? curve.q3 : runOnCurvePoint(run, m, k);
        if (!stretchFollowsPiece(curve, double(k - 1) / m, double(k) / m, a, run[k], b, tolerance))
            return false;
    }
    return true;
}

// The normal equations in closed form: 3e*C1 + 3f*C2 = R1 and 3f*C1 + 3e*C2 = R2, with the
// weights of the on-curve points already folded into the intermediate points.
RunLeastSquares::RunLeastSquares(const Point *run, int m) : run_(run), m_(m)
{
    const double m2 = double(m) * m;
    const double m4 = m2 * m2;
    const double d = 10 * m4 - 25 * m2 + 10;
    e_ = 4 * m4 + 4 * m2 - 10;
    f_ = 3 * m4 + 3 * m2 + 10;
    const double scale = 210 * m2 / (m2 - 1);
    Point forward;
    Point backward;
    for (int i = 1; i <= m; ++i) {
        const double w = double(i) * i * (m - i) + double(i - 1) * (i - 1) * (m - i + 1);
        forward += run[i] * w;
        backward += run[m + 1 - i] * w;
    }
    const Point &p0 = run[0];
    const Point &pe = run[m + 1];
    r1_ = backward * scale - p0 * d - pe * e_;
    r2_ = forward * scale - p0 * e_ - pe * d;
}

bool RunLeastSquares::constrained(Curve &out) const
{
    const Point &p0 = run_[0];
    const Point &pe = run_[m_ + 1];
    const Point t1 = run_[1] - p0;
    const Point t2 = run_[m_] - pe;
    const double a11 = 3 * e_ * squaredLength(t1);
    const double a12 = 3 * f_ * dot(t1, t2);
    const double a22 = 3 * e_ * squaredLength(t2);
    const double det = a11 * a22 - a12 * a12;
    if (std::fabs(det) < kRunFitMinDeterminant)
        return false;
    const double b1 = dot(t1, r1_ - p0 * (3 * e_) - pe * (3 * f_));
    const double b2 = dot(t2, r2_ - p0 * (3 * f_) - pe * (3 * e_));
    const double alpha = (b1 * a22 - a12 * b2) / det;
    const double beta = (a11 * b2 - a12 * b1) / det;
    out = {p0, p0 + t1 * alpha, pe + t2 * beta, pe};
    return true;
}

Curve RunLeastSquares::unconstrained() const
{
    const double det = 9 * (e_ * e_ - f_ * f_);
    const Point c1 = (r1_ * (3 * e_) - r2_ * (3 * f_)) / det;
    const Point c2 = (r2_ * (3 * e_) - r1_ * (3 * f_)) / det;
    return {run_[0], c1, c2, run_[m_ + 1]};
}

void aimHandlesAlongTangents(Curve &curve, const Point *run, int m)
{
    const Point t1 = run[1] - run[0];
    const Point t2 = run[m] - run[m + 1];
    const double l1 = t1.len();
    const double l2 = t2.len();
    if (l1 > 1.0)
        curve.q1 = curve.q0 + t1 * ((curve.q1 - curve.q0).len() / l1);
    if (l2 > 1.0)
        curve.q2 = curve.q3 + t2 * ((curve.q2 - curve.q3).len() / l2);
}

Curve approximateRunSixfold(const Point *run, int m)
{
    // Piece k six-fold is (6E(k-1), P(k-1) + 5Pk, P(k+1) + 5Pk, 6Ek); the mirrored neighbours
    // 2P0 - P1 and 2P(m+1) - Pm give the end pieces the same form.
    const auto neighbour = [run, m](int i) {
        if (i == 0)
            return run[0] * 2 - run[1];
        if (i == m + 1)
            return run[m + 1] * 2 - run[m];
        return run[i];
    };
    ApproxAccurate approx;
    Point from = run[0] * 6;
    approx.begin(from);
    for (int k = 1; k <= m; ++k) {
        const Point q = run[k] * 5;
        const Point to = k == m ? run[m + 1] * 6 : (run[k] + run[k + 1]) * 3;
        approx.curveTo({from, neighbour(k - 1) + q, neighbour(k + 1) + q, to});
        from = to;
    }
    return approx.fit(run[1] - run[0], run[m] - run[m + 1], kRunApproximationPasses);
}

Curve scaledCurve(const Curve &curve, double factor)
{
    return {curve.q0 * factor, curve.q1 * factor, curve.q2 * factor, curve.q3 * factor};
}

Curve runCurveFromSixfold(const Curve &sixfold, const Point *run, int m)
{
    const Point &p0 = run[0];
    const Point &pe = run[m + 1];
    return {p0, p0 + (sixfold.q1 - sixfold.q0) / 6, pe + (sixfold.q2 - sixfold.q3) / 6, pe};
}

} // namespace bm
