#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedBitmap.h"

#include <vector>

namespace bm {
class Metrics;
}

namespace ot {

// The bitmap data table, "EBDT" or "CBDT"; its partner location table is "EBLC" or "CBLC".
class tEbdt : public Table {
public:
    std::vector<BitmapStrike> strikes; // by pixels per em, then bit depth

    tEbdt();

    // Decodes every image its partner locates (kBitmapPartnerMissing without it); every
    // range is bounded by the table (kReadError).
    void read(const BinaryStream *stream) override;
    // The images in the order the partner's size records lay them out.
    void write(const BinaryStream *stream) override;
    void prepare() override;

    // One strike per pixels per em of the layers named "ppm.<size>" of the glyph records,
    // each picture a PNG glyph; the line metrics come from the style's metrics.
    void buildStrikes(const bm::Metrics &metrics);
};

// The tag of the partner of a bitmap data or location table.
Tag bitmapPartnerTag(Tag tag);

} // namespace ot
