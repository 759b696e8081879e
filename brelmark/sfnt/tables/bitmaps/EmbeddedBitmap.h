#pragma once

#include "brelmark/records/Bitmap.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace bm {
class Metrics;
}

namespace ot {

class ByteCursor;
struct BigEndianBytes;

// Codes of the embedded bitmap tables.
constexpr std::int32_t kBitmapPartnerMissing = 32; // a data table without its location table

// The 12-byte line metrics record of a strike.
struct SbitLineMetrics {
    std::int8_t ascender = 0;
    std::int8_t descender = 0;
    std::uint8_t widthMax = 0;
    std::int8_t caretSlopeNumerator = 0;
    std::int8_t caretSlopeDenominator = 0;
    std::int8_t caretOffset = 0;
    std::int8_t minOriginSB = 0;
    std::int8_t minAdvanceSB = 0;
    std::int8_t maxBeforeBL = 0;
    std::int8_t minAfterBL = 0;
    std::int8_t pad1 = 0;
    std::int8_t pad2 = 0;

    void read(ByteCursor &cursor);
    void write(BigEndianBytes &out) const;
};

// Big glyph metrics; small metrics are the first five fields.
struct BitmapGlyphMetrics {
    std::uint8_t height = 0;
    std::uint8_t width = 0;
    std::int8_t horiBearingX = 0;
    std::int8_t horiBearingY = 0;
    std::uint8_t horiAdvance = 0;
    std::int8_t vertBearingX = 0;
    std::int8_t vertBearingY = 0;
    std::uint8_t vertAdvance = 0;

    void read(ByteCursor &cursor, bool big);
    void write(BigEndianBytes &out, bool big) const;
};

struct BitmapGlyph {
    bm::Bitmap picture;
    BitmapGlyphMetrics metrics;
    std::uint16_t glyphId = 0;
    std::uint16_t advance = 0; // unclamped, in pixels
    std::vector<std::uint8_t> data; // encoded image, filled by encodePng

    // PNG for image formats 17, 18 and 19; other formats keep their data.
    void encodePng(std::int32_t imageFormat);
    // The glyph's record in the data table: metrics, length and data as the format wants.
    void write(BigEndianBytes &out, std::int32_t imageFormat) const;
    // Bytes write produces; 0 for formats that write nothing.
    std::uint32_t dataSize(std::int32_t imageFormat) const;
};

struct BitmapSize;

struct BitmapStrike {
    std::int32_t ppem = 0;
    std::int32_t bitDepth = 1; // 1, 2, 4, 8 or 32
    std::int32_t ascender = 0;
    std::int32_t descender = 0;
    SbitLineMetrics hori;
    std::vector<BitmapGlyph> glyphs;
    std::int32_t imageFormat = 17;

    // The glyph images one size record locates in the data table's bytes; every range is
    // bounded by those bytes (kReadError).
    void read(const BitmapSize &size, const std::vector<std::uint8_t> &dataTable);
};

struct IndexSubTable {
    std::uint16_t firstGlyph = 0;
    std::uint16_t lastGlyph = 0;
    std::uint32_t additionalOffset = 0; // from the size's index subtable array
    std::uint16_t indexFormat = 0;
    std::uint16_t imageFormat = 0;
    std::uint32_t imageDataOffset = 0; // from the start of the data table
    std::vector<std::uint32_t> offsets; // formats 1 and 3: one per glyph plus the end
    std::uint32_t imageSize = 0;        // formats 2 and 5
    BitmapGlyphMetrics bigMetrics;      // formats 2 and 5
    std::uint32_t glyphCount = 0;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> glyphOffsets; // format 4: id, offset
    std::vector<std::uint16_t> glyphIds;                               // format 5
    std::vector<const BitmapGlyph *> glyphs; // built subtables: the strike's glyphs, not owned

    // Bytes of the subtable as written, its 8-byte header included; 0 for formats
    // that are never written.
    std::uint32_t size() const;
    // Reads the subtable header and body at the cursor position.
    void readBody(ByteCursor &cursor);
    void write(BigEndianBytes &out) const;
};

// A size record with its index subtables.
struct BitmapSize {
    std::uint32_t indexSubTableArrayOffset = 0;
    std::uint32_t indexTablesSize = 0;
    std::uint32_t numberOfIndexSubTables = 0;
    std::uint32_t colorRef = 0;
    SbitLineMetrics hori;
    SbitLineMetrics vert;
    std::uint16_t startGlyphIndex = 0;
    std::uint16_t endGlyphIndex = 0;
    std::uint8_t ppemX = 0;
    std::uint8_t ppemY = 0;
    std::uint8_t bitDepth = 0;
    std::int8_t flags = 0;
    std::vector<IndexSubTable> subTables;

    // Index subtables of format 1 over runs of consecutive glyph ids of the strike (whose
    // glyphs are in id order), their image data from firstImageDataOffset on.
    void build(const BitmapStrike &strike, std::uint32_t firstImageDataOffset);
    void readRecord(ByteCursor &cursor);
    void writeRecord(BigEndianBytes &out) const;
    // Just past this size's last image.
    std::uint32_t imageDataEnd() const;
};

// 1 -> 0, 2 -> 1, 4 -> 2, 8 -> 3, 32 -> 5, else 0.
std::int32_t bitDepthCode(std::int32_t bitDepth);

// The horizontal line metrics of a strike of ppem pixels from the style's metrics.
SbitLineMetrics lineMetricsForPpem(const bm::Metrics &metrics, std::int32_t ppem);

} // namespace ot
