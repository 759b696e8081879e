#include "brelmark/sfnt/tables/cff/Cff.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/sfnt/tables/cff/CffWriteParts.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"

#include <algorithm>

namespace ot {

namespace {

// CID-keyed output from this many glyphs on.
constexpr std::size_t kCffCidGlyphCount = 10001;

void appendNotdefWhenMissing(tCff &cff)
{
    const bool present = std::any_of(cff.glyphs.begin(), cff.glyphs.end(),
                                     [](const bm::Glyph *g) { return g && g->name == ".notdef"; });
    if (present)
        return;
    bm::Ref<bm::Glyph> notdef = bm::Ref<bm::Glyph>::adopt(new bm::Glyph(".notdef"));
    notdef->setAdvanceWidth(cff.metrics.upm / 2);
    cff.glyphs.push_back(notdef.detach());
}

} // namespace

void tCff::prepare()
{
    tMaxp &maxp = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    appendNotdefWhenMissing(*this);
    maxp.numGlyphs = static_cast<std::uint16_t>(std::min<std::size_t>(glyphs.size(), 0xFFFF));
    if (!data->useCffBuilder)
        prepareCffOwnWriter(*this);
    state = TableState::Prepared;
}

void prepareCffOwnWriter(tCff &cff)
{
    CffTableData &d = *cff.data;
    const bm::GlyphVector &glyphs = cff.glyphs;
    d.sidByName.clear();
    for (std::int32_t sid = 0; sid < kCffStandardStringCount; ++sid)
        d.sidByName.emplace(cffStandardString(sid), sid);
    d.strings.reset();
    d.glyphSids.assign(glyphs.size(), 0);
    cff.isCid = glyphs.size() >= kCffCidGlyphCount;
    const bool isCid = cff.isCid;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i])
            continue;
        const std::int32_t sid = isCid ? static_cast<std::int32_t>(i) : d.sidForString(glyphs[i]->name);
        d.glyphSids[i] = static_cast<std::uint16_t>(std::max(0, sid));
    }
    std::map<std::int32_t, std::int32_t> widths;
    for (const bm::Glyph *glyph : glyphs) {
        if (glyph && !glyph->name.empty())
            ++widths[bm::roundHalfAway(std::max(0.0, glyph->advanceWidth()) * d.transform[0])];
    }
    const CffWidthChoice choice = chooseCffWidths(widths);
    d.defaultWidthX = choice.defaultWidthX;
    d.nominalWidthX = choice.nominalWidthX;
}

} // namespace ot
