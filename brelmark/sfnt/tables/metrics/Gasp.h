#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/style/GaspRecord.h"

#include <cstdint>
#include <vector>

namespace ot {

// The grid-fitting and scan-conversion table: rasterizing behaviour by size.
class tGasp : public Table {
public:
    std::vector<bm::GaspRecord> ranges;

    tGasp() { state = TableState::Created; }

    // kUnsupportedVersion above version 64; kNoContainer without a stream and without owner.
    void read(const BinaryStream *stream) override;
    // Always version 1.
    void write(const BinaryStream *stream) override;
    void prepare() override { state = TableState::Prepared; }

    // Grey below 8 pixels per em, grid-fitted up to ppem, everything above.
    void setDefaultRanges(std::uint16_t ppem);
};

} // namespace ot
