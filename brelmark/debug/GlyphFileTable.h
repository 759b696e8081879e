#pragma once

#include "brelmark/glyphs/Ref.h"

#include <string>
#include <unordered_map>

namespace bm {

class Glyph;

// File identifier -> glyph, one reference held on each glyph.
using GlyphFileTable = std::unordered_map<std::string, Ref<Glyph>>;

} // namespace bm
