#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// The text as XML character data or attribute value: well-formed UTF-8 is
// read as such, any byte that does not start a legal UTF-8 sequence as
// Windows Western (1252); control characters other than tab, LF and CR are
// dropped; the five markup characters become references and everything
// outside ASCII becomes "&#x...;". The result is always ASCII.
std::string xmlEscape(std::string_view text);
// ASCII letters and digits as themselves, anything else as "&#x...;".
std::string xmlCharRef(std::uint32_t unicode);
// At least four upper-case hexadecimal digits (0041, 1F600).
std::string hexUnicode(std::uint32_t unicode);

} // namespace bm
