#include "brelmark/sfnt/tables/bitmaps/EmbeddedBitmap.h"

#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"

#include <algorithm>

namespace ot {

namespace {

// Where one glyph's image lies in the data table.
struct BitmapImageRange {
    std::uint64_t at = 0;
    std::uint64_t size = 0;
};

// The image's own bytes: reading past them, or a range outside the table, is kReadError.
ByteCursor bitmapImageCursor(const std::vector<std::uint8_t> &table, const BitmapImageRange &range)
{
    if (range.at > table.size() || range.size > table.size() - range.at)
        throw Exception{kReadError};
    return ByteCursor(table.data() + range.at, static_cast<std::size_t>(range.size));
}

// Rows of whole bytes; bit-aligned rows follow each other without padding.
void bitmapReadPixels(ByteCursor &cursor, const std::uint8_t *image, bool bitAligned, std::int32_t bitsPerPixel,
                      BitmapGlyph &glyph)
{
    const std::uint32_t width = glyph.metrics.width;
    const std::uint32_t height = glyph.metrics.height;
    if (width == 0 || height == 0)
        return;
    bm::Bitmap &picture = glyph.picture;
    picture.create(width, height, static_cast<std::uint32_t>(bitsPerPixel));
    const std::uint64_t rowBits = std::uint64_t{width} * static_cast<std::uint32_t>(bitsPerPixel);
    const std::uint64_t bytes = bitAligned ? (rowBits * height + 7) / 8 : (rowBits + 7) / 8 * height;
    if (bytes > cursor.left())
        throw Exception{kReadError};
    if (!bitAligned) {
        for (std::uint32_t y = 0; y < height; ++y)
            for (std::uint32_t x = 0; x < picture.bytesPerRow; ++x)
                picture.data[std::size_t{y} * picture.bytesPerRow + x] = cursor.u8();
        return;
    }
    const std::size_t start = cursor.position();
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint64_t bit = 0; bit < rowBits; ++bit) {
            const std::uint64_t source = y * rowBits + bit;
            const std::uint8_t byte = image[start + static_cast<std::size_t>(source / 8)];
            if (byte & (0x80u >> (source % 8)))
                picture.data[std::size_t{y} * picture.bytesPerRow + bit / 8] |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
        }
    }
}

void bitmapReadPng(ByteCursor &cursor, const std::uint8_t *image, BitmapGlyph &glyph)
{
    const std::uint32_t length = cursor.u32();
    if (length > cursor.left())
        throw Exception{kReadError};
    // A picture that does not decode stays empty.
    readEmbeddedPng(image + cursor.position(), length, glyph.picture);
}

// Image formats 1, 2, 6, 7, 17, 18 and 19 of index formats 1, 3 and 4.
void bitmapDecode(ByteCursor &cursor, const std::uint8_t *image, std::uint16_t imageFormat, std::int32_t bitsPerPixel,
                  const IndexSubTable &sub, BitmapGlyph &glyph)
{
    switch (imageFormat) {
    case 1:
    case 2:
        glyph.metrics.read(cursor, false);
        bitmapReadPixels(cursor, image, imageFormat == 2, bitsPerPixel, glyph);
        break;
    case 6:
    case 7:
        glyph.metrics.read(cursor, true);
        bitmapReadPixels(cursor, image, imageFormat == 7, bitsPerPixel, glyph);
        break;
    case 17:
    case 18:
        glyph.metrics.read(cursor, imageFormat == 18);
        bitmapReadPng(cursor, image, glyph);
        break;
    case 19:
        glyph.metrics = sub.bigMetrics;
        bitmapReadPng(cursor, image, glyph);
        break;
    default:
        break;
    }
}

void bitmapReadOffsetGlyphs(const std::vector<std::uint8_t> &table, const IndexSubTable &sub, std::int32_t bitsPerPixel,
                            std::vector<BitmapGlyph> &glyphs)
{
    const std::uint64_t base = sub.imageDataOffset;
    const bool paired = sub.indexFormat == 4;
    const std::size_t entries = paired ? sub.glyphOffsets.size() : sub.offsets.size();
    const std::size_t count = entries ? entries - 1 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        glyphs.emplace_back();
        BitmapGlyph &glyph = glyphs.back();
        glyph.glyphId = paired ? sub.glyphOffsets[i].first : static_cast<std::uint16_t>(sub.firstGlyph + i);
        const std::uint32_t begin = paired ? sub.glyphOffsets[i].second : sub.offsets[i];
        const std::uint32_t end = paired ? sub.glyphOffsets[i + 1].second : sub.offsets[i + 1];
        if (end <= begin)
            continue;
        const BitmapImageRange range{base + begin, std::uint64_t{end} - begin};
        ByteCursor image = bitmapImageCursor(table, range);
        bitmapDecode(image, table.data() + range.at, sub.imageFormat, bitsPerPixel, sub, glyph);
        glyph.advance = glyph.metrics.horiAdvance;
    }
}

void bitmapReadSizedGlyphs(const std::vector<std::uint8_t> &table, const IndexSubTable &sub, std::int32_t bitsPerPixel,
                           std::vector<BitmapGlyph> &glyphs)
{
    const std::size_t count = sub.indexFormat == 2 ? sub.glyphCount : sub.glyphIds.size();
    for (std::size_t i = 0; i < count; ++i) {
        glyphs.emplace_back();
        BitmapGlyph &glyph = glyphs.back();
        glyph.glyphId = sub.indexFormat == 2 ? static_cast<std::uint16_t>(sub.firstGlyph + i) : sub.glyphIds[i];
        glyph.metrics = sub.bigMetrics;
        glyph.advance = glyph.metrics.horiAdvance;
        if (sub.imageFormat != 5 || sub.imageSize == 0)
            continue;
        const BitmapImageRange range{sub.imageDataOffset + std::uint64_t{sub.imageSize} * i, sub.imageSize};
        ByteCursor image = bitmapImageCursor(table, range);
        bitmapReadPixels(image, table.data() + range.at, true, bitsPerPixel, glyph);
    }
}

} // namespace

void BitmapStrike::read(const BitmapSize &size, const std::vector<std::uint8_t> &dataTable)
{
    ppem = size.ppemX;
    bitDepth = size.bitDepth;
    hori = size.hori;
    ascender = size.hori.ascender;
    descender = size.hori.descender;
    const std::int32_t bitsPerPixel = 1 << bitDepthCode(bitDepth);
    glyphs.clear();
    for (const IndexSubTable &sub : size.subTables) {
        if (sub.indexFormat == 1 || sub.indexFormat == 3 || sub.indexFormat == 4)
            bitmapReadOffsetGlyphs(dataTable, sub, bitsPerPixel, glyphs);
        else if (sub.indexFormat == 2 || sub.indexFormat == 5)
            bitmapReadSizedGlyphs(dataTable, sub, bitsPerPixel, glyphs);
    }
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const BitmapGlyph &a, const BitmapGlyph &b) { return a.glyphId < b.glyphId; });
}

} // namespace ot
