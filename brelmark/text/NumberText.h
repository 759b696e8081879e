#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers read from and written to text, independent of the process locale.
namespace bm {

// A decimal integer made of the bytes "+-0123456789" only; what follows the number is
// ignored ("12-3" gives 12). ok (when given) tells whether a 32-bit value was read.
std::int32_t parseInteger(std::string_view s, bool *ok = nullptr);
// A hexadecimal integer of the form [-+][0x]digits; at least one digit after the prefix.
std::int32_t parseHexInteger(std::string_view s, bool *ok = nullptr);
bool isInteger(std::string_view s);
// Matches [-+]?(0x)?[0-9a-fA-F]* in full; the empty text matches.
bool isHexNumber(std::string_view s);
// Begins with a decimal number (leading blanks allowed, anything may follow).
bool isNumber(std::string_view s);

// Integral values (fraction within 1e-12) as integers in full digits; others with the given
// number of decimals (6 when precision <= 0) and no trailing zeros or bare point. Never "-0".
std::string formatNumber(double x, int precision = 0);
// "<integer>...</integer>" for integral values, else "<real>...</real>" with six decimals at most.
std::string plistNumber(double x);

} // namespace bm
