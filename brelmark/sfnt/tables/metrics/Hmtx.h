#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// One glyph's horizontal metrics; the right side bearing is not in the file and serves
// the header's extremes.
struct HorizontalMetric {
    std::uint16_t advance = 0;
    std::int16_t leftSideBearing = 0;
    std::int16_t rightSideBearing = 0;
};

// The horizontal metrics table: one record per glyph id.
class tHmtx : public Table {
public:
    std::vector<HorizontalMetric> records;

    tHmtx();

    // numGlyphs records from maxp, numberOfHMetrics advances from hhea (kHheaMissing,
    // kMaxpMissing, kNoContainer).
    void read(const BinaryStream *stream) override;
    // Advances of the first numberOfHMetrics records, then every left side bearing.
    void write(const BinaryStream *stream) override;
    // One record per glyph of the container's glyph records.
    void prepare() override;
};

} // namespace ot
