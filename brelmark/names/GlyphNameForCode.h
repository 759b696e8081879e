#pragma once

#include <cstdint>
#include <string>

namespace bm {

// The glyph-name table's name for the value with useNameTable; otherwise "uni" and four
// upper-case hexadecimal digits up to 0xFFFF, "u" and six digits above.
std::string glyphNameForCode(std::uint32_t value, bool useNameTable);

} // namespace bm
