#pragma once

#include <cstdint>

namespace ot {

// Codes of the header, metrics and device-metrics tables.
constexpr std::int32_t kUnsupportedVersion = 8;
constexpr std::int32_t kHeadMissing = 10;
constexpr std::int32_t kHheaMissing = 11;
constexpr std::int32_t kMaxpMissing = 12;
constexpr std::int32_t kHmtxMissing = 14;
constexpr std::int32_t kGlyfMissing = 17;
constexpr std::int32_t kGlyphIndexOutOfRange = 23;
constexpr std::int32_t kGlyphCountMismatch = 24;
constexpr std::int32_t kNoTrueTypeData = 30;

} // namespace ot
