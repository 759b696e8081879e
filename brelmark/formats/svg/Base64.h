#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace svg {

// Standard base64 (RFC 4648 alphabet, '=' padding, no line breaks), as data: URIs want it.
std::string base64Encode(const std::vector<std::uint8_t> &bytes);

} // namespace svg
