#include "brelmark/glyphs/BrelmarkData.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/glyphs/TrueTypeData.h"

#include <algorithm>

namespace bm {

namespace {

bool sameCachedBoxMatrix(const Matrix &a, const Matrix &b)
{
    return fuzzyEqualDouble(a.m11, b.m11) && fuzzyEqualDouble(a.m12, b.m12) && fuzzyEqualDouble(a.m21, b.m21)
           && fuzzyEqualDouble(a.m22, b.m22) && fuzzyEqualDouble(a.dx, b.dx) && fuzzyEqualDouble(a.dy, b.dy);
}

// Layers that make up the glyph's drawing.
bool layerCountsForGlyphBox(const Layer &layer) { return (layer.visible || layer.active) && !layer.service; }

bool layerCountsForGlyphBody(const Layer &layer)
{
    return (layer.visible || layer.active) && (!layer.service || layer.active)
           && (layer.countNodes() > 0 || layer.hasPictures(true));
}

// The active layer when it holds at least one shape.
const Layer *shapedActiveLayer(const BrelmarkData &data)
{
    const Layer *layer = data.activeLayer();
    return layer && !layer->shapes.empty() ? layer : nullptr;
}

} // namespace

// A copy is a new object: its own reference, status OK and an empty box cache.
BrelmarkData::BrelmarkData(const BrelmarkData &other)
    : GlyphData(), layers(other.layers), charStringSource(other.charStringSource)
{
}

BrelmarkData *BrelmarkData::copy() const { return new BrelmarkData(*this); }

bool BrelmarkData::hasBody(bool) const { return std::any_of(layers.begin(), layers.end(), layerCountsForGlyphBody); }

bool BrelmarkData::hasPictures(bool withImageData) const
{
    const Layer *layer = shapedActiveLayer(*this);
    return layer && layer->hasPictures(withImageData);
}

bool BrelmarkData::hasImageData() const
{
    return std::any_of(layers.begin(), layers.end(), [](const Layer &layer) { return layer.hasSvgData(); });
}

bool BrelmarkData::hasColors() const
{
    const Layer *layer = shapedActiveLayer(*this);
    return layer && layer->hasColors();
}

bool BrelmarkData::hasHints() const
{
    const Layer *layer = shapedActiveLayer(*this);
    return layer && layer->hasHints();
}

std::int32_t BrelmarkData::countPictures() const
{
    const Layer *layer = shapedActiveLayer(*this);
    return layer ? layer->countPictures() : 0;
}

std::int32_t BrelmarkData::countShapes() const
{
    const Layer *layer = shapedActiveLayer(*this);
    return layer ? layer->countShapes() : 0;
}

NodeContourCount BrelmarkData::countNodesContours() const
{
    const Layer *layer = shapedActiveLayer(*this);
    if (!layer)
        return {};
    return {layer->countNodes(), layer->countContours()};
}

Rect BrelmarkData::boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport,
                               bool skipFlaggedShapes) const
{
    if (prepareExport == cachedPrepareExport_ && skipFlaggedShapes == cachedSkipFlagged_ && cachedBox_.isValid()
        && sameCachedBoxMatrix(m, cachedMatrix_))
        return cachedBox_;
    Rect result;
    for (const Layer &layer : layers)
        if (layerCountsForGlyphBox(layer))
            result.unite(layer.boundingBox(glyphs, m, prepareExport, skipFlaggedShapes));
    cachedBox_ = result;
    cachedMatrix_ = m;
    cachedPrepareExport_ = prepareExport;
    cachedSkipFlagged_ = skipFlaggedShapes;
    return result;
}

void BrelmarkData::transform(const Matrix &m, bool apply)
{
    if (m.standard())
        return;
    for (Layer &layer : layers)
        layer.transform(m, apply);
    resetBbox();
}

Ref<BrelmarkData> BrelmarkData::getBrelmarkData() { return Ref<BrelmarkData>(this); }

Contour &BrelmarkData::addContour(const Contour &contour) { return bodyLayerStrict().addContour(contour); }

Shape &BrelmarkData::addShape(const Shape &shape)
{
    Layer &body = bodyLayerStrict();
    body.shapes.push_back(shape);
    return body.shapes.back();
}

void BrelmarkData::checkContours()
{
    for (Layer &layer : layers)
        layer.checkContours();
}

void BrelmarkData::setFromTrueType(const TrueTypeData *data, bool splitRuns, bool cubicHandles)
{
    if (data)
        data->fillLayer(bodyLayerStrict(), splitRuns, cubicHandles);
}

} // namespace bm
