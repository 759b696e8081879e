#include "brelmark/font/FontHinting.h"

#include <algorithm>

namespace bm {

namespace {

// PostScript limits on the blue arrays: seven pairs of blues, five pairs of other blues.
constexpr std::size_t kMaxBlueValues = 14;
constexpr std::size_t kMaxOtherBlueValues = 10;
constexpr std::size_t kMaxStemSnapValues = 12;

std::int32_t blueCount(const std::vector<double> &values) { return static_cast<std::int32_t>(values.size()); }

void appendBluePair(std::vector<double> &values, double first, double second)
{
    values.push_back(first);
    values.push_back(second);
}

void appendTopBlues(std::vector<double> &values, const std::vector<Zone> &zones)
{
    for (const Zone &zone : zones)
        if (zone.top && values.size() < kMaxBlueValues)
            appendBluePair(values, zone.position, zone.position + zone.width);
}

} // namespace

std::int32_t FontHinting::blueValues(std::vector<double> &values) const
{
    values.clear();
    for (const Zone &zone : t1zones)
        if (!zone.top && zone.position == 0)
            appendBluePair(values, zone.position - zone.width, zone.position);
    // The baseline zone is required; a font without one gets a default.
    if (values.empty())
        appendBluePair(values, -20, 0);
    appendTopBlues(values, t1zones);
    return blueCount(values);
}

std::int32_t FontHinting::otherBlues(std::vector<double> &values) const
{
    values.clear();
    for (const Zone &zone : t1zones)
        if (!zone.top && zone.position != 0 && values.size() < kMaxOtherBlueValues)
            appendBluePair(values, zone.position - zone.width, zone.position);
    return blueCount(values);
}

std::int32_t FontHinting::familyBlues(std::vector<double> &values) const
{
    values.clear();
    for (const Zone &zone : familyZones)
        if (!zone.top && zone.position == 0)
            appendBluePair(values, -zone.width, 0);
    appendTopBlues(values, familyZones);
    std::stable_sort(values.begin(), values.end());
    return blueCount(values);
}

std::int32_t FontHinting::familyOtherBlues(std::vector<double> &values) const
{
    values.clear();
    for (const Zone &zone : familyZones)
        if (!zone.top && zone.position != 0 && values.size() < kMaxOtherBlueValues)
            appendBluePair(values, zone.position, zone.position - zone.width);
    std::stable_sort(values.begin(), values.end());
    return blueCount(values);
}

std::int32_t FontHinting::stemSnap(std::vector<double> &values, const std::vector<Stem> &stems)
{
    values.clear();
    for (const Stem &stem : stems)
        if (stem.width > 0 && values.size() < kMaxStemSnapValues)
            values.push_back(stem.width);
    std::stable_sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return blueCount(values);
}

} // namespace bm
