#pragma once

#include <cstdint>

namespace bm {

// The next value of the process-wide counter that numbers glyphs and font packages, so a
// glyph id never equals a package serial. The first value is 1.
std::int32_t nextSerial();

} // namespace bm
