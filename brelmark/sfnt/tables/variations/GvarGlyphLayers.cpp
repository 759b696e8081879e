#include "brelmark/sfnt/tables/variations/GvarReading.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/style/Axes.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

namespace ot {

namespace {

constexpr std::size_t kGvarPhantoms = 4;
constexpr int kGvarNamePrecision = 2;

std::int16_t roundedGvarCoordinate(double value)
{
    const double rounded = std::round(value); // half away from zero
    return static_cast<std::int16_t>(std::clamp(rounded, double(std::numeric_limits<std::int16_t>::min()),
                                                double(std::numeric_limits<std::int16_t>::max())));
}

// Component offsets (composite) or outline points, then the four phantom points.
VariedPoints defaultGvarPoints(const bm::Glyph &glyph, const bm::TrueTypeData &data)
{
    VariedPoints points;
    if (!glyph.components.empty())
        for (const bm::Component &component : glyph.components)
            points.emplace_back(component.matrix.dx, component.matrix.dy);
    else
        for (const bm::TrueTypePoint &p : data.points)
            points.emplace_back(p.x, p.y);
    points.emplace_back(0, 0);
    points.emplace_back(glyph.defaultWidth, 0);
    points.emplace_back(0, 0);
    points.emplace_back(0, 0);
    return points;
}

void prepareGvarBodyLayer(bm::Glyph &glyph, const std::string &defaultName)
{
    bm::Layer &body = glyph.bmDataCreate()->bodyLayerStrict();
    body.name = defaultName;
    body.visible = false;
    body.active = true;
    body.components = glyph.components;
    body.advanceWidth = glyph.defaultWidth;
    body.hasAdvanceWidth = true;
}

std::string gvarLayerName(bm::Axes &designSpace, const bm::BrelmarkData &data, const TupleVariation &tuple,
                          std::size_t tupleIndex)
{
    std::string name = designSpace.locationRangeName(tuple.peak, tuple.start, tuple.end, kGvarNamePrecision);
    if (data.findLayer(name, true))
        name += ",st=" + std::to_string(100 * (tupleIndex + 1));
    return name;
}

void fillGvarLayer(bm::Layer &layer, const bm::Glyph &glyph, const bm::TrueTypeData &data, const VariedPoints &at,
                   const GvarGlyphSetup &setup)
{
    if (!glyph.components.empty()) {
        layer.components = glyph.components;
        std::size_t k = 0;
        for (bm::Component &component : layer.components) {
            component.matrix.dx = at[k].x;
            component.matrix.dy = at[k].y;
            ++k;
        }
    } else {
        bm::TrueTypeData moved(data);
        for (std::size_t k = 0; k < moved.points.size(); ++k) {
            moved.points[k].x = roundedGvarCoordinate(at[k].x);
            moved.points[k].y = roundedGvarCoordinate(at[k].y);
        }
        moved.fillLayer(layer, setup.splitRuns, setup.cubicHandles);
    }
    layer.advanceWidth = roundedGvarCoordinate(at[at.size() - kGvarPhantoms + 1].x);
    layer.hasAdvanceWidth = true;
}

} // namespace

std::vector<TupleVariation> addGlyphVariationLayers(bm::Glyph &glyph, std::int32_t glyphId,
                                                    const std::vector<std::uint8_t> &data, const GvarGlyphSetup &setup)
{
    bm::Axes &designSpace = *setup.designSpace;
    const std::vector<double> origin(designSpace.axes.size(), 0.0);
    prepareGvarBodyLayer(glyph, designSpace.locationName(origin, kGvarNamePrecision));
    if (data.empty())
        return {};

    const bm::TrueTypeData *trueType = glyph.ttData();
    GlyphVariationContext context;
    context.axisCount = designSpace.axes.size();
    context.sharedTuples = setup.sharedTuples;
    context.pointCount = kGvarPhantoms + (!glyph.components.empty() ? glyph.components.size()
                                                                     : trueType ? trueType->points.size() : 0);
    context.glyphId = glyphId;
    const std::vector<TupleVariation> tuples = readGlyphVariations(data.data(), data.size(), context, std::cerr);
    if (!trueType)
        return tuples;

    const VariedPoints defaults = defaultGvarPoints(glyph, *trueType);
    const std::vector<std::uint16_t> *contourEnds = glyph.components.empty() ? &trueType->endpoint : nullptr;
    bm::BrelmarkData &outline = *glyph.bmDataCreate();
    std::vector<std::string> &names = *setup.locationNames;
    for (std::size_t o = 0; o < tuples.size(); ++o) {
        const std::string name = gvarLayerName(designSpace, outline, tuples[o], o);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        const VariedPoints at = pointsAtLocation(defaults, tuples, tuples[o].peak, contourEnds);
        bm::Layer &layer = outline.layers.emplace_back(name);
        layer.visible = false;
        fillGvarLayer(layer, glyph, *trueType, at, setup);
    }
    return tuples;
}

} // namespace ot
