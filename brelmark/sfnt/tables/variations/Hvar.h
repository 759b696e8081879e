#pragma once

#include "brelmark/sfnt/ItemVariationStore.h"
#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// Where a glyph's deltas sit in an item variation store.
struct DeltaSetIndex {
    std::uint32_t outer = 0;
    std::uint32_t inner = 0;
};

// The "HVAR" table: advance-width deltas of a variable font. Read-only.
class tHvar : public Table {
public:
    std::vector<DeltaSetIndex> advanceMap; // in glyph order; empty: the glyph id is the inner index
    ItemVariationStore store;

    tHvar();

    // Leaves the state alone: its callers read it directly.
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    void prepare() override;

    // The advance-width delta of a glyph at a normalized location; glyphs past the map
    // use its last entry.
    double advanceDelta(std::int32_t glyphIndex, const std::vector<double> &location) const;
};

// A delta-set index map of entryFormat's width and inner-index bits, at the stream position.
std::vector<DeltaSetIndex> readDeltaSetIndexMap(const BinaryStream &stream);

} // namespace ot
