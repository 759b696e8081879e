#pragma once

#include "brelmark/records/Bitmap.h"
#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// One glyph's picture for the written strike.
struct SbixGlyph {
    bm::Bitmap picture; // empty when the glyph has none
    std::int32_t ppem = 0;
    std::uint32_t offset = 0; // within the strike, set by write
};

// The "sbix" table (version 1): PNG glyph pictures in strikes of one size each.
class tSbix : public Table {
public:
    std::int32_t chosenPpem = 0; // of the one strike written
    std::vector<SbixGlyph> glyphs;

    tSbix();

    // Places every strike's PNG pictures into the glyph records: layer "Body" for a
    // single strike, else layers "ppm.<size>" (hidden; the largest size active).
    // Needs "glyf" (kGlyfMissing) and "head" (kHeadMissing); every offset is bounded by
    // the table (kReadError).
    void read(const BinaryStream *stream) override;
    // One strike at the chosen size; glyphs of other sizes get no data.
    void write(const BinaryStream *stream) override;
    // Takes each glyph's first placed picture; the size most of them share is chosen.
    void prepare() override;
};

} // namespace ot
