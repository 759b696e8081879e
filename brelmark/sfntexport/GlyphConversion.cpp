#include "brelmark/sfntexport/GlyphConversion.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"

namespace ot {

namespace {

constexpr std::int32_t kComponentChainTooLong = 29;
constexpr std::int32_t kMostCompositeVisits = 20; // the count may reach this and one more visit

bool linearPartIsIdentity(const bm::Matrix &m) { return m.m11 == 1 && m.m12 == 0 && m.m21 == 0 && m.m22 == 1; }

} // namespace

GlyphConversion::GlyphConversion(const bm::Font &font, const bm::Options &options) : font_(&font)
{
    setOptions(options);
}

void GlyphConversion::setOptions(const bm::Options &options)
{
    options_ = options;
    directionFlag_ = options_.writerOptions.CorrectDirection != 0;
}

bm::Ref<bm::Glyph> GlyphConversion::exportRecord(const bm::Glyph &glyph)
{
    bm::Ref<bm::Glyph> record = ownedPartOfExportRecord(glyph);
    shareReadOnlyData(glyph, *record);
    return record;
}

bm::Ref<bm::Glyph> GlyphConversion::ownedPartOfExportRecord(const bm::Glyph &glyph)
{
    bm::Ref<bm::Glyph> record = bm::Ref<bm::Glyph>::adopt(new bm::Glyph());
    record->assign(glyph, false);
    record->index = glyph.index; // a kept glyf record names its components by source index
    if (const bm::TrueTypeData *data = glyph.ttData())
        if (bm::GlyphData *copy = data->copy())
            record->data.emplace(bm::dtTrueType, bm::Ref<bm::GlyphData>::adopt(copy));
    return record;
}

void GlyphConversion::shareReadOnlyData(const bm::Glyph &glyph, bm::Glyph &record)
{
    // Only the TrueType record is rewritten by the export; the other kinds are read only,
    // so they are shared instead of copied layer by layer.
    for (const auto &entry : glyph.data)
        if (entry.first != bm::dtTrueType)
            record.data.emplace(entry.first, entry.second);
}

bm::Layer *GlyphConversion::exportLayer(bm::BrelmarkData *data) const
{
    if (!data)
        return nullptr;
    const bm::WriterOptions &o = options_.writerOptions;
    return data->exportLayer(o.SBIX || o.COLR || o.CBDT || o.SVG);
}

const bm::Glyph *GlyphConversion::componentGlyph(const std::string &name) const
{
    const auto found = glyphsByName.find(name);
    return found == glyphsByName.end() ? nullptr : found->second;
}

void GlyphConversion::countCompositeVisit()
{
    if (recursionDepth_++ > kMostCompositeVisits)
        throw Exception{kComponentChainTooLong};
}

bool GlyphConversion::mustDecompose(const bm::Glyph *glyph)
{
    recursionDepth_ = 0;
    return mustDecomposeVisit(glyph);
}

bool GlyphConversion::mustDecomposeVisit(const bm::Glyph *glyph)
{
    if (!glyph || glyph->components.empty())
        return false;
    if (options_.writerOptions.TtComposites == 4)
        return true;
    // A TrueType glyph holds either contours or components, never both.
    if (glyph->hasBody(true))
        return true;
    countCompositeVisit();
    for (const bm::Component &component : glyph->components) {
        const bm::Glyph *base = componentGlyph(component.name);
        if (!base)
            continue;
        // Same rule as the composite writer, which leaves a degenerate component out.
        if (isDegenerateComponent(component.matrix))
            return true;
        if (options_.writerOptions.TtComposites == 3 && !linearPartIsIdentity(component.matrix))
            return true;
        if (mustDecomposeVisit(base))
            return true;
    }
    return false;
}

bool GlyphConversion::mustConvert(const bm::Glyph &glyph, bool decompose) const
{
    if (decompose)
        return true;
    const bm::TrueTypeData *record = glyph.ttData();
    if (!record || !record->valid())
        return true;
    const bm::Layer *active = glyph.activeLayer();
    if (active && active->hasPictures(true))
        return true;
    return directionFlag_ && hasDirectionToCorrect(glyph);
}

// Correction turns shapes drawn counter-clockwise (as placed) to the TrueType direction.
bool GlyphConversion::hasDirectionToCorrect(const bm::Glyph &glyph) const
{
    const bm::Layer *layer = exportLayer(glyph.bmData());
    if (!layer)
        return false;
    for (const bm::Shape &shape : layer->shapes)
        if (drawsCounterClockwise(shape, shape.matrix.multiplied(layer->matrix)))
            return true;
    return false;
}

bool GlyphConversion::drawsCounterClockwise(const bm::Shape &shape, const bm::Matrix &placement)
{
    // A mirroring placement turns the shape over.
    return (shape.area() > 0) != (placement.determinant() < 0);
}

} // namespace ot
