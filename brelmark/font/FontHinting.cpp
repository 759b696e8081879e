#include "brelmark/font/FontHinting.h"

#include "brelmark/geometry/Transfer.h"

namespace bm {

namespace {

void transferStems(Transfer &pen, const std::vector<Stem> &stems, bool horizontal, bool secondSet)
{
    for (const Stem &stem : stems)
        if (stem.value > 0)
            pen.stem(stem.value, horizontal, secondSet, stem, stem.program);
}

void transferZones(Transfer &pen, const std::vector<Zone> &zones, bool secondSet, bool thirdSet)
{
    // Zones carry no per-size program yet.
    static const StemProgram noProgram;
    for (const Zone &zone : zones)
        pen.zone(zone.position, zone.width, static_cast<std::uint8_t>(zone.type), secondSet, thirdSet, zone,
                 noProgram);
}

} // namespace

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
