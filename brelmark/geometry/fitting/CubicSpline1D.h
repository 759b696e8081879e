#pragma once

#include <memory>
#include <vector>

namespace bm {

// A cubic spline y(x) through samples, parabolically terminated at both ends. The only
// place that talks to the numerical library: its exceptions stop here.
class CubicSpline1D {
public:
    CubicSpline1D();
    ~CubicSpline1D();
    CubicSpline1D(CubicSpline1D &&) noexcept;
    CubicSpline1D &operator=(CubicSpline1D &&) noexcept;
    CubicSpline1D(const CubicSpline1D &) = delete;
    CubicSpline1D &operator=(const CubicSpline1D &) = delete;

    // False, leaving no spline, when there are fewer than two samples, the lists differ in
    // length, a value is not finite or the samples are rejected (repeated abscissas).
    bool build(const std::vector<double> &xs, const std::vector<double> &ys);
    bool isValid() const { return impl_ != nullptr; }
    // The spline at x, or fallback without a spline or when evaluation fails.
    double value(double x, double fallback) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Replaces every non-finite value by the nearest finite value before it (after it for a
// leading run). False, changing nothing, when no value is finite.
bool replaceNonFinite(std::vector<double> &values);

} // namespace bm
