#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace bm {
class Font;
class Kerning;
} // namespace bm

namespace otl {
struct GlyphIndex;
}

namespace ot {

// One glyph pair of a format 0 subtable.
struct KernPair {
    std::uint16_t left = 0;
    std::uint16_t right = 0;
    std::int16_t value = 0;
};

// Most pairs of one format 0 subtable: 14 + 6 * 10920 = 65534 bytes fits a 16-bit length.
constexpr std::uint32_t kKernPairsPerSubtable = 10920;

// The legacy kerning table: OpenType version 0 and Apple version 1.0 are read, OpenType
// version 0 with format 0 subtables is written.
class tKern : public Table {
public:
    std::vector<KernPair> pairs; // collected from format 0 subtables

    tKern() { state = TableState::Created; }

    // Without a font and glyph map only the header is read. Class subtables (formats 2
    // and 3) go into the font's kerning directly.
    void read(const BinaryStream *stream) override;
    // The font's kerning as glyph pairs; pairs naming a glyph outside the glyph map are left out.
    void write(const BinaryStream *stream) override;
    void prepare() override { state = TableState::Prepared; }

    // Neither is owned.
    void setFont(bm::Font *font, const otl::GlyphIndex *glyphIndex);
    // The collected pairs whose glyphs both have names, as glyph pairs of the kerning.
    void pairsToKerning(const otl::GlyphIndex &glyphIndex, bm::Kerning &kerning) const;

private:
    bm::Font *font_ = nullptr;
    bm::Kerning *kerning_ = nullptr;
    const otl::GlyphIndex *glyphIndex_ = nullptr;

    void readOpenType(const BinaryStream &s);
    void readApple(const BinaryStream &s);
    std::uint32_t pairLimit() const;
    // The kerning's glyph pairs by glyph id, pruned when one subtable is asked for.
    std::vector<KernPair> pairsToWrite() const;
};

} // namespace ot
