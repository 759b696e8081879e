#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"

#include "brelmark/font/StyleMetrics.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/common/BigEndianBytes.h"
#include "brelmark/sfnt/tables/bitmaps/Eblc.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableBytes.h"

#include <algorithm>
#include <cctype>

namespace ot {

namespace {

// The size a layer named "ppm.<digits>..." stands for; 0 for any other name.
std::int32_t ebdtLayerPpem(const std::string &name)
{
    if (name.compare(0, 4, "ppm.") != 0)
        return 0;
    std::int32_t ppem = 0;
    for (std::size_t i = 4; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        ppem = ppem * 10 + (name[i] - '0');
        if (ppem > 0xFFFF)
            return 0; // no strike can be that large
    }
    return ppem;
}

BitmapStrike &ebdtStrikeFor(std::vector<BitmapStrike> &strikes, std::int32_t ppem, const bm::Metrics &metrics)
{
    for (BitmapStrike &strike : strikes)
        if (strike.ppem == ppem)
            return strike;
    strikes.emplace_back();
    BitmapStrike &strike = strikes.back();
    strike.ppem = ppem;
    strike.imageFormat = 17;
    strike.bitDepth = 32;
    strike.hori = lineMetricsForPpem(metrics, ppem);
    strike.ascender = strike.hori.ascender;
    strike.descender = strike.hori.descender;
    return strike;
}

std::int8_t ebdtBearing(double value) { return static_cast<std::int8_t>(std::clamp(bm::roundHalfAway(value), -128, 127)); }

BitmapGlyph ebdtGlyph(const bm::Glyph &glyph, const bm::Shape &shape, std::uint16_t id, double pixelsPerUnit)
{
    BitmapGlyph bitmap;
    bitmap.picture.assign(shape.picture);
    bitmap.glyphId = id;
    const int advance = bm::roundHalfAway(std::max(0.0, glyph.advanceWidth()) * pixelsPerUnit);
    bitmap.advance = static_cast<std::uint16_t>(std::min(advance, 0xFFFF));
    bitmap.metrics.height = static_cast<std::uint8_t>(std::min<std::uint32_t>(shape.picture.height, 255));
    bitmap.metrics.width = static_cast<std::uint8_t>(std::min<std::uint32_t>(shape.picture.width, 255));
    bitmap.metrics.horiAdvance = static_cast<std::uint8_t>(std::min(advance, 255));
    bitmap.metrics.horiBearingX = ebdtBearing(pixelsPerUnit * shape.matrix.dx);
    bitmap.metrics.horiBearingY = ebdtBearing(pixelsPerUnit * shape.matrix.dy);
    return bitmap;
}

} // namespace

Tag bitmapPartnerTag(Tag tag)
{
    const char *partner = "CBDT";
    if (bm::tagEquals(tag, "EBDT"))
        partner = "EBLC";
    else if (bm::tagEquals(tag, "CBDT"))
        partner = "CBLC";
    else if (bm::tagEquals(tag, "EBLC"))
        partner = "EBDT";
    else if (bm::tagEquals(tag, "CBLC"))
        partner = "CBDT";
    Tag result = 0;
    bm::tagFromString(result, partner);
    return result;
}

tEbdt::tEbdt() { state = TableState::Created; }

void tEbdt::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    const tEblc &locations =
        loadedSibling<tEblc>(*this, bm::tagToString(bitmapPartnerTag(tag)).c_str(), kBitmapPartnerMissing);
    const std::vector<std::uint8_t> bytes = tableBytes(s, offset, length);
    ByteCursor(bytes.data(), bytes.size()).u32(); // the version must at least be there
    strikes.clear();
    for (const BitmapSize &size : locations.sizes) {
        strikes.emplace_back();
        strikes.back().read(size, bytes);
    }
    std::stable_sort(strikes.begin(), strikes.end(), [](const BitmapStrike &a, const BitmapStrike &b) {
        return a.ppem != b.ppem ? a.ppem < b.ppem : a.bitDepth < b.bitDepth;
    });
    state = TableState::Loaded;
}

void tEbdt::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    const auto *locations = dynamic_cast<const tEblc *>(owner ? owner->table(bitmapPartnerTag(tag), false) : nullptr);
    if (!locations)
        throw Exception{kBitmapPartnerMissing};
    BigEndianBytes out;
    out.u32(bm::tagEquals(tag, "EBDT") ? 0x00020000 : 0x00030000);
    for (const BitmapSize &size : locations->sizes)
        for (const IndexSubTable &sub : size.subTables)
            for (const BitmapGlyph *glyph : sub.glyphs)
                glyph->write(out, sub.imageFormat);
    out.writeTo(s);
    state = TableState::Written;
}

void tEbdt::prepare() { state = TableState::Prepared; }

void tEbdt::buildStrikes(const bm::Metrics &metrics)
{
    strikes.clear();
    const bm::GlyphVector *records = owner ? owner->glyphRecords() : nullptr;
    if (!records || metrics.upm <= 0)
        return;
    for (std::size_t i = 0; i < records->size() && i <= 0xFFFF; ++i) {
        const bm::Glyph *glyph = (*records)[i];
        const bm::BrelmarkData *data = glyph ? glyph->bmData() : nullptr;
        if (!data)
            continue;
        for (const bm::Layer &layer : data->layers) {
            if (layer.name == "bw" || layer.shapes.empty() || layer.shapes.front().picture.isEmpty())
                continue;
            const std::int32_t ppem = ebdtLayerPpem(layer.name);
            if (ppem == 0)
                continue;
            BitmapStrike &strike = ebdtStrikeFor(strikes, ppem, metrics);
            strike.glyphs.push_back(
                ebdtGlyph(*glyph, layer.shapes.front(), static_cast<std::uint16_t>(i), ppem / metrics.upm));
        }
    }
}

} // namespace ot
