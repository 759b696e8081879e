#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace otl {
class LayoutFea;
}

namespace bm {

using GlyphNameSet = std::unordered_set<std::string>;

// Writes the "cpsp", "frac", "liga" and "ordn" features (and the classes they use) that the
// present glyphs allow and that the holder does not have yet; answers how many were added.
std::int32_t generateBasicFeatures(otl::LayoutFea &holder, const GlyphNameSet &names);
// The same after dropping the holder's feature code, so that all four are made afresh.
std::int32_t appendBasicFeatures(otl::LayoutFea &holder, const GlyphNameSet &names);

} // namespace bm
