#pragma once

#include <cstdint>

namespace ot {

// Codes of the TrueType outline tables besides the metrics codes they share.
constexpr std::int32_t kLocaMissing = 13;
constexpr std::int32_t kGlyfNeedsPost = 15;     // glyph names come from post
constexpr std::int32_t kLocaLengthMismatch = 22; // loca's length does not fit numGlyphs and its format

} // namespace ot
