#include "brelmark/sfnt/tables/bitmaps/Sbix.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/common/BigEndianBytes.h"
#include "brelmark/sfnt/tables/bitmaps/BitmapRows.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"

#include <algorithm>
#include <map>

namespace ot {

namespace {

// The glyph's first placed picture, its size taken from the x scale of its placement.
void sbixTakePicture(const bm::Glyph *glyph, double unitsPerEm, SbixGlyph &record)
{
    const bm::BrelmarkData *data = glyph ? glyph->bmData() : nullptr;
    const bm::Layer *layer = data ? data->activeLayer() : nullptr;
    if (!layer || layer->shapes.empty() || !layer->hasPictures(true))
        return;
    for (const bm::Shape &shape : layer->shapes) {
        if (shape.picture.isEmpty() || shape.matrix.m11 == 0)
            continue;
        record.ppem = bm::roundHalfAway(unitsPerEm / shape.matrix.m11);
        record.picture.assign(shape.picture);
        if (shape.matrix.m22 > 0) // placed upright: the file wants row 0 on top
            flipBitmapRows(record.picture);
        return;
    }
}

// The most frequent size; the smaller one on equal counts.
std::int32_t sbixMostCommonPpem(const std::vector<SbixGlyph> &glyphs)
{
    std::map<std::int32_t, int> tally;
    for (const SbixGlyph &g : glyphs)
        if (!g.picture.isEmpty())
            ++tally[g.ppem];
    std::int32_t chosen = 0;
    int best = 0;
    for (const auto &entry : tally) {
        if (entry.second > best) {
            best = entry.second;
            chosen = entry.first;
        }
    }
    return chosen;
}

} // namespace

tSbix::tSbix() { state = TableState::Created; }

void tSbix::prepare()
{
    Tag headTag = 0;
    bm::tagFromString(headTag, "head");
    auto *head = dynamic_cast<tHead *>(owner ? owner->table(headTag, false) : nullptr);
    if (!owner)
        throw Exception{kNoContainer};
    if (!head)
        throw Exception{kHeadMissing};
    const bm::GlyphVector *records = owner->glyphRecords();
    glyphs.clear();
    const std::size_t count = records ? records->size() : 0;
    glyphs.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        sbixTakePicture((*records)[i], head->unitsPerEm, glyphs[i]);
    chosenPpem = sbixMostCommonPpem(glyphs);
    state = TableState::Prepared;
}

void tSbix::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    BigEndianBytes out;
    out.u16(1); // version
    out.u16(1); // flags: bit 0 is always set
    const bool anyPicture =
        std::any_of(glyphs.begin(), glyphs.end(), [](const SbixGlyph &g) { return !g.picture.isEmpty(); });
    if (!anyPicture) {
        out.u32(0);
        out.writeTo(s);
        return;
    }
    out.u32(1);
    out.u32(12);
    const std::uint32_t strikeStart = out.size();
    out.u16(static_cast<std::uint32_t>(chosenPpem));
    out.u16(72);
    const std::size_t placeholders = out.size();
    for (std::size_t i = 0; i <= glyphs.size(); ++i)
        out.u32(0);
    std::vector<std::uint8_t> png;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SbixGlyph &g = glyphs[i];
        g.offset = out.size() - strikeStart;
        out.patchU32(placeholders + 4 * i, g.offset);
        // A picture the encoder refuses gets no data, like one of another size.
        if (g.picture.isEmpty() || g.ppem != chosenPpem || !writeEmbeddedPng(g.picture, png))
            continue;
        out.u16(0); // origin offsets
        out.u16(0);
        for (char c : {'p', 'n', 'g', ' '})
            out.u8(static_cast<std::uint8_t>(c));
        out.append(png);
    }
    out.patchU32(placeholders + 4 * glyphs.size(), out.size() - strikeStart);
    out.writeTo(s);
    state = TableState::Written;
}

} // namespace ot
