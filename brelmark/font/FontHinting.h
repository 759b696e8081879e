#pragma once

#include "brelmark/hinting/HintingMaxima.h"
#include "brelmark/hinting/Stem.h"
#include "brelmark/hinting/VdmxRecord.h"
#include "brelmark/hinting/Zone.h"
#include "brelmark/style/GaspRecord.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bm {

class Transfer;

// The font-wide hinting record (bm::Font::Hinting): stems, zones, PostScript and TrueType
// parameters and the raw TrueType programs.
struct FontHinting {
    bool forceBold = false;
    double forceBoldTreshold = 0;
    std::vector<Stem> stemsH;
    std::vector<Stem> stemsV;
    std::vector<Stem> t1stemsH;
    std::vector<Stem> t1stemsV;
    std::vector<Zone> zones;
    std::vector<Zone> t1zones;
    std::vector<Zone> familyZones;
    std::int32_t blueFuzz = 1;
    std::int32_t blueShift = 7;
    double blueScale = 0.039625;
    bool flex = false;
    double stemH = 0;
    double stemV = 0;
    std::int32_t zonePPM = 48;
    std::int32_t stemSnapLimit = 68;
    std::int32_t codePPM = 0;
    std::int32_t dropoutPPM = 255;
    std::vector<VdmxRecord> vdmx;
    std::vector<std::int32_t> hdmx;
    std::vector<GaspRecord> gasp;
    std::map<std::string, std::int32_t> dict;
    std::vector<std::uint8_t> cvt;
    std::vector<std::uint8_t> fpgm;
    std::vector<std::uint8_t> prep;
    std::int32_t lowestRecPPEM = 9;
    std::int32_t fontDirectionHint = 2;
    HintingMaxima maxp;

    // The index-th TrueType zone among those on the given side; none when there are fewer.
    Zone *zone(std::int32_t index, bool top);
    const Zone *zone(std::int32_t index, bool top) const;
    std::int32_t zoneCount(bool top) const;
    void generateStemsProgram(double unitsPerEm, bool keep);

    // PostScript private-dictionary arrays; each fills values and returns its length.
    // From t1zones, in zone order: baseline zones (or -20 0), then top zones.
    std::int32_t blueValues(std::vector<double> &values) const;
    std::int32_t otherBlues(std::vector<double> &values) const;
    // From familyZones, sorted.
    std::int32_t familyBlues(std::vector<double> &values) const;
    std::int32_t familyOtherBlues(std::vector<double> &values) const;
    // StemSnapH or StemSnapV: distinct positive widths, ascending.
    static std::int32_t stemSnap(std::vector<double> &values, const std::vector<Stem> &stems);

    // Stems of width above 0 (TrueType lists, then PostScript ones), then every zone.
    void transferTo(Transfer &pen) const;
};

} // namespace bm
