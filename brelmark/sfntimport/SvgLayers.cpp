#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/colour/Svg.h"
#include "brelmark/sfntimport/PictureLayers.h"

#include <iostream>

namespace ot {

namespace {

// One document may cover thousands of glyphs, each of which gets its own copy: past this
// many bytes of copies the remaining glyphs go without.
constexpr std::size_t kMaxSvgCopyBytes = std::size_t{512} << 20;

std::size_t svgLayerBytes(const bm::Layer &layer)
{
    std::size_t bytes = sizeof(bm::Layer);
    for (const bm::Shape &shape : layer.shapes) {
        bytes += sizeof(bm::Shape) + shape.svgData.size() + shape.picture.size;
        for (const bm::Contour &contour : shape.contours)
            bytes += sizeof(bm::Contour) + contour.nodes.size() * sizeof(bm::Node);
    }
    return bytes;
}

// The document's layer becomes the glyph's "Body"; its own outline stays as "bw".
void addSvgDocumentLayer(bm::Glyph &glyph, const bm::Layer &picture)
{
    bm::BrelmarkData &data = *glyph.bmDataCreate();
    bm::Layer &added = data.layers.emplace_back(picture);
    if (bm::Layer *body = data.findLayer("Body", true)) {
        body->name = "bw";
        body->visible = false;
        body->active = false;
    }
    added.name = "Body";
    added.active = true;
    added.visible = false;
}

// The SVG table, told before it is read whether documents become shapes.
tSvg *svgTableOf(ImportContext &context)
{
    auto *svg = context.file ? findTable<tSvg>(*context.file, "SVG ") : nullptr;
    if (!svg)
        return nullptr;
    svg->convertSvgToShapes = context.options && context.options->convertSvgToShapes;
    return dynamic_cast<tSvg *>(loadedPictureTable(context, "SVG "));
}

} // namespace

void readSvgDocumentLayers(ImportContext &context)
{
    tSvg *svg = svgTableOf(context);
    if (!svg)
        return;
    std::size_t copied = 0;
    for (const SvgEntry &entry : svg->entries) {
        if (!entry.picture)
            continue;
        const std::size_t bytes = svgLayerBytes(*entry.picture);
        for (std::int32_t id = entry.firstGlyph; id <= entry.lastGlyph; ++id) {
            bm::Glyph *glyph = context.glyph(id);
            if (!glyph)
                continue;
            if (bytes > kMaxSvgCopyBytes - copied) {
                std::cerr << "SVG documents are too large to copy into every glyph; glyphs from " << id
                          << " on keep their outlines\n";
                return;
            }
            copied += bytes;
            addSvgDocumentLayer(*glyph, *entry.picture);
        }
    }
}

} // namespace ot
