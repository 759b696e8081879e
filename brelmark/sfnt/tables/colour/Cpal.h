#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// Codes of the colour tables.
constexpr std::int32_t kNoPalette = 31;     // COLR without "CPAL", CPAL written without a palette
constexpr std::int32_t kBadLayerRange = 32; // a base glyph's layers run past the layer records
// Most layer records the base glyphs may name together (ranges may overlap).
constexpr std::uint64_t kMaxColrLayersRead = std::uint64_t{1} << 21;

// A colour in red, green, blue, alpha order.
struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Rgba &o) const
    {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
    bool operator!=(const Rgba &o) const { return !(*this == o); }
};

// The colour palette table, version 0. Only the first palette is written or searched.
class tCpal : public Table {
public:
    std::vector<std::vector<Rgba>> palettes;

    tCpal() { state = TableState::Created; }

    void read(const BinaryStream *stream) override;
    // One palette: the first.
    void write(const BinaryStream *stream) override;
    void prepare() override { state = TableState::Prepared; }

    // The colour's index in the first palette, appended when new.
    std::uint16_t colorIndex(const Rgba &color);
};

} // namespace ot
