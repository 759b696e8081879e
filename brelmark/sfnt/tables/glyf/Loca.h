#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// Where one glyph lies in glyf: offset from the table start and byte count (0 for an
// empty glyph).
struct LocaEntry {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// The index to location table. glyf's write fills the entries (one per glyph plus the
// final one) and chooses the format; loca's write passes the format on to head.
class tLoca : public Table {
public:
    std::vector<LocaEntry> entries;
    bool shortFormat = false;

    tLoca();

    // numGlyphs entries from maxp, the format from head (kHeadMissing, kMaxpMissing,
    // kLocaLengthMismatch).
    void read(const BinaryStream *stream) override;
    // Sets head's indexToLocFormat and writes every entry's offset.
    void write(const BinaryStream *stream) override;
    void prepare() override;
};

} // namespace ot
