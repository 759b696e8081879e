#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// Advance widths of every glyph at one pixel size.
struct DeviceRecord {
    std::uint8_t pixelSize = 0;
    std::uint8_t maxWidth = 0;
    std::vector<std::uint8_t> widths; // one per glyph id
};

// The horizontal device metrics table. The widths live in each glyph's TrueType data:
// read scatters them there, prepare gathers them into the records.
class tHdmx : public Table {
public:
    std::vector<DeviceRecord> records;

    tHdmx();

    // Widths into the glyphs of glyf (kGlyfMissing, kNoContainer, kUnsupportedVersion);
    // the record list stays empty.
    void read(const BinaryStream *stream) override;
    // Nothing without records; else the records by ascending pixel size.
    void write(const BinaryStream *stream) override;
    // Records from the glyphs' widths, missing widths scaled from the advance; sets or
    // clears head's instructions-alter-width flag. Nothing for CFF outlines.
    void prepare() override;

    // 0 for an index outside the list (or a glyph outside the record).
    std::uint8_t pixelSizeAt(std::size_t record) const;
    std::uint8_t widthAt(std::size_t record, std::size_t glyph) const;
};

} // namespace ot
