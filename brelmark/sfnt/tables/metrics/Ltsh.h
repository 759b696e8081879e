#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// The linear threshold table: per glyph id, the pixel height from which the glyph scales
// linearly. The values live in each glyph's TrueType data (yPels).
class tLtsh : public Table {
public:
    std::vector<std::uint8_t> yPels;

    tLtsh();

    // Values into the glyphs of glyf; a table without glyf or with another glyph count is
    // ignored, state unchanged (kNoContainer, kUnsupportedVersion above 64).
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // The values of the glyphs; 1 for an empty glyph id or one without TrueType data.
    void prepare() override;
};

} // namespace ot
