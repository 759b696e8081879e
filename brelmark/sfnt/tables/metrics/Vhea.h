#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>

namespace ot {

// The vertical header table. The reserved fields are not kept.
class tVhea : public Table {
public:
    std::uint32_t version = 0x00011000; // 1.1 for a table made from scratch
    std::int16_t ascent = 0;
    std::int16_t descent = 0;
    std::int16_t lineGap = 0;
    std::int16_t advanceHeightMax = 0;
    std::int16_t minTopSideBearing = 0;
    std::int16_t minBottomSideBearing = 0;
    std::int16_t yMaxExtent = 0;
    std::int16_t caretSlopeRise = 1;
    std::int16_t caretSlopeRun = 0;
    std::int16_t caretOffset = 0;
    std::int16_t metricDataFormat = 0;
    std::uint16_t numOfLongVerMetrics = 0;

    tVhea() { state = TableState::Created; }

    // kUnsupportedVersion unless the version is 1.0 or 1.1.
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // The extremes and the long-metric count from the glyphs' TrueType metrics.
    void prepare() override;
};

} // namespace ot
