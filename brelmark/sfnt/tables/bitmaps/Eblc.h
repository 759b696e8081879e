#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedBitmap.h"

#include <vector>

namespace ot {

// The bitmap location table, "EBLC" or "CBLC": size records and their index subtables.
class tEblc : public Table {
public:
    std::vector<BitmapSize> sizes;

    tEblc();

    // Every offset and count is bounded by the table (kReadError).
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // Lays out the partner data table's strikes (one per pixels per em) as format-1
    // subtables of PNG images; nothing changes without the partner.
    void prepare() override;
};

} // namespace ot
