#pragma once

#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/sfnt/Table.h"

namespace ot {

// An outline table ("glyf", "CFF ", "CFF2") with the glyph records it shares with its
// sibling tables: one per glyph id, each entry holding one reference (null for an
// empty entry), released with the table.
class OutlineTable : public Table {
public:
    bm::GlyphVector glyphs;

    OutlineTable() = default;
    ~OutlineTable() override;

    // The records are the table's content: there is nothing to derive from them here.
    void prepare() override;
};

} // namespace ot
