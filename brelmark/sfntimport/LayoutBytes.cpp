#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/opentype/LayoutFea.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfntimport/ImportStages.h"
#include "brelmark/sfntimport/TolerantTableRead.h"

namespace ot {

namespace {

void giveGlyphNamesAtoms(bm::Font &font)
{
    bm::NameAtoms &atoms = bm::NameAtoms::instance();
    for (bm::Glyph *glyph : font.glyphs)
        if (glyph && !glyph->name.empty() && glyph->nameAtom == 0)
            glyph->nameAtom = atoms.atomFor(glyph->name);
}

} // namespace

void readLayoutTables(ImportContext &context)
{
    // The layout tables are kept as bytes until the font has a layout model to read them
    // into; a broken one costs its own bytes, never the import.
    readTablesTolerantly(*context.file, {"BASE", "GSUB", "GPOS", "GDEF", "JSTF"});
    giveGlyphNamesAtoms(*context.font);
    resolveComponentReferences(context);
}

void cleanLayoutModel(ImportContext &context)
{
    if (!context.options->featuresDecompile)
        context.font->layoutFea().clean(false);
}

} // namespace ot
