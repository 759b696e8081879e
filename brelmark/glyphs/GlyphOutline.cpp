#include "brelmark/glyphs/Glyph.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/ComponentWalk.h"
#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/records/Layer.h"

namespace bm {

namespace {

// Copies the outlines of nested components into one target.
class GlyphDecomposition {
public:
    GlyphDecomposition(const GlyphsR &glyphs, BrelmarkData &target) : glyphs_(glyphs), target_(target) {}

    void expand(const Glyph &glyph, const Matrix &m, int depth)
    {
        if (depth > 0)
            copyLayers(glyph, m);
        if (depth + 1 > kComponentDepthLimit)
            return;
        chain_.push(glyph);
        for (const Component &component : glyph.components) {
            if (component.name == glyph.name)
                continue;
            const Glyph *base = glyphs_.find(component.name);
            if (base && !chain_.contains(*base))
                expand(*base, component.matrix.multiplied(m), depth + 1);
        }
        chain_.pop();
    }

private:
    void copyLayers(const Glyph &glyph, const Matrix &m)
    {
        const BrelmarkData *source = glyph.bmData();
        if (!source || source == &target_)
            return;
        for (const Layer &layer : source->layers) {
            if (layer.service)
                continue;
            Layer &into = targetLayer(layer, source->layers.size() == 1);
            for (const Shape &shape : layer.shapes) {
                into.shapes.push_back(shape);
                into.shapes.back().transform(m);
            }
            for (const Hint &hint : layer.hints)
                into.hints.push_back(hint.transformed(m));
        }
    }

    Layer &targetLayer(const Layer &source, bool onlyLayer)
    {
        for (Layer &layer : target_.layers)
            if (layer.name == source.name)
                return layer;
        if (onlyLayer && !target_.layers.empty())
            return target_.layers.back();
        target_.layers.emplace_back(source.name);
        Layer &added = target_.layers.back();
        added.matrix = source.matrix;
        added.visible = source.visible;
        return added;
    }

    const GlyphsR &glyphs_;
    BrelmarkData &target_;
    ComponentChain chain_;
};

// Collects the simple glyphs that nested components lead to, with their combined matrices.
class ComponentFlattening {
public:
    explicit ComponentFlattening(const GlyphsR &glyphs) : glyphs_(glyphs) {}

    ComponentList components;
    bool cycle = false; // a component leads back, or nesting goes too deep

    void collect(const Glyph &glyph, const Matrix &m, int depth)
    {
        if (cycle)
            return;
        if (depth >= kComponentDepthLimit) {
            cycle = true;
            return;
        }
        chain_.push(glyph);
        for (const Component &component : glyph.components) {
            const Glyph *base = glyphs_.find(component.name);
            if (!base)
                continue;
            if (chain_.contains(*base)) {
                cycle = true;
                break;
            }
            const Matrix combined = component.matrix.multiplied(m);
            if (!base->components.empty()) {
                collect(*base, combined, depth + 1);
            } else {
                components.push_back(component);
                components.back().matrix = combined;
            }
        }
        chain_.pop();
    }

private:
    const GlyphsR &glyphs_;
    ComponentChain chain_;
};

bool rotatesOrSkews(const ComponentList &components)
{
    for (const Component &component : components)
        if (component.matrix.m12 != 0 || component.matrix.m21 != 0)
            return true;
    return false;
}

Rect glyphBoxStep(const Glyph &glyph, const GlyphsR &glyphs, const Matrix &m, bool prepareExport,
                  bool brelmarkOnly, bool skipFlaggedShapes, int depth, ComponentChain &chain)
{
    Rect result;
    if (depth > kComponentDepthLimit)
        return result;
    chain.push(glyph);
    for (const Component &component : glyph.components) {
        if (component.name == glyph.name)
            break;
        const Glyph *base = glyphs.find(component.name);
        if (base && !chain.contains(*base))
            result.unite(glyphBoxStep(*base, glyphs, component.matrix.multiplied(m), prepareExport, brelmarkOnly,
                                      skipFlaggedShapes, depth + 1, chain));
    }
    chain.pop();
    for (const auto &entry : glyph.data) {
        const GlyphData &data = *entry.second;
        if ((!brelmarkOnly || entry.first == dtBrelmark) && data.hasBody(prepareExport))
            result.unite(data.boundingBox(glyphs, m, prepareExport, skipFlaggedShapes));
    }
    return result;
}

} // namespace

void Glyph::transform(const Matrix &m, bool apply)
{
    if (m.standard())
        return;
    for (Component &component : components)
        component.matrix.multiply(m);
    for (auto &entry : data)
        entry.second->transform(m, apply);
    // The default metrics are distances: only the linear part applies.
    defaultWidth = m.m11 * defaultWidth;
    defaultHeight = m.m22 * defaultHeight;
}

void Glyph::append(const Glyph *source, const std::string &layerName, const Matrix &m)
{
    if (!source)
        return;
    const Layer *from = layerName.empty() ? source->activeLayer() : source->layerByName(layerName);
    if (!from)
        return;
    BrelmarkData &target = *bmDataCreate();
    Layer &into = layerName.empty() ? target.bodyLayerStrict() : target.layerCreate(layerName);
    // Counted, so that appending a layer to itself copies each shape once.
    auto shape = from->shapes.begin();
    for (std::size_t n = from->shapes.size(); n > 0; --n, ++shape) {
        into.shapes.push_back(*shape);
        if (!m.standard())
            into.shapes.back().transform(m);
    }
}

bool Glyph::decompose(const GlyphsR &glyphs)
{
    if (components.empty())
        return false;
    GlyphDecomposition(glyphs, *bmDataCreate()).expand(*this, Matrix(), 0);
    components.clear();
    return true;
}

bool Glyph::fixComposites(const GlyphsR &glyphs, bool fixRotation)
{
    if (components.empty())
        return false;
    ComponentFlattening flattening(glyphs);
    flattening.collect(*this, Matrix(), 0);
    if (flattening.cycle || (fixRotation && rotatesOrSkews(flattening.components)))
        return decompose(glyphs);
    components = std::move(flattening.components);
    return true;
}

Rect Glyph::boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport, bool brelmarkOnly,
                        bool skipFlaggedShapes) const
{
    ComponentChain chain;
    return glyphBoxStep(*this, glyphs, m, prepareExport, brelmarkOnly, skipFlaggedShapes, 0, chain);
}

bool Glyph::hasBody(bool prepareExport) const
{
    if (!components.empty() && !prepareExport)
        return true;
    for (const auto &entry : data)
        if (entry.second->hasBody(prepareExport))
            return true;
    return false;
}

} // namespace bm
