#include "brelmark/sfnt/tables/colour/Colr.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"

#include <string>

namespace ot {

namespace {

Tag cpalTag()
{
    Tag tag = 0;
    bm::tagFromString(tag, "CPAL");
    return tag;
}

// The glyph value as an integer; a missing key is added as 0.
std::int64_t colrGlyphValue(bm::Glyph &glyph, const std::string &key) { return glyph.values[key]; }

Rgba colrLayerColor(bm::Glyph &glyph)
{
    Rgba color;
    color.red = static_cast<std::uint8_t>(colrGlyphValue(glyph, "color_r"));
    color.green = static_cast<std::uint8_t>(colrGlyphValue(glyph, "color_g"));
    color.blue = static_cast<std::uint8_t>(colrGlyphValue(glyph, "color_b"));
    color.alpha = static_cast<std::uint8_t>(colrGlyphValue(glyph, "color_a"));
    return color;
}

ColrLayer readColrLayer(const BinaryStream &s, const std::vector<Rgba> &palette)
{
    ColrLayer layer;
    layer.glyphID = s.readUInt16();
    const std::uint16_t index = s.readUInt16();
    if (index < palette.size()) {
        layer.color = palette[index];
    } else {
        layer.color = Rgba{0, 0, 0, 255};
        layer.paletteIndex = kForegroundPaletteIndex;
    }
    return layer;
}

} // namespace

void tColr::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    auto *cpal = dynamic_cast<tCpal *>(owner->table(cpalTag(), true));
    if (!cpal)
        throw Exception{kNoPalette};
    static const std::vector<Rgba> noColors;
    const std::vector<Rgba> &palette = cpal->palettes.empty() ? noColors : cpal->palettes.front();

    s.seek(offset);
    s.readUInt16(); // version
    const std::uint16_t baseCount = s.readUInt16();
    const std::uint32_t baseOffset = s.readUInt32();
    const std::uint32_t layerOffset = s.readUInt32();
    const std::uint16_t layerTotal = s.readUInt16();
    std::vector<ColrBaseGlyph> found(baseCount);
    // Base glyphs may share layer records, so a small table can name billions of layers.
    std::uint64_t layersRead = 0;
    for (std::uint16_t i = 0; i < baseCount; ++i) {
        s.seek(std::streamoff{offset} + baseOffset + 6 * i);
        found[i].glyphID = s.readUInt16();
        const std::uint16_t first = s.readUInt16();
        const std::uint16_t count = s.readUInt16();
        layersRead += count;
        if (std::uint32_t{first} + count > layerTotal || layersRead > kMaxColrLayersRead)
            throw Exception{kBadLayerRange};
        s.seek(std::streamoff{offset} + layerOffset + 4 * std::streamoff{first});
        for (std::uint16_t k = 0; k < count; ++k)
            found[i].layers.push_back(readColrLayer(s, palette));
    }
    baseGlyphs = std::move(found);
    layerCount = layerTotal;
    state = TableState::Loaded;
}

void tColr::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    const auto baseCount = static_cast<std::uint16_t>(baseGlyphs.size());
    s.writeUInt16(0);
    s.writeUInt16(baseCount);
    s.writeUInt32(14);
    s.writeUInt32(14 + 6u * baseCount);
    s.writeUInt16(layerCount);
    std::uint16_t first = 0;
    for (const ColrBaseGlyph &base : baseGlyphs) {
        s.writeUInt16(base.glyphID);
        s.writeUInt16(first);
        s.writeUInt16(static_cast<std::uint16_t>(base.layers.size()));
        first = static_cast<std::uint16_t>(first + base.layers.size());
    }
    for (const ColrBaseGlyph &base : baseGlyphs)
        for (const ColrLayer &layer : base.layers) {
            s.writeUInt16(static_cast<std::uint16_t>(layer.glyphID));
            s.writeUInt16(static_cast<std::uint16_t>(layer.paletteIndex));
        }
    state = TableState::Written;
}

void tColr::prepare()
{
    if (!owner)
        throw Exception{kNoContainer};
    auto *cpal = dynamic_cast<tCpal *>(owner->table(cpalTag(), false));
    if (!cpal)
        cpal = static_cast<tCpal *>(owner->createAndAddTable(cpalTag()));
    baseGlyphs.clear();
    layerCount = 0;
    // Without an outline table there are no glyphs to colour.
    if (bm::GlyphVector *glyphs = owner->glyphRecords())
        for (std::size_t i = 0; i < glyphs->size(); ++i) {
            bm::Glyph *glyph = (*glyphs)[i];
            if (!glyph || glyph->values.count("color_index") == 0)
                continue;
            const std::int64_t firstLayer = glyph->values["color_index"];
            const std::int64_t count = colrGlyphValue(*glyph, "color_count");
            ColrBaseGlyph base;
            base.glyphID = static_cast<std::uint16_t>(i);
            for (std::int64_t k = 0; k < count; ++k) {
                const std::int64_t at = firstLayer + k;
                if (at < 0 || static_cast<std::uint64_t>(at) >= glyphs->size())
                    throw Exception{kGlyphIndexOutOfRange};
                bm::Glyph *layerGlyph = (*glyphs)[static_cast<std::size_t>(at)];
                if (!layerGlyph)
                    continue;
                ColrLayer layer;
                layer.glyphID = static_cast<std::uint32_t>(at);
                layer.color = colrLayerColor(*layerGlyph);
                layer.paletteIndex = cpal->colorIndex(layer.color);
                base.layers.push_back(layer);
                ++layerCount;
            }
            baseGlyphs.push_back(std::move(base));
        }
    state = TableState::Prepared;
}

} // namespace ot
