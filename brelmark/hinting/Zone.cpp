#include "brelmark/hinting/Zone.h"

#include <algorithm>
#include <utility>

namespace bm {

namespace {

// Low and high end of the zone's interval; a negative width flips them.
std::pair<double, double> zoneInterval(const Zone &zone)
{
    const double a = zone.type != 0 ? zone.position : zone.position - zone.width;
    const double b = zone.type != 0 ? zone.position + zone.width : zone.position;
    return std::minmax(a, b);
}

} // namespace

bool Zone::isNear(const Zone &other, double tolerance, bool &near, bool &overlap) const
{
    near = false;
    overlap = false;
    const auto [low, high] = zoneInterval(*this);
    const auto [otherLow, otherHigh] = zoneInterval(other);
    const double reach = 2 * tolerance + 1;
    if (low > otherHigh)
        near = reach > low - otherHigh;
    else if (otherLow > high)
        near = reach > otherLow - high;
    else
        overlap = true;
    return near || overlap;
}

} // namespace bm
