#include "brelmark/importer/FontImporter.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/names/GlyphNaming.h"
#include "brelmark/options/Options.h"

#include <iostream>
#include <set>
#include <string>

namespace bm {

namespace {

// Formats whose fonts arrive complete from an earlier repair: only the metrics are mended.
bool skipsFontRepairs(std::int32_t format) { return format >= 19 && format <= 21; }

bool needsGlyphOrdering(std::int32_t format, const Options *options)
{
    switch (format) {
    case 0: // no recorded source
    case sourceMacType1:
    case sourceType1:
    case sourceLmg:
    case sourceSvg:
        return true;
    case sourceXqb:
    case sourceGlyphs:
        return options && options->xqbimport.fixOrdering;
    default:
        return false;
    }
}

void repairZeroMetrics(Metrics &metrics)
{
    if (metrics.upm == 0) {
        metrics.upm = 1000;
        std::cerr << "Error: UPM is zero, assigning 1000\n";
    }
    if (metrics.ascender == 0) {
        metrics.ascender = 0.75 * metrics.upm;
        std::cerr << "Warning: ascender is zero, assigning " << metrics.ascender << '\n';
    }
}

void clearUnwantedNodeFlags(Font &font, const Opt_Font &fontOptions)
{
    std::uint32_t cleared = 0;
    if (!fontOptions.detectInterpolation)
        cleared |= nfInterpolatedX | nfInterpolatedY;
    if (!fontOptions.detectG2)
        cleared |= nfG2;
    if (cleared == 0)
        return;
    for (Glyph *glyph : font.glyphs) {
        BrelmarkData *data = glyph ? glyph->bmData() : nullptr;
        if (!data)
            continue;
        for (Layer &layer : data->layers)
            for (Shape &shape : layer.shapes)
                for (Contour &contour : shape.contours)
                    for (Node &node : contour.nodes)
                        node.flags &= ~cleared;
    }
}

// Later glyphs of a name already seen get a numbered name; one counter serves the whole font.
void makeGlyphNamesDistinct(Font &font)
{
    std::set<std::string> taken;
    for (const Glyph *glyph : font.glyphs)
        if (glyph && !glyph->name.empty())
            taken.insert(glyph->name);
    std::set<std::string> seen;
    std::uint32_t counter = 1;
    bool renamed = false;
    for (Glyph *glyph : font.glyphs) {
        if (!glyph || glyph->name.empty())
            continue;
        if (!seen.insert(glyph->name).second) {
            glyph->setName(makeUniqueGlyphName(taken, glyph->name, counter));
            taken.insert(glyph->name);
            seen.insert(glyph->name);
            renamed = true;
        }
    }
    if (renamed)
        font.clearIndexes();
}

} // namespace

void FontImporter::fixMetrics(bmPackage *package, const Options *options)
{
    if (!package || !package->font || !package->style)
        return;
    Font &font = *package->font;
    Style &style = *package->style;
    Metrics &metrics = style.metrics;
    repairZeroMetrics(metrics);
    const std::int32_t format = sourceFormat(font.file);
    if (skipsFontRepairs(format))
        return;
    if (metrics.italicAngle != 0 && metrics.caretOffset == 0)
        metrics.caretOffset = font.caretOffset(metrics.italicAngle, metrics.upm, std::string());
    // The kept layout tables address glyphs by position, so a new order makes them wrong.
    if (needsGlyphOrdering(format, options)
        && font.fixOrdering(metrics.upm, false, sortUnicode, style.coding.symbol))
        font.dropLayoutTables();
    if (options)
        clearUnwantedNodeFlags(font, options->font);
    if (format == sourceXqb || format == sourceUfo) {
        font.dropHintingTables();
        makeGlyphNamesDistinct(font);
    }
}

} // namespace bm
