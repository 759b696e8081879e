#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/opentype/LayoutAssertException.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/GlyphIndex.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/kern/Kern.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <iostream>

namespace ot {

namespace {

// Glyph id to the atom of the glyph's name, for every named glyph of the glyph vector.
otl::GlyphIndex importGlyphIndex(const ImportContext &context)
{
    otl::GlyphIndex index;
    for (std::int32_t id = 0; id < context.glyphCount() && id <= 0xFFFF; ++id)
        if (const bm::Glyph *glyph = context.glyph(id))
            if (glyph->nameAtom != 0)
                index.add(static_cast<std::uint16_t>(id), glyph->nameAtom);
    return index;
}

// The table keeps pointers to the import's font and index only while it reads.
struct KernTargetScope {
    tKern &kern;
    ~KernTargetScope() { kern.setFont(nullptr, nullptr); }
};

void readKernTable(ImportContext &context)
{
    FontFile &file = *context.file;
    const otl::GlyphIndex index = importGlyphIndex(context);
    auto *kern = findTable<tKern>(file, "kern");
    if (!kern)
        return;
    kern->setFont(context.font, &index);
    const KernTargetScope scope{*kern};
    file.table(tagOfText("kern"), true);
    kern->pairsToKerning(index, context.font->kerning);
}

} // namespace

// The kerning of the GPOS "kern" feature needs the layout model; until the font has one,
// the kern table is the only source.
void readKerning(ImportContext &context)
{
    const bm::Opt_OTImport &options = *context.options;
    if (!options.readKerningFromTable || !context.file->table(tagOfText("kern"), false))
        return;
    try {
        readKernTable(context);
    } catch (const otl::LayoutAssertException &e) {
        std::cerr << "Layout exception: " << e.message << " --- " << e.code << '\n';
    } catch (...) {
        std::cerr << "[kern] table cannot be imported because of parsing error.\n";
    }
}

} // namespace ot
