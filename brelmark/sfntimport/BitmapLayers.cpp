#include "brelmark/sfntimport/ImportStages.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfntimport/PictureLayers.h"

#include <set>
#include <string>

namespace ot {

namespace {

constexpr const char *kStrikeLayerPrefix = "ppm.";

bool isStrikeLayerName(const std::string &name) { return name.compare(0, 4, kStrikeLayerPrefix) == 0; }

void addStrikeLayer(bm::Glyph &glyph, const BitmapGlyph &record, const std::string &name, double s)
{
    bm::Layer &layer = glyph.bmDataCreate()->layers.emplace_back(name);
    layer.visible = false;
    bm::Shape &shape = layer.shapes.emplace_back();
    shape.picture.assign(record.picture);
    // Row 0 is the top row: the picture hangs down from the bearing's y.
    shape.matrix = bm::Matrix(s, 0, 0, -s, record.metrics.horiBearingX * s, record.metrics.horiBearingY * s);
}

// The outline gives way to the strikes: it stays as "bw", and the first strike becomes the
// layer the glyph is edited on, so the glyph keeps an active layer.
void showFirstStrike(bm::BrelmarkData &data)
{
    bm::Layer *body = data.findLayer("Body", true);
    if (!body && data.activeLayer() && !isStrikeLayerName(data.activeLayer()->name))
        body = data.activeLayer();
    if (body) {
        body->name = "bw";
        body->visible = false;
        body->active = false;
    }
    bool first = true;
    for (bm::Layer &layer : data.layers)
        if (isStrikeLayerName(layer.name)) {
            layer.active = first;
            first = false;
        }
}

} // namespace

Table *loadedPictureTable(ImportContext &context, const char *tag)
{
    try {
        return context.file ? context.file->table(tagOfText(tag), true) : nullptr;
    } catch (const Exception &e) {
        e.report();
        return nullptr;
    }
}

void readBitmapStrikeLayers(ImportContext &context)
{
    // Read (and reported when broken) with the required tables.
    auto *cbdt = context.file ? findTable<tEbdt>(*context.file, "CBDT") : nullptr;
    auto *head = dynamic_cast<tHead *>(loadedPictureTable(context, "head"));
    if (!cbdt || cbdt->state != TableState::Loaded || !head || cbdt->strikes.empty())
        return;
    std::set<std::int32_t> struck;
    for (const BitmapStrike &strike : cbdt->strikes) {
        if (strike.ppem <= 0)
            continue;
        const double s = static_cast<double>(head->unitsPerEm) / strike.ppem;
        const std::string name = kStrikeLayerPrefix + std::to_string(strike.ppem);
        for (const BitmapGlyph &record : strike.glyphs)
            if (bm::Glyph *glyph = context.glyph(record.glyphId)) {
                addStrikeLayer(*glyph, record, name, s);
                struck.insert(record.glyphId);
            }
    }
    for (std::int32_t id : struck)
        showFirstStrike(*context.glyph(id)->bmData());
}

void readBitmapAndSvgLayers(ImportContext &context)
{
    readBitmapStrikeLayers(context);
    readSvgDocumentLayers(context);
}

} // namespace ot
