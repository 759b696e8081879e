#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ot {

// A character the Mac Roman map lacks and the first character of its decomposition.
struct MacRomanFallback {
    std::uint16_t code;
    std::uint16_t first;
};

constexpr std::size_t macRomanFallbackCount = 1201;
// Sorted by code.
extern const MacRomanFallback macRomanFallbacks[macRomanFallbackCount];

// Mac Roman bytes as UTF-8 text.
std::string macRomanToUtf8(const std::uint8_t *bytes, std::size_t count);
// One Mac Roman byte per UTF-16 code unit: the unit's own byte, else that of the first
// character of its decomposition; a unit with neither is left out.
std::vector<std::uint8_t> utf16ToMacRoman(const std::vector<std::uint16_t> &units);

} // namespace ot
