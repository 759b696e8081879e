#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/metrics/HeadDate.h"
#include "brelmark/style/HeadFlags.h"
#include "brelmark/style/MacStyleFlags.h"

#include <cstdint>

namespace bm {
class TrueTypeData;
} // namespace bm

namespace ot {

// The font header table.
class tHead : public Table {
public:
    std::uint32_t version = 0x00010000;
    std::uint32_t fontRevision = 0;
    std::uint32_t checkSumAdjustment = 0;
    std::uint32_t magicNumber = 0x5F0F3CF5;
    bm::HeadFlags flags; // bit 6 and bits 14-15 are not kept
    std::uint16_t unitsPerEm = 2048;
    HeadDate created = headDateNow();
    HeadDate modified = created;
    std::int16_t xMin = 0;
    std::int16_t yMin = 0;
    std::int16_t xMax = 0;
    std::int16_t yMax = 0;
    bm::MacStyleFlags macStyle; // bits 7-15 are not kept
    std::uint16_t lowestRecPPEM = 6;
    std::int16_t fontDirectionHint = 2;
    std::int16_t indexToLocFormat = 0;
    std::int16_t glyphDataFormat = 0;

    tHead();

    // Widens the font box to take in a glyph record's box.
    void uniteBox(const bm::TrueTypeData &data);

    // kUnsupportedVersion for a version other than 1.0; the magic number is not checked.
    void read(const BinaryStream *stream) override;
    // Records where checkSumAdjustment lies in the owner, and writes 0 there.
    void write(const BinaryStream *stream) override;
    // Only the modification date: the other fields come from the font and the outlines.
    void prepare() override;
};

} // namespace ot
