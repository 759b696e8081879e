#pragma once

#include "brelmark/debug/GlyphFileTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bm {

// CRC-32 with the reflected polynomial 0xEDB88320, started at 0 and not inverted at the end
// (so not the zlib value of the same bytes).
std::uint32_t crc32(std::string_view bytes);

// The file identifier of a glyph name for the debug dump: lower-case letters, digits and
// underscores, an underscore after every capital. Identifiers of at most 25 characters are
// answered even when the table holds them already, so two names can share one (A and a_).
std::string glyphFileId(const std::string &glyphName, const GlyphFileTable &taken);

// For writers that need one file per glyph: the identifier glyphFileId gives, with a
// decimal counter appended while isTaken reports it in use.
std::string uniqueGlyphFileId(const std::string &glyphName, const std::function<bool(const std::string &)> &isTaken);

} // namespace bm
