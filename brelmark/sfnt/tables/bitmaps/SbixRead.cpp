#include "brelmark/sfnt/tables/bitmaps/Sbix.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/glyf/OutlineCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableBytes.h"
#include "brelmark/sfnt/Tags.h"

#include <algorithm>
#include <cstring>

namespace ot {

namespace {

struct SbixStrike {
    std::uint32_t start = 0; // within the table
    std::int32_t ppem = 0;
    std::vector<std::uint32_t> offsets; // glyph count + 1, from start
};

// Where a glyph's graphic lies, bounded by the table.
struct SbixGraphic {
    std::int16_t originX = 0;
    std::int16_t originY = 0;
    Tag type = 0;
    std::size_t data = 0; // of the bytes after the type
    std::size_t size = 0;
};

SbixStrike sbixReadStrike(ByteCursor &cursor, std::uint32_t start, std::size_t glyphCount)
{
    SbixStrike strike;
    strike.start = start;
    cursor.seek(start);
    strike.ppem = cursor.u16();
    cursor.u16(); // resolution
    if (!cursor.holds(cursor.position(), (glyphCount + 1) * 4))
        throw Exception{kReadError};
    strike.offsets.resize(glyphCount + 1);
    for (std::uint32_t &o : strike.offsets)
        o = cursor.u32();
    return strike;
}

Tag sbixTagAt(ByteCursor &cursor)
{
    std::uint8_t bytes[4];
    for (std::uint8_t &b : bytes)
        b = cursor.u8();
    Tag tag = 0;
    std::memcpy(&tag, bytes, sizeof tag);
    return tag;
}

// The glyph record's bytes; false when it has none or they leave the table.
bool sbixGlyphRange(const ByteCursor &cursor, const SbixStrike &strike, std::size_t glyph, std::size_t &at,
                    std::size_t &size)
{
    const std::uint32_t begin = strike.offsets[glyph];
    const std::uint32_t end = strike.offsets[glyph + 1];
    if (end <= begin)
        return false;
    at = std::size_t{strike.start} + begin;
    size = end - begin;
    if (size < 8 || !cursor.holds(at, size))
        throw Exception{kReadError};
    return true;
}

// The graphic of a glyph, a "dupe" followed one level to the glyph it names.
bool sbixGraphic(ByteCursor &cursor, const SbixStrike &strike, std::size_t glyph, SbixGraphic &graphic)
{
    std::size_t at = 0;
    std::size_t size = 0;
    if (!sbixGlyphRange(cursor, strike, glyph, at, size))
        return false;
    cursor.seek(at);
    graphic.originX = cursor.i16();
    graphic.originY = cursor.i16();
    graphic.type = sbixTagAt(cursor);
    graphic.data = at + 8;
    graphic.size = size - 8;
    if (!bm::tagEquals(graphic.type, "dupe"))
        return true;
    const std::uint16_t target = cursor.u16();
    if (target + std::size_t{1} >= strike.offsets.size() || !sbixGlyphRange(cursor, strike, target, at, size))
        return false;
    cursor.seek(at + 4);
    graphic.type = sbixTagAt(cursor);
    graphic.data = at + 8;
    graphic.size = size - 8;
    return true;
}

bm::Layer &sbixTargetLayer(bm::Glyph &glyph, const SbixStrike &strike, bool single, std::int32_t largest)
{
    bm::BrelmarkData *data = glyph.bmDataCreate();
    if (single)
        return data->bodyLayerStrict();
    bm::Layer &layer = data->layerCreate("ppm." + std::to_string(strike.ppem));
    layer.visible = false;
    layer.active = strike.ppem == largest;
    return layer;
}

void sbixPlace(bm::Glyph &glyph, bm::Layer &layer, const std::uint8_t *bytes, const SbixGraphic &graphic,
               double scale)
{
    layer.shapes.emplace_back();
    bm::Shape &shape = layer.shapes.back();
    readEmbeddedPng(bytes + graphic.data, graphic.size, shape.picture);
    const double height = shape.picture.height * scale;
    double x = graphic.originX * scale;
    double y = height + graphic.originY * scale;
    const bm::TrueTypeData *tt = glyph.ttData();
    if (tt && !shape.picture.isEmpty()) {
        x += tt->xMin;
        y += tt->yMin;
    }
    shape.matrix = bm::Matrix(scale, 0, 0, -scale, x, y);
}

} // namespace

void tSbix::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    OutlineTable &glyf = loadedSibling<OutlineTable>(*this, "glyf", kGlyfMissing);
    const double unitsPerEm = loadedSibling<tHead>(*this, "head", kHeadMissing).unitsPerEm;
    const std::vector<std::uint8_t> bytes = tableBytes(s, offset, length);
    ByteCursor cursor(bytes.data(), bytes.size());
    if (cursor.u16() != 1)
        throw Exception{kUnsupportedVersion};
    cursor.u16(); // flags
    const std::uint32_t strikeCount = cursor.u32();
    if (!cursor.holds(cursor.position(), std::size_t{strikeCount} * 4))
        throw Exception{kReadError};
    std::vector<std::uint32_t> strikeOffsets(strikeCount);
    for (std::uint32_t &o : strikeOffsets)
        o = cursor.u32();
    const std::size_t glyphCount = glyf.glyphs.size();
    std::vector<SbixStrike> strikes;
    std::int32_t largest = 0;
    for (std::uint32_t o : strikeOffsets) {
        strikes.push_back(sbixReadStrike(cursor, o, glyphCount));
        largest = std::max(largest, strikes.back().ppem);
    }
    for (const SbixStrike &strike : strikes) {
        const double scale = strike.ppem ? unitsPerEm / strike.ppem : 1.0;
        for (std::size_t i = 0; i < glyphCount; ++i) {
            SbixGraphic graphic;
            bm::Glyph *glyph = glyf.glyphs[i];
            if (!sbixGraphic(cursor, strike, i, graphic) || !bm::tagEquals(graphic.type, "png ") || !glyph)
                continue;
            bm::Layer &layer = sbixTargetLayer(*glyph, strike, strikes.size() == 1, largest);
            sbixPlace(*glyph, layer, bytes.data(), graphic, scale);
        }
    }
    state = TableState::Loaded;
}

} // namespace ot
