#include "brelmark/records/Layer.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/GlyphsR.h"

namespace bm {

namespace {

// Components nested deeper than this add nothing, which also ends component cycles.
constexpr int kLayerBoxDepthLimit = 10;

const Layer *layerComponentLayer(const GlyphsR &glyphs, const Component &component)
{
    const Glyph *glyph = glyphs.find(component.name);
    const BrelmarkData *data = glyph ? glyph->bmData() : nullptr;
    return data ? data->activeLayer() : nullptr;
}

// The depth travels with the walk instead of living in a shared counter, so boxes of
// different layers can be taken at the same time.
Rect layerBoxAtDepth(const Layer &layer, const GlyphsR &glyphs, const Matrix &m, bool prepareExport,
                     bool skipNonSpacing, int depth)
{
    Rect result;
    if (depth > kLayerBoxDepthLimit)
        return result;
    for (const Component &component : layer.components) {
        if (const Layer *base = layerComponentLayer(glyphs, component))
            result.unite(layerBoxAtDepth(*base, glyphs, component.matrix.multiplied(m), prepareExport,
                                         skipNonSpacing, depth + 1));
    }
    const Matrix placed = layer.matrix.multiplied(m);
    for (const Shape &shape : layer.shapes)
        if (!(skipNonSpacing && shape.nonSpacing))
            result.unite(shape.boundingBox(placed, prepareExport));
    return result;
}

} // namespace

Rect Layer::boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport, bool skipNonSpacing) const
{
    return layerBoxAtDepth(*this, glyphs, m, prepareExport, skipNonSpacing, 0);
}

} // namespace bm
