#include "brelmark/style/Axes.h"

#include "brelmark/text/Strings.h"

#include <utility>

namespace bm {

Master::Master(std::string masterName, std::int32_t masterIndex, const std::vector<double> &location)
    : name(std::move(masterName)), index(masterIndex), userLocation(location), normalizedLocation(location)
{
}

std::int32_t Axes::axisIndexByName(std::string_view name) const
{
    for (std::size_t i = 0; i < axes.size(); ++i)
        if (equalsNoCase(axes[i].name, name))
            return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t Axes::axisIndexByNameOrShortName(std::string_view name)
{
    for (std::size_t i = 0; i < axes.size(); ++i)
        if (equalsNoCase(axes[i].shortNameIn(*this), name) || equalsNoCase(axes[i].name, name))
            return static_cast<std::int32_t>(i);
    return -1;
}

void Axes::weightedLocation(const std::vector<double> &weights, std::vector<double> &location) const
{
    location.assign(axes.size(), 0.0);
    for (std::size_t m = 0; m < masters.size(); ++m) {
        const double weight = m < weights.size() ? weights[m] : (weights.empty() ? 0.0 : weights.front());
        const std::vector<double> &values = masters[m].userLocation;
        for (std::size_t i = 0; i < location.size() && i < values.size(); ++i)
            location[i] += values[i] * weight;
    }
}

bool Axes::mapLocation(std::vector<double> &out, const std::vector<double> &in) const
{
    if (axes.empty() || in.size() < axes.size())
        return false;
    out.resize(axes.size());
    for (std::size_t i = 0; i < axes.size(); ++i)
        out[i] = axes[i].map(in[i]);
    return true;
}

double Axes::axisValueFromLocation(std::string_view axisName, const std::vector<double> &location, double scale,
                                   double base, double fallback) const
{
    const std::int32_t index = axisIndexByName(axisName);
    if (index < 0 || static_cast<std::size_t>(index) >= location.size())
        return fallback;
    return location[static_cast<std::size_t>(index)] * scale + base;
}

double Axes::weightFromLocation(const std::vector<double> &location, double fallback) const
{
    return axisValueFromLocation("weight", location, 800, 100, fallback);
}

double Axes::widthFromLocation(const std::vector<double> &location, double fallback) const
{
    return axisValueFromLocation("width", location, 8, 1, fallback);
}

} // namespace bm
