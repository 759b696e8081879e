#pragma once

#include <cstddef>

namespace ot {

constexpr std::size_t kMacGlyphNameCount = 258;

// The standard Macintosh glyph order: ".null" at 1 and "nonmarkingreturn" at 2, as every
// post reader spells them.
extern const char *const macGlyphNames[kMacGlyphNameCount];

// Position of the name in the standard order, or -1.
int macGlyphNameIndex(const char *name);

} // namespace ot
