#pragma once

#include "brelmark/sfnt/tables/variations/TupleVariation.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace ot {

using SharedTuples = std::vector<std::vector<double>>; // each one coordinate per axis

// What a glyph's variation data is read against.
struct GlyphVariationContext {
    std::size_t axisCount = 0;
    const SharedTuples *sharedTuples = nullptr;
    std::size_t pointCount = 0; // phantom points included
    std::int32_t glyphId = 0;   // for the messages
};

// The tuples of one glyph's variation data (exactly its bytes). A
// tuple whose shared-tuple index, point run or delta run overruns is left out and reported
// on diagnostics; a header that overruns leaves out the glyph's tuples from there on.
std::vector<TupleVariation> readGlyphVariations(const std::uint8_t *bytes, std::size_t size,
                                                const GlyphVariationContext &context, std::ostream &diagnostics);

// The points at a normalized location: each tuple that applies there adds its scaled
// deltas, with its untouched points inferred per contour when contour ends are given
// (null for a composite's component offsets).
VariedPoints pointsAtLocation(const VariedPoints &defaults, const std::vector<TupleVariation> &tuples,
                              const std::vector<double> &location, const std::vector<std::uint16_t> *contourEnds);

} // namespace ot
