#pragma once

#include "brelmark/hinting/Zone.h"

#include <string>
#include <vector>

namespace bm {

class Font;

// Calculates a font's standard alignment zones (baseline, x-height, caps, descender) from the
// boxes of reference glyphs.
struct ZoneAutodetect {
    Font &font;
    double unitsPerEm;
    // Layer measured in each glyph; empty for the glyph's active layer.
    std::string masterName;
    std::vector<Zone> zones;

    ZoneAutodetect(Font &measuredFont, double fontUnitsPerEm, std::string master = std::string());

    // Replaces zones with the calculated ones.
    void calculateZones();
};

} // namespace bm
