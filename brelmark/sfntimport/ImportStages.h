#pragma once

#include "brelmark/sfntimport/ImportContext.h"

namespace ot {

// The stages of an sfnt import, in the order Parser::buildFont runs them. A stage that
// reads a present but unreadable table throws; layout, kerning, colour, bitmap and STAT
// failures are reported on the diagnostic stream and survived.

// head, maxp, OS/2, cmap, name, sbix and CBDT; false when head, cmap or name is missing.
bool readRequiredTables(ImportContext &context);
// The glyph vector: the outline table's records, else the glyph set of the bitmap strikes.
void readGlyphSet(ImportContext &context);
// Unicode values from the character map.
void readUnicodes(ImportContext &context);
// The CFF flag and the outline-specific font data (CFF private values, TrueType hinting).
void readOutlineFontData(ImportContext &context);
// The font's dates and import state are reset.
void resetFontForImport(ImportContext &context);
// Unique names for every glyph.
void nameGlyphs(ImportContext &context);
// The outline layers of every glyph.
void readOutlineLayers(ImportContext &context);
// Bitmap strikes of CBDT, then SVG documents.
void readBitmapAndSvgLayers(ImportContext &context);
// fvar and gvar (axes, named instances, glyph masters), curve conversion without fvar, STAT.
void readVariations(ImportContext &context);
// Quadratic outlines of a non-variable font become cubic ones (with convertCurves).
void convertCurvesToCubic(ImportContext &context);
// COLR colour layers.
void readColourLayers(ImportContext &context);
// The glyphs join the font's glyph list.
void addGlyphsToFont(ImportContext &context);
// OS/2, hhea, post and name into the style.
void readHeaderValues(ImportContext &context);
// Layout tables: their bytes, glyph-name atoms, component references, feature variations.
void readLayoutTables(ImportContext &context);
// Component references (glyph ids or StandardEncoding codes) become glyph names.
void resolveComponentReferences(ImportContext &context);
// Table bytes kept with the font, and the gasp ranges.
void storeTableBytes(ImportContext &context);
// OS/2 and head values, version, curve tension and completed style names.
void completeHeaderValues(ImportContext &context);
// Kerning from the kern table.
void readKerning(ImportContext &context);
// Masters from the named instances, with MVAR.
void buildMasters(ImportContext &context);
// Without featuresDecompile the font's layout model is emptied.
void cleanLayoutModel(ImportContext &context);
// The head flags and dates go into the style and the font.
void applyHeadFlagsAndDates(ImportContext &context);

} // namespace ot
