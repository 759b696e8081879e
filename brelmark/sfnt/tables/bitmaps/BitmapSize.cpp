#include "brelmark/sfnt/tables/bitmaps/EmbeddedBitmap.h"

#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/common/BigEndianBytes.h"

namespace ot {

namespace {

// Count u32 (or u16) values must follow the cursor inside the table before anything is sized by it.
void bitmapRequire(const ByteCursor &cursor, std::uint64_t bytes)
{
    if (bytes > cursor.left())
        throw Exception{kReadError};
}

} // namespace

std::uint32_t IndexSubTable::size() const
{
    const std::uint32_t span = std::uint32_t{lastGlyph} - firstGlyph;
    if (indexFormat == 1)
        return 16 + 4 * span;
    if (indexFormat == 3) {
        const std::uint32_t bytes = 12 + 2 * span;
        return bytes % 4 ? bytes + 2 : bytes;
    }
    return 0;
}

void IndexSubTable::readBody(ByteCursor &cursor)
{
    indexFormat = cursor.u16();
    imageFormat = cursor.u16();
    imageDataOffset = cursor.u32();
    if (lastGlyph < firstGlyph)
        throw Exception{kReadError};
    glyphCount = std::uint32_t{lastGlyph} - firstGlyph + 1;
    switch (indexFormat) {
    case 1:
    case 3: {
        const bool wide = indexFormat == 1;
        bitmapRequire(cursor, std::uint64_t{glyphCount + 1} * (wide ? 4 : 2));
        offsets.resize(glyphCount + 1);
        for (std::uint32_t &o : offsets)
            o = wide ? cursor.u32() : cursor.u16();
        break;
    }
    case 2:
        imageSize = cursor.u32();
        bigMetrics.read(cursor, true);
        break;
    case 4: {
        glyphCount = cursor.u32();
        bitmapRequire(cursor, (std::uint64_t{glyphCount} + 1) * 4);
        glyphOffsets.resize(glyphCount + std::size_t{1});
        for (auto &pair : glyphOffsets) {
            pair.first = cursor.u16();
            pair.second = cursor.u16();
        }
        break;
    }
    case 5: {
        imageSize = cursor.u32();
        bigMetrics.read(cursor, true);
        glyphCount = cursor.u32();
        bitmapRequire(cursor, std::uint64_t{glyphCount} * 2);
        glyphIds.resize(glyphCount);
        for (std::uint16_t &id : glyphIds)
            id = cursor.u16();
        break;
    }
    default:
        break;
    }
}

void IndexSubTable::write(BigEndianBytes &out) const
{
    out.u16(indexFormat);
    out.u16(imageFormat);
    out.u32(imageDataOffset);
    if (indexFormat == 1) {
        for (std::uint32_t o : offsets)
            out.u32(o);
    } else if (indexFormat == 3) {
        for (std::uint32_t o : offsets)
            out.u16(o);
        if ((12 + 2 * (std::uint32_t{lastGlyph} - firstGlyph)) % 4)
            out.u16(0);
    }
}

void BitmapSize::build(const BitmapStrike &strike, std::uint32_t firstImageDataOffset)
{
    *this = BitmapSize();
    hori = strike.hori;
    ppemX = ppemY = static_cast<std::uint8_t>(strike.ppem);
    bitDepth = static_cast<std::uint8_t>(strike.bitDepth);
    flags = 1; // horizontal metrics
    for (const BitmapGlyph &glyph : strike.glyphs) {
        if (subTables.empty() || glyph.glyphId > subTables.back().lastGlyph + 1) {
            subTables.emplace_back();
            subTables.back().indexFormat = 1;
            subTables.back().imageFormat = static_cast<std::uint16_t>(strike.imageFormat);
            subTables.back().firstGlyph = glyph.glyphId;
        }
        subTables.back().lastGlyph = glyph.glyphId;
        subTables.back().glyphs.push_back(&glyph);
    }
    numberOfIndexSubTables = static_cast<std::uint32_t>(subTables.size());
    if (!subTables.empty()) {
        startGlyphIndex = subTables.front().firstGlyph;
        endGlyphIndex = subTables.back().lastGlyph;
    }
    std::uint32_t arrayOffset = 8 * numberOfIndexSubTables;
    std::uint32_t dataOffset = firstImageDataOffset;
    for (IndexSubTable &sub : subTables) {
        sub.additionalOffset = arrayOffset;
        sub.imageDataOffset = dataOffset;
        std::uint32_t total = 0;
        for (const BitmapGlyph *glyph : sub.glyphs) {
            sub.offsets.push_back(total);
            total += glyph->dataSize(sub.imageFormat);
        }
        sub.offsets.push_back(total);
        sub.glyphCount = static_cast<std::uint32_t>(sub.glyphs.size());
        dataOffset += total;
        arrayOffset += sub.size();
    }
}

void BitmapSize::readRecord(ByteCursor &cursor)
{
    indexSubTableArrayOffset = cursor.u32();
    indexTablesSize = cursor.u32();
    numberOfIndexSubTables = cursor.u32();
    colorRef = cursor.u32();
    hori.read(cursor);
    vert.read(cursor);
    startGlyphIndex = cursor.u16();
    endGlyphIndex = cursor.u16();
    ppemX = cursor.u8();
    ppemY = cursor.u8();
    bitDepth = cursor.u8();
    flags = static_cast<std::int8_t>(cursor.u8());
}

void BitmapSize::writeRecord(BigEndianBytes &out) const
{
    out.u32(indexSubTableArrayOffset);
    out.u32(indexTablesSize);
    out.u32(numberOfIndexSubTables);
    out.u32(colorRef);
    hori.write(out);
    vert.write(out);
    out.u16(startGlyphIndex);
    out.u16(endGlyphIndex);
    out.u8(ppemX);
    out.u8(ppemY);
    out.u8(bitDepth);
    out.u8(static_cast<std::uint8_t>(flags));
}

std::uint32_t BitmapSize::imageDataEnd() const
{
    if (subTables.empty() || subTables.back().offsets.empty())
        return 0;
    return subTables.back().imageDataOffset + subTables.back().offsets.back();
}

} // namespace ot
