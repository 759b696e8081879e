#include "brelmark/hinting/Zone.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/pens/Transfer.h"

#include <algorithm>
#include <utility>

namespace bm {

namespace {

// Bottom and top edge as the zone's kind places them, unordered.
std::pair<double, double> zoneEdges(const Zone &zone)
{
    if (zone.top)
        return {zone.position, zone.position + zone.width};
    return {zone.position - zone.width, zone.position};
}

// Low and high end of the zone's interval; a negative width flips them.
std::pair<double, double> zoneInterval(const Zone &zone)
{
    const auto [a, b] = zoneEdges(zone);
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

void Zone::intValues(std::int32_t &bottom, std::int32_t &topEdge) const
{
    const auto [low, high] = zoneEdges(*this);
    bottom = roundHalfAway(low);
    topEdge = roundHalfAway(high);
    if (topEdge < bottom)
        std::swap(bottom, topEdge);
}

void Zone::transferTo(Transfer &pen, bool type1, bool family) const
{
    pen.zone(position, width, top ? 1 : 0, type1, family, *this, program);
}

} // namespace bm
