#pragma once

#include "brelmark/geometry/curves/Point.h"

#include <array>
#include <functional>

namespace bm {

constexpr int kMaxRenderSamples = 40;

// A cubic Bezier segment: start, two handles, end.
struct Curve {
    Point q0;
    Point q1;
    Point q2;
    Point q3;

    // Called with parameter ranges [t0, t1] of a split curve.
    using Visitor = std::function<void(double t0, double t1, const Curve &curve)>;

    constexpr Curve() = default;
    constexpr Curve(const Point &a, const Point &b, const Point &c, const Point &d)
        : q0(a), q1(b), q2(c), q3(d) {}
    // The straight cubic from p to r with handles at the thirds.
    Curve(const Point &p, const Point &r);

    Point pointAt(double t) const;
    Point derivative(double t) const;
    Point secondDerivative(double t) const;
    double curvature(double t) const;
    Point directionAt(double t) const;
    Curve segment(double t0, double t1) const;

    double quickLength() const;
    // Simpson's rule over the derivative; quality is clamped to at least 1.
    double length(int quality) const;
    double maximumDeviation() const;
    bool isFlat(double tolerance) const;

    // Parameters in [0, 1] where dx/dt (horizontal) or dy/dt vanishes, ascending.
    int extrema(bool horizontal, double out[2]) const;
    bool hasExtrema(bool inX, bool inY) const;
    int inflections(double out[2]) const;
    bool hasInflection() const;
    void splitAtExtrema(const Visitor &visitor, bool inX, bool inY, bool mergeShort) const;
    void splitAtInflections(const Visitor &visitor) const;
    bool check(double flatness, double length, double w0, double w1) const;
    bool isConvex(double *area = nullptr) const;

    // Adaptive flattening into at most kMaxRenderSamples samples (q0 is never a sample).
    static int flatten(std::array<PointU, kMaxRenderSamples> &out, const Curve &curve, int quality);
    int render(std::array<Point, kMaxRenderSamples> &out, int quality) const;
    int renderTagged(std::array<PointU, kMaxRenderSamples> &out, int quality) const;
    // Parameter of the point of the curve nearest to p; -1 when nothing renders.
    double timeOfPoint(const Point &p, int quality, double *distance = nullptr) const;

    // Merging with the following curve (whose q0 is this q3), in CurveMerging.cpp.
    // Always merges; a negligible piece is absorbed by the other.
    bool merge(const Curve &next);
    // Merges only into a faithful single segment without inner extremes or a middle inflection.
    bool tryMerge(const Curve &next, double tolerance, Curve &out) const;
};

} // namespace bm
