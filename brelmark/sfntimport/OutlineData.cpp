#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/metrics/Hdmx.h"
#include "brelmark/sfnt/tables/metrics/Ltsh.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/Vdmx.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <set>

namespace ot {

namespace {

void importCffFontData(ImportContext &context)
{
    tCff *cff = findReadTable<tCff>(*context.file, "CFF ");
    if (!cff)
        cff = findReadTable<tCff>(*context.file, "CFF2");
    if (!cff)
        return;
    context.style->coding.encoding = cff->encoding;
    context.font->hinting = cff->hinting;
    context.font->masterHinting = cff->masterHinting;
}

// The hdmx reader puts each record's widths into the glyphs' TrueType data; the pixel
// sizes of the records are the sizes found there, in ascending order as the table keeps them.
void importHdmxSizes(ImportContext &context)
{
    std::set<std::int32_t> sizes;
    for (std::int32_t id = 0; id < context.glyphCount(); ++id)
        if (const bm::Glyph *glyph = context.glyph(id))
            if (const bm::TrueTypeData *data = glyph->ttData())
                for (const auto &entry : data->hdmx)
                    sizes.insert(entry.first);
    context.font->hinting.hdmx.assign(sizes.begin(), sizes.end());
}

std::vector<std::uint8_t> importProgramBytes(ImportContext &context, const char *tag,
                                             const std::vector<std::uint8_t> &kept)
{
    const auto *table = findReadTable<tBinary>(*context.file, tag);
    return table ? table->data : kept;
}

void importTrueTypeHinting(ImportContext &context)
{
    FontFile &file = *context.file;
    bm::FontHinting &hinting = context.font->hinting;
    if (const auto *vdmx = findReadTable<tVdmx>(file, "VDMX"))
        hinting.vdmx = vdmx->records;
    if (findReadTable<tHdmx>(file, "hdmx"))
        importHdmxSizes(context);
    findReadTable<tLtsh>(file, "LTSH"); // its reader gives each glyph its entry, when the count fits
    hinting.cvt = importProgramBytes(context, "cvt ", hinting.cvt);
    hinting.prep = importProgramBytes(context, "prep", hinting.prep);
    hinting.fpgm = importProgramBytes(context, "fpgm", hinting.fpgm);
    if (const auto *maxp = findTable<tMaxp>(file, "maxp"))
        hinting.maxp = maxp->hintingMaxima();
}

} // namespace

void readOutlineFontData(ImportContext &context)
{
    if (context.file->outlineKind == 1) {
        context.cff = true;
        importCffFontData(context);
        return;
    }
    if (context.options && context.options->storeOriginalHinting)
        importTrueTypeHinting(context);
}

} // namespace ot
