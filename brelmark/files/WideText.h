#pragma once

#include <string>
#include <string_view>

// UTF-8 paths meet 16-bit platform text only at this boundary.
namespace bm {

// Ill-formed UTF-8 bytes become U+FFFD; the result ends at the first NUL.
std::u16string toWide(std::string_view utf8);
// Unpaired surrogates become U+FFFD; the result ends at the first NUL.
std::string toNarrow(std::u16string_view utf16);

} // namespace bm
