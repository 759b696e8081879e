#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// The width word of an OS/2 width class 1 to 9 (plain or monospaced form); class 0 gives
// "UltraCondensed", larger classes the empty text.
std::string widthNameFromClass(std::uint32_t widthClass, bool monospaced);
// The weight word whose band holds the class: up to 150 "Thin", above 925 "ExtraBlack".
std::string weightNameFromClass(std::uint32_t weightClass);

// The fractional width class of a width percentage: linear between 50, 62.5, 75, 87.5,
// 100, 112.5, 125, 150 and 200 for classes 1 to 9, clamped to [1, 9].
double widthClassFromPercent(double percent);

// A weight, width or slope word inside a name: the longest compound wins over its parts
// wherever each stands. Answers the word's byte position, its length and its value; -1
// with length and value 0 when the name holds none.
std::int64_t weightClassFromName(std::string_view name, std::int64_t &length, std::int32_t &value);
std::int64_t widthClassFromName(std::string_view name, std::int64_t &length, std::int32_t &value);
// The value is the slope: 0 upright, -12 italic, 12 oblique.
std::int64_t slopeFromName(std::string_view name, std::int64_t &length, std::int32_t &value);

// The value of a weight, width or slope word that the whole text spells, case ignored;
// false when it is none.
bool weightClassOfWord(std::string_view word, std::int32_t &value);
bool widthClassOfWord(std::string_view word, std::int32_t &value);
bool slopeOfWord(std::string_view word, std::int32_t &value);

} // namespace bm
