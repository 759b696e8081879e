#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bm {

class GlyphGroup;

// A group as callers exchange it with a font: name, mode (GroupMode) and members.
struct GlyphGroupRecord {
    std::string name;
    std::int32_t mode = 0;
    std::vector<std::int32_t> glyphs; // name atoms
    std::string mainGlyphName;        // the key glyph
};

// Where a font keeps a group.
struct GlyphGroupInfo {
    std::int32_t id = 0; // the name atom
    std::string name;
    GlyphGroup *group = nullptr;
};

} // namespace bm
