#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace bm {

inline bool isHexDigitByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline bool allHexDigitBytes(std::string_view s) { return std::all_of(s.begin(), s.end(), isHexDigitByte); }

// 0 and -1 (all bits set) stand for "no Unicode value" in the name tables.
inline bool isNoUnicode(std::uint32_t value) { return value == 0 || value == 0xFFFFFFFFu; }

} // namespace bm
