#include "brelmark/sfntexport/Writer.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/metrics/Gasp.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include <algorithm>
#include <iostream>

namespace ot {

namespace {

// The size below which the default gasp ranges smooth only.
constexpr std::uint16_t kDefaultGaspPpem = 14;

// The font's stored program: from its hinting record, else from its kept table bytes.
std::vector<std::uint8_t> storedProgram(const bm::Font &font, const std::vector<std::uint8_t> &own, const char *tag)
{
    if (!own.empty())
        return own;
    const auto found = font.tables.find(tag);
    if (found == font.tables.end())
        return {};
    return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
}

bool glyphNeedsHintCompiler(const bm::Glyph &glyph, const bm::WriterOptions &o, bool keepImported)
{
    const bm::TrueTypeData *data = glyph.ttData();
    if (keepImported && data && !data->instructions.empty())
        return false;
    const auto noAutohinting = glyph.flags.find("no_autohinting");
    if (noAutohinting != glyph.flags.end() && noAutohinting->second)
        return false;
    if (o.doAutohinting())
        return data && !data->empty();
    const bm::Layer *layer = glyph.activeLayer();
    return o.TthCompileVisualHints && layer && !layer->hintsProgram.empty();
}

void addProgramTable(FontFile &file, const char *tag, const std::vector<std::uint8_t> &bytes)
{
    if (!bytes.empty())
        file.addTable(std::make_unique<tBinary>(tagOfText(tag), bytes))->owner = &file;
}

} // namespace

void Writer::prepareTrueTypeHinting(FontFile &file, bm::GlyphVector &records)
{
    const bm::WriterOptions &o = writerOptions();
    tHead &head = requireTable<tHead>(file, "head");
    head.flags = style->flags.headFlags;
    hinting_.keepImported = o.Hinting && o.TthWriteOriginalHinting;
    if (hinting_.keepImported) {
        hinting_.maxima = font->hinting.maxp;
        hinting_.prep = storedProgram(*font, font->hinting.prep, "prep");
        hinting_.fpgm = storedProgram(*font, font->hinting.fpgm, "fpgm");
        hinting_.cvt = storedProgram(*font, font->hinting.cvt, "cvt ");
    }
    if (!o.doHintsCompile() && !o.doAutohinting())
        return;
    // No glyph program compiler exists yet: imported instructions are kept, the rest of
    // the glyphs are written without instructions, and the export says so.
    bool uncompiled = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        reportProgress(i, records.size());
        bm::Glyph *glyph = records[i];
        if (!glyph)
            continue;
        if (glyphNeedsHintCompiler(*glyph, o, hinting_.keepImported))
            uncompiled = true;
        bm::TrueTypeData *data = glyph->ttData();
        if (data && !(hinting_.keepImported && !data->instructions.empty()))
            data->instructions.clear();
    }
    if (uncompiled)
        std::cerr << "TrueType hinting: no hint compiler is available; glyphs without instructions of their own "
                     "are written unhinted\n";
}

void Writer::writeHintingTables(FontFile &file)
{
    tGasp &gasp = addNewTable<tGasp>(file, "gasp");
    if (font->hinting.gasp.empty()) {
        gasp.setDefaultRanges(kDefaultGaspPpem);
    } else {
        gasp.prepare();
        gasp.ranges = font->hinting.gasp;
    }
    addProgramTable(file, "cvt ", hinting_.cvt);
    addProgramTable(file, "prep", hinting_.prep);
    addProgramTable(file, "fpgm", hinting_.fpgm);
    tMaxp &maxp = requireTable<tMaxp>(file, "maxp");
    maxp.setHintingMaxima(hinting_.maxima);
    maxp.maxZones = std::max<std::uint16_t>(1, maxp.maxZones);
}

} // namespace ot
