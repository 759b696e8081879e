#include "brelmark/geometry/fitting/CubicSpline1D.h"

#include <interpolation.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace bm {

namespace {

constexpr alglib::ae_int_t kParabolicEnd = 0;

bool allFiniteSamples(const std::vector<double> &values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

struct CubicSpline1D::Impl {
    alglib::spline1dinterpolant spline;
};

CubicSpline1D::CubicSpline1D() = default;
CubicSpline1D::~CubicSpline1D() = default;
CubicSpline1D::CubicSpline1D(CubicSpline1D &&) noexcept = default;
CubicSpline1D &CubicSpline1D::operator=(CubicSpline1D &&) noexcept = default;

bool CubicSpline1D::build(const std::vector<double> &xs, const std::vector<double> &ys)
{
    impl_.reset();
    if (xs.size() < 2 || xs.size() != ys.size() || !allFiniteSamples(xs) || !allFiniteSamples(ys))
        return false;
    try {
        const auto n = static_cast<alglib::ae_int_t>(xs.size());
        alglib::real_1d_array x;
        alglib::real_1d_array y;
        x.setcontent(n, xs.data());
        y.setcontent(n, ys.data());
        auto built = std::make_unique<Impl>();
        alglib::spline1dbuildcubic(x, y, n, kParabolicEnd, 0.0, kParabolicEnd, 0.0, built->spline);
        impl_ = std::move(built);
        return true;
    } catch (...) {
        // ALGLIB reports rejected input (and allocation failure) by throwing; callers see false.
        return false;
    }
}

double CubicSpline1D::value(double x, double fallback) const
{
    if (!impl_ || !std::isfinite(x))
        return fallback;
    try {
        const double v = alglib::spline1dcalc(impl_->spline, x);
        return std::isfinite(v) ? v : fallback;
    } catch (...) {
        return fallback;
    }
}

bool replaceNonFinite(std::vector<double> &values)
{
    const auto firstFinite = std::find_if(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    if (firstFinite == values.end())
        return false;
    double carried = *firstFinite;
    for (double &v : values) {
        if (std::isfinite(v))
            carried = v;
        else
            v = carried;
    }
    return true;
}

} // namespace bm
