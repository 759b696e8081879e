#include "brelmark/geometry/fitting/Approx.h"

namespace bm {

namespace {

// Five-point Gauss-Legendre rule on [0, 1]: exact for polynomials up to degree 9, which covers
// s^5 times a cubic (s linear in the curve parameter).
constexpr double kApproxGaussNodes[5] = {0.046910077030668004, 0.23076534494715845, 0.5,
                                         0.76923465505284155, 0.953089922969332};
constexpr double kApproxGaussWeights[5] = {0.11846344252809454, 0.23931433524968324, 0.28444444444444444,
                                           0.23931433524968324, 0.11846344252809454};

// Adds (k + 2)(k + 3) * integral of s^(k+1) * P ds, with s running linearly from s0 to s1 while
// the segment's own parameter runs from 0 to 1.
template <typename Segment>
void addApproxMoments(std::array<Point, 5> &moments, double s0, double s1, Segment pointAt)
{
    const double span = s1 - s0;
    for (int i = 0; i < 5; ++i) {
        const double t = kApproxGaussNodes[i];
        const double s = s0 + span * t;
        const Point p = pointAt(t) * (span * kApproxGaussWeights[i]);
        double power = s;
        for (int k = 0; k < 5; ++k) {
            moments[k] += p * (double((k + 2) * (k + 3)) * power);
            power *= s;
        }
    }
}

} // namespace

void Approx::begin(const Point &p)
{
    length = 0;
    startPoint = p;
    endPoint = p;
    moments.fill(Point());
}

void Approx::curveTo(const Curve &curve) { addCurve(length + curve.length(20), curve); }

void Approx::lineTo(const Point &p) { addLine(length + (p - endPoint).len(), p); }

void Approx::addLine(double newLength, const Point &p)
{
    const Point from = endPoint;
    addApproxMoments(moments, length, newLength, [&](double t) { return from + (p - from) * t; });
    length = newLength;
    endPoint = p;
}

void Approx::addCurve(double newLength, const Curve &curve)
{
    addApproxMoments(moments, length, newLength, [&](double t) { return curve.pointAt(t); });
    length = newLength;
    endPoint = curve.q3;
}

// Minimises the integral of u(1 - u)|C(u) - P(uL)|^2 over u in [0, 1] with the ends fixed. The
// normal equations read 15*h1 + 12*h2 = a and 12*h1 + 15*h2 = b for the handle offsets h1, h2;
// a tangent restricts its handle to a line and projects its equation onto it.
Curve Approx::solve(const Point &startTangent, const Point &endTangent)
{
    solved = true;
    const Point c0 = startPoint;
    const Point c3 = endPoint;
    if (length == 0) {
        startHandle = Point();
        endHandle = Point();
        return {c0, c0, c3, c3};
    }
    Point n[5];
    double scale = length;
    for (int k = 0; k < 5; ++k) {
        scale *= length;
        n[k] = moments[k] / scale;
    }
    const Point a = n[1] * 210 - n[2] * 378 + n[3] * 252 - n[4] * 60 - (c0 * 25 + c3 * 17);
    const Point b = n[2] * 126 - n[3] * 168 + n[4] * 60 - (c0 * 17 + c3 * 25);
    // Unit tangents: the fitted offsets do not depend on the tangents' lengths, and with both
    // set the determinant stays at least 81.
    const Point t1 = startTangent.direction();
    const Point t2 = endTangent.direction();
    const bool fixStart = t1 != Point();
    const bool fixEnd = t2 != Point();
    if (fixStart && fixEnd) {
        const double c = dot(t1, t2);
        const double det = 225 - 144 * c * c;
        const double ta = dot(t1, a);
        const double tb = dot(t2, b);
        startHandle = t1 * ((15 * ta - 12 * c * tb) / det);
        endHandle = t2 * ((15 * tb - 12 * c * ta) / det);
    } else if (fixStart) {
        startHandle = t1 * ((15 * dot(t1, a) - 12 * dot(t1, b)) / 81);
        endHandle = (b - startHandle * 12) / 15;
    } else if (fixEnd) {
        endHandle = t2 * ((15 * dot(t2, b) - 12 * dot(t2, a)) / 81);
        startHandle = (a - endHandle * 12) / 15;
    } else {
        startHandle = (a * 5 - b * 4) / 27;
        endHandle = (b * 5 - a * 4) / 27;
    }
    return {c0, c0 + startHandle, c3 + endHandle, c3};
}

} // namespace bm
