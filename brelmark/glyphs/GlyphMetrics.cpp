#include "brelmark/glyphs/Glyph.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/records/Layer.h"
#include "brelmark/text/Strings.h"

#include <cmath>

namespace bm {

namespace {

constexpr double kLeftMarginMinimumShift = 0.1;

// The named layer, or the active layer for an empty name.
const Layer *glyphMetricsLayer(const Glyph &glyph, const std::string &layerName)
{
    return layerName.empty() ? glyph.activeLayer() : glyph.layerByName(layerName);
}

Layer *glyphMetricsLayer(Glyph &glyph, const std::string &layerName)
{
    return layerName.empty() ? glyph.activeLayer() : glyph.layerByName(layerName);
}

} // namespace

Layer *Glyph::activeLayer()
{
    BrelmarkData *bm = bmData();
    return bm ? bm->activeLayer() : nullptr;
}

const Layer *Glyph::activeLayer() const
{
    const BrelmarkData *bm = bmData();
    return bm ? bm->activeLayer() : nullptr;
}

Layer *Glyph::layerByName(const std::string &layerName)
{
    return const_cast<Layer *>(static_cast<const Glyph *>(this)->layerByName(layerName));
}

const Layer *Glyph::layerByName(const std::string &layerName) const
{
    const BrelmarkData *bm = bmData();
    if (!bm || bm->layers.empty())
        return nullptr;
    if (layerName.empty())
        return &bm->layers.front();
    for (const Layer &layer : bm->layers)
        if (equalsNoCase(layer.name, layerName))
            return &layer;
    return nullptr;
}

bool Glyph::setActiveLayer(const std::string &layerName)
{
    BrelmarkData *bm = bmData();
    if (!bm)
        return false;
    for (Layer &layer : bm->layers)
        layer.active = layer.name == layerName;
    return true;
}

double Glyph::advanceWidth(const std::string &layerName) const
{
    const Layer *layer = glyphMetricsLayer(*this, layerName);
    return layer && layer->hasAdvanceWidth ? layer->advanceWidth : defaultWidth;
}

void Glyph::setAdvanceWidth(double value, const std::string &layerName)
{
    if (Layer *layer = glyphMetricsLayer(*this, layerName)) {
        layer->advanceWidth = value;
        layer->hasAdvanceWidth = true;
    } else {
        defaultWidth = value;
    }
}

double Glyph::advanceHeight(const std::string &layerName) const
{
    const Layer *layer = glyphMetricsLayer(*this, layerName);
    return layer && layer->hasAdvanceHeight ? layer->advanceHeight : defaultHeight;
}

void Glyph::setAdvanceHeight(double value, const std::string &layerName)
{
    if (Layer *layer = glyphMetricsLayer(*this, layerName)) {
        layer->advanceHeight = value;
        layer->hasAdvanceHeight = true;
    } else {
        defaultHeight = value;
    }
}

double Glyph::vsb() const
{
    const Layer *layer = activeLayer();
    return layer && layer->hasVsb ? layer->vsb : defaultVsb;
}

void Glyph::setVsb(double value)
{
    if (Layer *layer = activeLayer()) {
        layer->vsb = value;
        layer->hasVsb = true;
    } else {
        defaultVsb = value;
    }
}

void Glyph::setLeftMargin(double value, const GlyphsR &glyphs, const Matrix &m)
{
    Layer *layer = activeLayer();
    if (!layer)
        return;
    const Rect box = layer->boundingBox(glyphs, m, true, true);
    const double shift = value - box.x1;
    if (std::fabs(shift) < kLeftMarginMinimumShift)
        return;
    const Matrix move = Matrix::translation(shift, 0);
    const double width = layer->hasAdvanceWidth ? layer->advanceWidth : defaultWidth;
    for (Component &component : components)
        component.matrix.multiply(move);
    for (auto &entry : data)
        entry.second->transform(move, true);
    layer->advanceWidth = width + shift;
    layer->hasAdvanceWidth = true;
}

} // namespace bm
