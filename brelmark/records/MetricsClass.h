#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace bm {

// A class of glyphs that share metrics.
struct MetricsClass {
    std::string name;
    std::set<std::int32_t> glyphs; // name atoms

    // The shortest glyph name; the earliest atom wins among names of equal length.
    std::string keyGlyphName() const;
};

} // namespace bm
