#pragma once

#include <cstdint>

namespace bm {

class Font;

// FNV-1a over the glyph names in list order, a zero byte after each name (null entries
// count as empty names): tables stored with the font stay valid while this is unchanged.
std::uint64_t glyphOrderHash(const Font &font);

} // namespace bm
