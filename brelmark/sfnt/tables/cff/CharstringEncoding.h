#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

// Two-byte operators (12 x) are numbered 1000 + x.
constexpr int kCffEscapeOperator = 1000;

// Appends an operator: one byte, or 12 and x for 1000 + x.
void appendCffOperator(std::vector<std::uint8_t> &out, int op);
// Charstring numbers: the short integer forms for integers within -1131..1131, 28 for
// other 16-bit integers, 255 (16.16 fixed) for everything else.
void appendCharStringNumber(std::vector<std::uint8_t> &out, double value);
// DICT numbers: the integer forms (28 or 29) for integers, the nibble real otherwise.
void appendDictInteger(std::vector<std::uint8_t> &out, std::int32_t value);
void appendDictReal(std::vector<std::uint8_t> &out, double value);
void appendDictNumber(std::vector<std::uint8_t> &out, double value);
// The bias added to a subroutine number for an INDEX of `count` subroutines.
std::int32_t cffSubroutineBias(std::size_t count);

} // namespace ot
