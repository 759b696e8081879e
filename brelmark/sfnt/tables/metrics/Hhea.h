#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>

namespace ot {

// The horizontal header table.
class tHhea : public Table {
public:
    std::uint32_t version = 0x00010000;
    std::int16_t ascender = 1434;
    std::int16_t descender = -410;
    std::int16_t lineGap = 102;
    std::uint16_t advanceWidthMax = 0;
    std::int16_t minLeftSideBearing = 0;
    std::int16_t minRightSideBearing = 0;
    std::int16_t xMaxExtent = 0;
    std::int16_t caretSlopeRise = 1;
    std::int16_t caretSlopeRun = 0;
    std::int16_t caretOffset = 0;
    std::int16_t metricDataFormat = 0;
    std::uint16_t numberOfHMetrics = 0;
    bool oneAdvance = false; // not in the file: every glyph has the same advance

    tHhea();

    // kUnsupportedVersion for a version other than 1.0. A caret offset beyond half the
    // line height is taken for garbage and read as 0.
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // The extremes and numberOfHMetrics from the hmtx records (kMaxpMissing,
    // kHmtxMissing, kGlyphCountMismatch).
    void prepare() override;
};

} // namespace ot
