#include "brelmark/font/FontHinting.h"

#include "brelmark/geometry/pens/Transfer.h"

#include <algorithm>

namespace bm {

namespace {

void transferStems(Transfer &pen, const std::vector<Stem> &stems, bool horizontal, bool type1)
{
    for (const Stem &stem : stems)
        if (stem.width > 0)
            pen.stem(stem.width, horizontal, type1, stem, stem.program);
}

void transferZones(Transfer &pen, const std::vector<Zone> &zones, bool type1, bool family)
{
    for (const Zone &zone : zones)
        zone.transferTo(pen, type1, family);
}

} // namespace

Zone *FontHinting::zone(std::int32_t index, bool top)
{
    return const_cast<Zone *>(static_cast<const FontHinting &>(*this).zone(index, top));
}

const Zone *FontHinting::zone(std::int32_t index, bool top) const
{
    for (const Zone &candidate : zones)
        if (candidate.top == top && index-- == 0)
            return &candidate;
    return nullptr;
}

std::int32_t FontHinting::zoneCount(bool top) const
{
    return static_cast<std::int32_t>(
        std::count_if(zones.begin(), zones.end(), [top](const Zone &zone) { return zone.top == top; }));
}

void FontHinting::generateStemsProgram(double unitsPerEm, bool keep)
{
    generateStemPrograms(stemsH, stemsV, unitsPerEm, keep);
}

void FontHinting::transferTo(Transfer &pen) const
{
    transferStems(pen, stemsH, true, false);
    transferStems(pen, stemsV, false, false);
    transferStems(pen, t1stemsH, true, true);
    transferStems(pen, t1stemsV, false, true);
    transferZones(pen, zones, false, false);
    transferZones(pen, t1zones, true, false);
    transferZones(pen, familyZones, true, true);
}

} // namespace bm
