#include "brelmark/sfntexport/Writer.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/colour/Colr.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/bitmaps/Eblc.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/bitmaps/Sbix.h"
#include "brelmark/sfnt/tables/variations/Stat.h"
#include "brelmark/sfnt/tables/colour/Svg.h"

#include <algorithm>

namespace ot {

namespace {

std::int16_t sbixUnits(double value) { return static_cast<std::int16_t>(std::clamp(bm::roundHalfAway(value), -32768, 32767)); }

// A glyph without outline takes the picture's box as two one-point contours.
void giveSbixOutline(bm::TrueTypeData &data, std::int16_t xMax, std::int16_t yMax)
{
    data.points.clear();
    data.endpoint.clear();
    data.points.push_back(bm::TrueTypePoint{0, 0, bm::ttOnCurve});
    data.points.push_back(bm::TrueTypePoint{xMax, yMax, bm::ttOnCurve});
    data.endpoint = {0, 1};
    data.state = bm::sValid;
    data.xMin = 0;
    data.yMin = 0;
    data.xMax = xMax;
    data.yMax = yMax;
    data.leftSideBearing = 0;
}

} // namespace

void Writer::writeColourAndBitmapTables(FontFile &file)
{
    const bm::WriterOptions &o = writerOptions();
    const bool trueType = !o.postScriptOutlines;
    if (trueType && o.SBIX) {
        std::unique_ptr<Table> sbix = file.createTable(tagOfText("sbix"));
        sbix->prepare();
        const auto &glyphs = dynamic_cast<tSbix &>(*sbix).glyphs;
        if (std::any_of(glyphs.begin(), glyphs.end(), [](const SbixGlyph &g) { return !g.picture.isEmpty(); }))
            file.addTable(std::move(sbix));
    }
    if (o.SVG) {
        std::unique_ptr<Table> svg = file.createTable(tagOfText("SVG "));
        svg->prepare();
        if (!dynamic_cast<tSvg &>(*svg).documents.empty())
            file.addTable(std::move(svg));
    }
    if (o.CBDT) {
        tEbdt &cbdt = addNewTable<tEbdt>(file, "CBDT");
        tEblc &cblc = addNewTable<tEblc>(file, "CBLC");
        cbdt.buildStrikes(style->metrics);
        cblc.prepare();
        cbdt.prepare();
        if (cblc.sizes.empty()) {
            file.removeTable(tagOfText("CBDT"));
            file.removeTable(tagOfText("CBLC"));
        }
    }
    if (trueType && o.COLR) {
        tColr &colr = addNewTable<tColr>(file, "COLR");
        colr.prepare();
        if (colr.baseGlyphs.empty()) {
            file.removeTable(tagOfText("COLR"));
            file.removeTable(tagOfText("CPAL"));
        }
    }
    if (trueType && o.writeBinaryHinting())
        writeHintingTables(file);
}

void Writer::writeStatTable(FontFile &file)
{
    if (style->axes.axes.empty())
        return;
    tStat &stat = addNewTable<tStat>(file, "STAT");
    stat.build(&style->axes, requireTable<tName>(file, "name"));
}

void Writer::applySbixMetrics(FontFile &file)
{
    auto *sbix = findTable<tSbix>(file, "sbix");
    auto *glyf = findTable<tGlyf>(file, "glyf");
    if (writerOptions().postScriptOutlines || !writerOptions().SBIX || !sbix || !glyf)
        return;
    const double upm = style->metrics.upm;
    bool changed = false;
    for (std::size_t id = 0; id < sbix->glyphs.size() && id < glyf->glyphs.size(); ++id) {
        const SbixGlyph &picture = sbix->glyphs[id];
        bm::Glyph *glyph = glyf->glyphs[id];
        if (!glyph || picture.picture.isEmpty() || picture.ppem <= 0)
            continue;
        bm::TrueTypeData *data = glyph->ttDataCreate();
        if (!data->empty())
            continue;
        const double scale = upm / picture.ppem;
        giveSbixOutline(*data, sbixUnits(picture.picture.width * scale), sbixUnits(picture.picture.height * scale));
        changed = true;
    }
    if (!changed)
        return;
    // The pictures' boxes now take part in the font box and the horizontal extremes.
    glyf->prepare();
    requireTable<tHmtx>(file, "hmtx").prepare();
    setFontBox(requireTable<tHead>(file, "head"), file);
    tHhea &hhea = requireTable<tHhea>(file, "hhea");
    const tHhea kept = hhea;
    hhea.prepare();
    hhea.ascender = kept.ascender;
    hhea.descender = kept.descender;
    hhea.lineGap = kept.lineGap;
    hhea.caretSlopeRise = kept.caretSlopeRise;
    hhea.caretSlopeRun = kept.caretSlopeRun;
    hhea.caretOffset = kept.caretOffset;
}

} // namespace ot
