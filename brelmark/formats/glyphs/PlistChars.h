#pragma once

#include "brelmark/text/Utf.h"

#include <cstdint>
#include <string>

namespace glyphsapp {

// Appends a code point as UTF-8; surrogates and values past U+10FFFF give U+FFFD.
inline void appendUtf8(std::string &out, std::uint32_t codePoint)
{
    std::uint8_t bytes[4];
    const std::uint32_t *source = &codePoint;
    std::uint8_t *target = bytes;
    bm::convertUtf32ToUtf8(source, source + 1, target, bytes + 4, bm::utfLenient);
    out.append(reinterpret_cast<const char *>(bytes), static_cast<std::size_t>(target - bytes));
}

// How deep arrays and dictionaries may nest in a property list we read.
constexpr int kMaxPlistDepth = 256;

} // namespace glyphsapp
