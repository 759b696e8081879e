#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace svg {

// Standard base64 (RFC 4648 alphabet, '=' padding, no line breaks), as data: URIs want it.
std::string base64Encode(const std::vector<std::uint8_t> &bytes);
// The bytes of base64 text; blanks are skipped and decoding ends at '=' padding. False for
// any other character.
bool base64Decode(std::string_view text, std::vector<std::uint8_t> &bytes);

} // namespace svg
