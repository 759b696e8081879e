#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bm {

// Reads an integer at pos the way the C "%i" conversion does, without the locale: blanks
// (space, \t \n \v \f \r) skipped, an optional sign, then hexadecimal after "0x" or "0X",
// octal after a leading "0", decimal otherwise. On success pos moves past the number;
// values beyond the 64-bit range saturate. False (pos unchanged) without a digit.
bool scanCInteger(std::string_view text, std::size_t &pos, std::int64_t &value);

// As above, for a value that must fit a signed 32-bit integer.
bool scanCInteger32(std::string_view text, std::size_t &pos, std::int32_t &value);

} // namespace bm
