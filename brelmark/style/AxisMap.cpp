#include "brelmark/style/Axes.h"

#include <algorithm>

namespace bm {

namespace {

// The straight map through minimum, default and maximum.
double linearUserValue(const Axis &axis, double normalized)
{
    if (normalized < 0)
        return axis.defaultValue + (axis.defaultValue - axis.minimum) * normalized;
    return axis.defaultValue + (axis.maximum - axis.defaultValue) * normalized;
}

double linearNormalizedValue(const Axis &axis, double user)
{
    if (user < axis.defaultValue) {
        const double span = axis.defaultValue - axis.minimum;
        return span > 0 ? std::max(-1.0, (user - axis.defaultValue) / span) : 0.0;
    }
    const double span = axis.maximum - axis.defaultValue;
    return span > 0 ? std::min(1.0, (user - axis.defaultValue) / span) : 0.0;
}

double interpolateAxisMap(double x, double x0, double y0, double x1, double y1)
{
    return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

} // namespace

void Axis::resetNormalizedMap()
{
    normalizedMap = {{-1, minimum}, {0, defaultValue}, {1, maximum}};
}

void Axis::setNormalizedMap(const std::map<double, double> &mappedToLinear)
{
    std::vector<AxisMapPoint> points;
    points.reserve(mappedToLinear.size());
    for (const auto &[mapped, linear] : mappedToLinear)
        points.push_back({mapped, linearUserValue(*this, linear)});
    normalizedMap = std::move(points);
}

double Axis::fromNormalized(double normalized) const
{
    if (normalizedMap.empty())
        return linearUserValue(*this, normalized);
    if (normalized <= normalizedMap.front().normalized)
        return normalizedMap.front().user;
    for (std::size_t i = 1; i < normalizedMap.size(); ++i) {
        const AxisMapPoint &a = normalizedMap[i - 1];
        const AxisMapPoint &b = normalizedMap[i];
        if (normalized <= b.normalized)
            return interpolateAxisMap(normalized, a.normalized, a.user, b.normalized, b.user);
    }
    return normalizedMap.back().user;
}

double Axis::toNormalized(double user) const
{
    if (normalizedMap.empty())
        return linearNormalizedValue(*this, user);
    if (user <= normalizedMap.front().user)
        return normalizedMap.front().normalized;
    for (std::size_t i = 1; i < normalizedMap.size(); ++i) {
        const AxisMapPoint &a = normalizedMap[i - 1];
        const AxisMapPoint &b = normalizedMap[i];
        if (user <= b.user)
            return interpolateAxisMap(user, a.user, a.normalized, b.user, b.normalized);
    }
    return normalizedMap.back().normalized;
}

std::int32_t Axis::valueIndexAt(double user) const
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].rangeMinimum <= user && user <= values[i].rangeMaximum)
            return static_cast<std::int32_t>(i);
    return -1;
}

} // namespace bm
