#pragma once

#include <cstdint>
#include <vector>

namespace ot {

// The SIDs of the predefined charsets a Top DICT names by 0 (ISOAdobe), 1 (Expert) or
// 2 (ExpertSubset), glyph 0 (.notdef) included; empty for other values.
std::vector<std::uint16_t> predefinedCffCharset(std::uint32_t which);

} // namespace ot
