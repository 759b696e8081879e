#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/colour/Cpal.h"

#include <cstdint>
#include <vector>

namespace ot {

// The palette index of a layer drawn in the text colour.
constexpr std::uint32_t kForegroundPaletteIndex = 0xFFFF;

struct ColrLayer {
    std::uint32_t glyphID = 0;
    Rgba color;
    // Into the first palette when written; a read layer keeps 0, or kForegroundPaletteIndex
    // (colour opaque black) when its index lies outside the palette.
    std::uint32_t paletteIndex = 0;
};

struct ColrBaseGlyph {
    std::uint16_t glyphID = 0;
    std::vector<ColrLayer> layers;
};

// The colour layer table, version 0.
class tColr : public Table {
public:
    std::vector<ColrBaseGlyph> baseGlyphs; // by ascending glyph id
    std::uint16_t layerCount = 0;

    tColr() { state = TableState::Created; }

    // Loads the container's "CPAL" first (kNoPalette without one) for the layer colours.
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // From the glyph values "color_index", "color_count" and "color_r/g/b/a" of the outline
    // table's glyphs; fills the first palette of "CPAL", which is added when missing.
    void prepare() override;
};

} // namespace ot
