#pragma once

#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/sfnt/tables/variations/GlyphVariations.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bm {
class Axes;
class Glyph;
}

namespace ot {

// What every glyph of a gvar table is read against.
struct GvarGlyphSetup {
    bm::Axes *designSpace = nullptr;
    const SharedTuples *sharedTuples = nullptr;
    bool splitRuns = false;
    bool cubicHandles = false;
    std::vector<std::string> *locationNames = nullptr; // first-seen order, each once
};

// Names the glyph's body layer for the default location and adds one layer per tuple of
// its variation data (empty: the glyph does not vary). Gives the tuples read.
std::vector<TupleVariation> addGlyphVariationLayers(bm::Glyph &glyph, std::int32_t glyphId,
                                                    const std::vector<std::uint8_t> &data, const GvarGlyphSetup &setup);

// Sorts the location names, orders the glyphs' layers by them and appends a master for
// each name that is a location of the design space's axes.
void mastersFromLocationNames(bm::Axes &designSpace, std::vector<std::string> &locationNames,
                              const bm::GlyphVector &glyphs);

} // namespace ot
