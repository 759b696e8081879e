#pragma once

#include <cstdint>
#include <set>
#include <vector>

namespace bm {

// Glyph-name atoms kept by value, listed on demand in glyph-name order.
struct GlyphAtomSet {
    std::set<std::int32_t> atoms;
    // Valid after the last orderedByName.
    std::vector<std::int32_t> ordered;

    // Rebuilds ordered: the atoms sorted by their names (byte-wise); atoms of
    // equal names keep their atom order.
    const std::vector<std::int32_t> &orderedByName();
};

} // namespace bm
