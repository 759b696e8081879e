#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bm {
class Kerning;
}

namespace otl {
struct GlyphIndex;
}

namespace ot {

// The class-based kerning subtables. Each takes the whole subtable, header included, and
// the size of its header; every class becomes a kerning group of its side, and every
// non-zero class pair a group pair. Data outside the subtable raises kReadError.
void readKernFormat2(const std::vector<std::uint8_t> &subtable, std::size_t headerSize,
                     const otl::GlyphIndex &glyphIndex, bm::Kerning &kerning);
void readKernFormat3(const std::vector<std::uint8_t> &subtable, std::size_t headerSize,
                     const otl::GlyphIndex &glyphIndex, bm::Kerning &kerning);

} // namespace ot
