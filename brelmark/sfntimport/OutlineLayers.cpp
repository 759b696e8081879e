#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/parallel/WorkerPool.h"
#include "brelmark/records/Layer.h"
#include "brelmark/records/Shape.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfntimport/ImportStages.h"
#include "brelmark/sfntimport/ValueConversions.h"

namespace ot {

namespace {

constexpr std::size_t kGlyphsPerRange = 16;

void importOutlineLayer(const ImportContext &context, bm::Glyph &glyph)
{
    const double width = glyph.advanceWidth();
    bm::BrelmarkData &data = *glyph.bmDataCreate();
    if (!glyph.components.empty()) {
        if (data.layers.empty())
            data.bodyLayerStrict();
        return;
    }
    const bool convertCurves = context.options && context.options->convertCurves;
    const bool shortSplines = context.options && context.options->shortSplines && !convertCurves;
    bm::Layer &body = data.bodyLayerStrict();
    data.setFromTrueType(glyph.ttData(), shortSplines, context.file && context.file->cubicOutlines);
    body.advanceWidth = width;
    body.hasAdvanceWidth = true;
}

// Quadratic runs of the body layer become cubic curves; glyphs of components have none.
void convertGlyphCurvesToCubic(bm::Glyph *glyph, double tolerance)
{
    bm::BrelmarkData *data = glyph && glyph->components.empty() ? glyph->bmData() : nullptr;
    bm::Layer *body = data ? data->bodyLayer() : nullptr;
    if (!body)
        return;
    for (bm::Shape &shape : body->shapes)
        for (bm::Contour &contour : shape.contours) {
            contour.filterOnPoints();
            contour.toCurves(tolerance, false);
        }
    data->resetBbox();
}

// Keeps, in order, the references that name a glyph.
void importResolveComponents(const GlyphReferenceResolver &resolver, bm::ComponentList &components)
{
    for (auto it = components.begin(); it != components.end();)
        it = resolver.resolve(it->name) ? std::next(it) : components.erase(it);
}

} // namespace

void readOutlineLayers(ImportContext &context)
{
    // Each glyph builds its own layers from its own points: glyphs run side by side.
    bm::forEachRange(std::size_t(context.glyphCount()), kGlyphsPerRange, [&context](std::size_t begin, std::size_t end) {
        for (std::size_t id = begin; id < end; ++id) {
            bm::Glyph *glyph = context.glyph(std::int32_t(id));
            if (glyph && !glyph->bmData())
                importOutlineLayer(context, *glyph);
        }
    });
}

void convertCurvesToCubic(ImportContext &context)
{
    if (!context.options || !context.options->convertCurves || findTable<Table>(*context.file, "fvar"))
        return;
    const double tolerance = context.options->curveConvertPrecision;
    bm::forEachRange(std::size_t(context.glyphCount()), kGlyphsPerRange, [&context, tolerance](std::size_t begin, std::size_t end) {
        for (std::size_t id = begin; id < end; ++id)
            convertGlyphCurvesToCubic(context.glyph(std::int32_t(id)), tolerance);
    });
}

void resolveComponentReferences(ImportContext &context)
{
    if (!context.glyphs)
        return;
    const GlyphReferenceResolver resolver(context.cff, *context.glyphs);
    for (std::int32_t id = 0; id < context.glyphCount(); ++id) {
        bm::Glyph *glyph = context.glyph(id);
        if (!glyph || glyph->components.empty())
            continue;
        importResolveComponents(resolver, glyph->components);
        if (bm::BrelmarkData *data = glyph->bmData())
            for (bm::Layer &layer : data->layers)
                importResolveComponents(resolver, layer.components);
    }
}

} // namespace ot
