#include "brelmark/sfnt/tables/metrics/Vhea.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"

#include <algorithm>
#include <vector>

namespace ot {

namespace {

constexpr std::uint32_t kVheaVersion10 = 0x00010000;
constexpr std::uint32_t kVheaVersion11 = 0x00011000;

// The table's sums wrap as its 16-bit fields do.
std::int16_t vheaWrap(int value) { return static_cast<std::int16_t>(value); }

std::vector<const bm::TrueTypeData *> vheaGlyphMetrics(const OutlineTable &glyf)
{
    std::vector<const bm::TrueTypeData *> metrics;
    metrics.reserve(glyf.glyphs.size());
    for (const bm::Glyph *glyph : glyf.glyphs) {
        const bm::TrueTypeData *data = glyph ? glyph->ttData() : nullptr;
        if (!data)
            throw Exception{kNoTrueTypeData};
        metrics.push_back(data);
    }
    return metrics;
}

} // namespace

void tVhea::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    const std::uint32_t found = s.readUInt32();
    if (found != kVheaVersion10 && found != kVheaVersion11)
        throw Exception{kUnsupportedVersion};
    version = found;
    for (std::int16_t *field : {&ascent, &descent, &lineGap, &advanceHeightMax, &minTopSideBearing,
                                &minBottomSideBearing, &yMaxExtent, &caretSlopeRise, &caretSlopeRun, &caretOffset})
        *field = s.readInt16();
    for (int i = 0; i < 4; ++i)
        s.readUInt16(); // reserved
    metricDataFormat = s.readInt16();
    numOfLongVerMetrics = s.readUInt16();
    state = TableState::Loaded;
}

void tVhea::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt32(version);
    for (std::int16_t field : {ascent, descent, lineGap, advanceHeightMax, minTopSideBearing, minBottomSideBearing,
                               yMaxExtent, caretSlopeRise, caretSlopeRun, caretOffset})
        s.writeInt16(field);
    for (int i = 0; i < 4; ++i)
        s.writeUInt16(0);
    s.writeInt16(metricDataFormat);
    s.writeUInt16(numOfLongVerMetrics);
    state = TableState::Written;
}

void tVhea::prepare()
{
    const auto &maxp = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    const auto &glyf = loadedSibling<OutlineTable>(*this, "glyf", kGlyfMissing);
    if (maxp.numGlyphs != glyf.glyphs.size())
        throw Exception{kGlyphCountMismatch};
    const std::vector<const bm::TrueTypeData *> metrics = vheaGlyphMetrics(glyf);

    advanceHeightMax = 0;
    minTopSideBearing = 0x7FFF;
    minBottomSideBearing = 0x7FFF;
    yMaxExtent = 0;
    for (const bm::TrueTypeData *m : metrics) {
        advanceHeightMax = std::max(advanceHeightMax, m->advanceHeight);
        minTopSideBearing = std::min(minTopSideBearing, m->topSideBearing);
        const std::int16_t bottom = vheaWrap(m->advanceHeight + m->yMin - m->yMax - m->topSideBearing);
        minBottomSideBearing = std::min(minBottomSideBearing, bottom);
        yMaxExtent = std::max(yMaxExtent, vheaWrap(m->topSideBearing + m->yMax - m->yMin));
    }
    if (metrics.empty())
        minTopSideBearing = minBottomSideBearing = 0;

    // The trailing run that shares the last advance height folds into one long metric.
    std::size_t n = metrics.size();
    while (n > 1 && metrics[n - 2]->advanceHeight == metrics.back()->advanceHeight)
        --n;
    numOfLongVerMetrics = static_cast<std::uint16_t>(n);
    state = TableState::Prepared;
}

} // namespace ot
