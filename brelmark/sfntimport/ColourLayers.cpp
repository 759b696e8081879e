#include "brelmark/sfntimport/ImportStages.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/tables/colour/Colr.h"
#include "brelmark/sfntimport/PictureLayers.h"
#include "brelmark/sfntimport/ValueConversions.h"

#include <iostream>
#include <string>

namespace ot {

namespace {

const char *const kColourLayerName = "Color";
const char *const kBlackPrefix = "black.";
// Layer records may name the same large glyph again and again: past this many copied
// nodes (and shapes) the remaining records are left out.
constexpr std::size_t kMaxColourCopies = std::size_t{1} << 24;

// What copying the layer glyph's drawing costs, counted twice (a black and a coloured copy).
std::size_t colourCopyCost(const bm::Glyph &layerGlyph)
{
    std::size_t cost = 1;
    if (const bm::BrelmarkData *data = layerGlyph.bmData())
        for (const bm::Layer &layer : data->layers)
            for (const bm::Shape &shape : layer.shapes) {
                cost += 1;
                for (const bm::Contour &contour : shape.contours)
                    cost += contour.nodes.size();
            }
    return 2 * cost;
}

std::string blackLayerName(const std::string &name)
{
    return kBlackPrefix + (!name.empty() && name[0] == ':' ? name.substr(1) : name);
}

// A reference to the layer glyph, by its name or (not yet resolved) by its id.
bm::ComponentList::iterator colourReferenceTo(bm::ComponentList &components, const bm::Glyph &layerGlyph,
                                              std::uint32_t layerId)
{
    const std::string id = std::to_string(layerId);
    for (auto it = components.begin(); it != components.end(); ++it)
        if (it->name == layerGlyph.name || it->name == id)
            return it;
    return components.end();
}

bm::Layer &hiddenLayerOf(bm::BrelmarkData &data, const std::string &name, bool service)
{
    if (bm::Layer *found = data.findLayer(name, true))
        return *found;
    bm::Layer &layer = data.layers.emplace_back(name);
    layer.visible = false;
    layer.service = service;
    return layer;
}

struct ColourBase {
    bm::Glyph &glyph;
    bm::BrelmarkData working; // takes the place of the glyph's own layers at the end
    bool layered = false;     // the base glyph had more than one layer of its own
};

// The base glyph's own layers move aside as hidden "black." service layers.
void keepBlackLayers(ColourBase &base)
{
    for (const bm::Layer &own : base.glyph.bmData()->layers) {
        bm::Layer &copy = base.working.layers.emplace_back(own);
        copy.name = blackLayerName(own.name);
        copy.service = true;
        copy.visible = false;
    }
}

// The layer glyph's outline, placed by the base glyph's reference to it, joins the black layers.
void placeReferencedLayer(ColourBase &base, const bm::Glyph &layerGlyph, std::uint32_t layerId,
                          const bm::Matrix &reference)
{
    const bm::BrelmarkData *data = layerGlyph.bmData();
    if (!base.layered) {
        const bm::Layer *body = data ? data->findLayer("Body", true) : nullptr;
        if (body && !body->shapes.empty())
            base.working.bodyLayerStrict().shapes.push_back(body->shapes.front());
        return;
    }
    if (!data)
        return;
    for (const bm::Layer &layer : data->layers) {
        const std::string name = blackLayerName(layer.name);
        bm::Matrix m = reference;
        bm::Layer *target = base.working.findLayer(name, true);
        if (target) {
            const auto own = colourReferenceTo(target->components, layerGlyph, layerId);
            if (own != target->components.end()) {
                m = own->matrix;
                target->components.erase(own);
            }
        } else {
            target = &hiddenLayerOf(base.working, name, true);
        }
        for (const bm::Shape &shape : layer.shapes)
            target->shapes.emplace_back(shape).matrix.multiply(m);
    }
}

bm::Shape colouredCopy(const bm::Shape &shape, const bm::Color &colour)
{
    bm::Shape copy = shape;
    copy.body = bm::Brush(bm::bkSolid, colour);
    return copy;
}

void addColouredShapes(ColourBase &base, const bm::Glyph &layerGlyph, const bm::Color &colour)
{
    const bm::BrelmarkData *data = layerGlyph.bmData();
    if (!data)
        return;
    if (base.layered || data->layers.size() > 1) {
        for (const bm::Layer &layer : data->layers) {
            bm::Layer &target = hiddenLayerOf(base.working, layer.name, false);
            for (const bm::Shape &shape : layer.shapes)
                target.shapes.push_back(colouredCopy(shape, colour));
        }
        return;
    }
    const bm::Layer *body = data->findLayer("Body", true);
    if (body && !body->shapes.empty())
        hiddenLayerOf(base.working, kColourLayerName, false).shapes.push_back(colouredCopy(body->shapes.front(), colour));
}

// False once the copies would pass the budget.
bool readColourLayer(ImportContext &context, ColourBase &base, const ColrLayer &record, std::size_t &budget)
{
    bm::Glyph *layerGlyph = context.glyph(static_cast<std::int32_t>(record.glyphID));
    if (!layerGlyph)
        return true;
    const std::size_t cost = colourCopyCost(*layerGlyph);
    if (cost > budget)
        return false;
    budget -= cost;
    context.colourLayerGlyphs.insert(static_cast<std::int32_t>(record.glyphID));
    bm::ComponentList &references = base.glyph.components;
    const auto reference = colourReferenceTo(references, *layerGlyph, record.glyphID);
    if (reference != references.end()) {
        placeReferencedLayer(base, *layerGlyph, record.glyphID, reference->matrix);
        references.erase(reference);
    }
    const bm::Color colour =
        colorFromBytes(record.color.red, record.color.green, record.color.blue, record.color.alpha);
    addColouredShapes(base, *layerGlyph, colour);
    return true;
}

bool readColourBase(ImportContext &context, const ColrBaseGlyph &record, std::size_t &budget)
{
    bm::Glyph *glyph = context.glyph(record.glyphID);
    if (!glyph)
        return true;
    ColourBase base{*glyph, {}, glyph->bmDataCreate()->layers.size() > 1};
    if (base.layered)
        keepBlackLayers(base);
    context.colourBaseGlyphs.insert(record.glyphID);
    bool withinBudget = true;
    for (const ColrLayer &layer : record.layers)
        if (!(withinBudget = readColourLayer(context, base, layer, budget)))
            break;
    bm::BrelmarkData &data = *glyph->bmData();
    data.layers = std::move(base.working.layers);
    data.resetBbox();
    return withinBudget;
}

} // namespace

void readColourLayers(ImportContext &context)
{
    auto *colr = dynamic_cast<tColr *>(loadedPictureTable(context, "COLR"));
    if (!colr)
        return;
    std::size_t budget = kMaxColourCopies;
    for (const ColrBaseGlyph &base : colr->baseGlyphs)
        if (!readColourBase(context, base, budget)) {
            std::cerr << "COLR layers are too many to copy; stopped at base glyph " << base.glyphID << "\n";
            return;
        }
}

} // namespace ot
