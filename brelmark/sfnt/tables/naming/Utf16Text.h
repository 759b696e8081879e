#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ot {

// Name strings convert as the reference ConvertUTF routines do in lenient mode: a lone
// surrogate is kept as its own three-byte form, a high surrogate that ends the string
// is dropped.
std::string codePointsToUtf8(const std::vector<std::uint32_t> &codePoints);
// UTF-16 big-endian bytes; a trailing odd byte is ignored.
std::string utf16BigEndianToUtf8(const std::uint8_t *bytes, std::size_t count);
// A text that is not valid UTF-8 is widened byte by byte instead.
std::vector<std::uint16_t> utf8ToUtf16(const std::string &text);
std::vector<std::uint8_t> utf16ToBigEndian(const std::vector<std::uint16_t> &units);

} // namespace ot
