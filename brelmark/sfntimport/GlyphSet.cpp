#include "brelmark/font/Font.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>

namespace ot {

namespace {

constexpr std::int32_t kImportNoGlyphSource = 17;    // neither outlines nor bitmap strikes
constexpr std::int32_t kImportNoCffGlyphSource = 18; // the same for an "OTTO" font
constexpr std::size_t kImportGlyphLimit = 65535;
// Names of the glyphs a bitmap-only font leaves out, by glyph id.
constexpr const char *kImportFirstGlyphNames[] = {".notdef", "NULL", "CR", "space"};

// The outline table's records: by the sfnt version, "CFF " (else "CFF2") or glyf.
OutlineTable *importOutlineTable(FontFile &file)
{
    if (file.outlineKind != 1)
        return findReadTable<OutlineTable>(file, "glyf");
    if (auto *cff = findReadTable<OutlineTable>(file, "CFF "))
        return cff;
    return findReadTable<OutlineTable>(file, "CFF2");
}

// The glyf reader names components where it can: they go back to glyph ids, the form
// every stage up to the resolution of references works with, so that renaming glyphs
// leaves them pointing at the same glyph.
void importComponentsToIds(bm::GlyphVector &glyphs)
{
    std::unordered_map<std::string, std::size_t> idOfName;
    for (std::size_t id = 0; id < glyphs.size(); ++id)
        if (glyphs[id] && !glyphs[id]->name.empty())
            idOfName[glyphs[id]->name] = id; // the later of two equal names, as the reader chose
    for (bm::Glyph *glyph : glyphs) {
        if (!glyph)
            continue;
        for (bm::Component &component : glyph->components) {
            const auto found = idOfName.find(component.name);
            if (found != idOfName.end())
                component.name = std::to_string(found->second);
        }
    }
}

// Without maxp the strikes decide: one past the highest glyph id they hold.
std::size_t importBitmapGlyphCount(FontFile &file, const tEbdt &strikes)
{
    if (const auto *maxp = findReadTable<tMaxp>(file, "maxp"))
        return maxp->numGlyphs;
    std::size_t count = 0;
    for (const BitmapStrike &strike : strikes.strikes)
        for (const BitmapGlyph &record : strike.glyphs)
            count = std::max<std::size_t>(count, std::size_t{record.glyphId} + 1);
    return std::min(count, kImportGlyphLimit);
}

bm::Glyph *importNewGlyph(ImportContext &context, std::size_t id)
{
    context.ownGlyphs.push_back(bm::makeRef<bm::Glyph>());
    bm::Glyph *glyph = context.ownGlyphs.back().get();
    glyph->index = static_cast<std::int32_t>(id);
    context.ownGlyphVector[id] = glyph;
    return glyph;
}

// Glyphs the strikes do not hold get the names and widths of the standard first glyphs.
void importFillEmptyEntries(ImportContext &context, std::int32_t unitsPerEm)
{
    for (std::size_t id = 0; id < context.ownGlyphVector.size(); ++id) {
        if (context.ownGlyphVector[id])
            continue;
        bm::Glyph *glyph = importNewGlyph(context, id);
        glyph->setName(id < std::size(kImportFirstGlyphNames) ? std::string(kImportFirstGlyphNames[id])
                                                              : "_" + std::to_string(id));
        if (id == 0 || id == 3)
            glyph->setAdvanceWidth(unitsPerEm / 4);
    }
}

void importBitmapGlyphSet(ImportContext &context)
{
    FontFile &file = *context.file;
    const auto *strikes = findReadTable<tEbdt>(file, "CBDT");
    if (!strikes || strikes->strikes.empty())
        throw Exception{file.outlineKind == 1 ? kImportNoCffGlyphSource : kImportNoGlyphSource};
    const auto *head = findReadTable<tHead>(file, "head");
    const std::int32_t unitsPerEm = head ? head->unitsPerEm : 1000;
    context.ownGlyphVector.assign(importBitmapGlyphCount(file, *strikes), nullptr);
    for (const BitmapStrike &strike : strikes->strikes) {
        if (strike.ppem <= 0)
            continue;
        const double scale = static_cast<double>(unitsPerEm) / strike.ppem;
        for (const BitmapGlyph &record : strike.glyphs) {
            if (record.glyphId >= context.ownGlyphVector.size() || context.ownGlyphVector[record.glyphId])
                continue;
            importNewGlyph(context, record.glyphId)->setAdvanceWidth(record.advance * scale);
        }
    }
    importFillEmptyEntries(context, unitsPerEm);
    context.glyphs = &context.ownGlyphVector;
}

// A colour base glyph edits its coloured layer as "Body" and keeps its outline as "bw".
// Nothing for a glyph without a "Color" layer, so the swap happens once.
void importSwapColourLayer(bm::Glyph &glyph)
{
    bm::BrelmarkData *data = glyph.bmData();
    bm::Layer *colour = data ? data->findLayer("Color", true) : nullptr;
    if (!colour)
        return;
    if (bm::Layer *body = data->findLayer("Body", true)) {
        body->name = "bw";
        body->visible = false;
        body->active = false;
    }
    colour->name = "Body";
    colour->visible = false;
    colour->active = true;
}

} // namespace

void readGlyphSet(ImportContext &context)
{
    if (OutlineTable *outlines = importOutlineTable(*context.file)) {
        if (outlines->glyphs.size() > kImportGlyphLimit)
            throw Exception{kReadError};
        context.glyphs = &outlines->glyphs;
        if (context.file->outlineKind != 1)
            importComponentsToIds(outlines->glyphs);
        return;
    }
    importBitmapGlyphSet(context);
}

void addGlyphsToFont(ImportContext &context)
{
    bm::Font &font = *context.font;
    font.clearIndexes();
    for (std::int32_t id = 0; id < context.glyphCount(); ++id) {
        bm::Glyph *glyph = context.glyph(id);
        if (!glyph)
            continue;
        const bool colourBase = context.colourBaseGlyphs.count(id) != 0;
        if (context.colourLayerGlyphs.count(id) && !colourBase)
            continue;
        if (colourBase)
            importSwapColourLayer(*glyph);
        glyph->renumber();
        glyph->index = id;
        // The font takes a reference of its own: the records stay held by their table
        // (or by ownGlyphs) until those go. Appended directly, as addGlyph's check for a
        // listed glyph would walk the list for every glyph.
        glyph->retain();
        font.glyphs.push_back(glyph);
    }
}

} // namespace ot
