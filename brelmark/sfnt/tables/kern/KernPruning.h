#pragma once

#include "brelmark/kerning/Kerning.h"

#include <cstddef>
#include <vector>

namespace bm {
class Font;
}

namespace ot {

// Keeps the limit pairs that matter most: by falling magnitude of the value, or, preferring
// encoded glyphs (needs the font), pairs of two encoded glyphs by magnitude before all others.
void pruneKerningPairs(std::vector<bm::PlainKerningPair> &pairs, std::size_t limit, bm::Font *font,
                       bool preferEncoded);

} // namespace ot
