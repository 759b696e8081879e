#pragma once

#include <cstddef>

namespace ot {

constexpr std::size_t kMacGlyphNameCount = 258;

// The standard Macintosh glyph order, with "NULL" at 1 and "CR" at 2.
extern const char *const macGlyphNames[kMacGlyphNameCount];

// Position of the name in the standard order, or -1.
int macGlyphNameIndex(const char *name);

} // namespace ot
