#include "brelmark/sfnt/tables/metrics/Hmtx.h"

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableRange.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {

// Sibling lookups of the read side parse the table on demand.
template <typename T>
T &hmtxReadSibling(const Table &self, const char *tag, std::int32_t missingCode)
{
    Tag key = 0;
    bm::tagFromString(key, tag);
    auto *typed = dynamic_cast<T *>(self.owner->table(key, true));
    if (!typed)
        throw Exception{missingCode};
    return *typed;
}

std::uint16_t hmtxRoundedAdvance(const bm::Glyph &glyph)
{
    return static_cast<std::uint16_t>(bm::roundHalfAway(std::max(0.0, glyph.advanceWidth())));
}

HorizontalMetric hmtxOutlineMetric(const bm::Glyph &glyph, const bm::GlyphsR &byName)
{
    HorizontalMetric metric;
    metric.advance = hmtxRoundedAdvance(glyph);
    const bm::Rect box = glyph.boundingBox(byName, bm::Matrix(), false, false, false);
    if (!box.isValid()) {
        metric.rightSideBearing = static_cast<std::int16_t>(metric.advance);
        return metric;
    }
    metric.leftSideBearing = static_cast<std::int16_t>(std::floor(box.x1));
    metric.rightSideBearing = static_cast<std::int16_t>(metric.advance - std::ceil(box.x2));
    return metric;
}

HorizontalMetric hmtxTrueTypeMetric(const bm::TrueTypeData &data)
{
    HorizontalMetric metric;
    metric.advance = data.advanceWidth;
    metric.leftSideBearing = data.leftSideBearing;
    metric.rightSideBearing =
        static_cast<std::int16_t>(data.advanceWidth - (data.leftSideBearing + data.xMax - data.xMin));
    return metric;
}

} // namespace

tHmtx::tHmtx() { state = TableState::Created; }

void tHmtx::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    const tHhea &hhea = hmtxReadSibling<tHhea>(*this, "hhea", kHheaMissing);
    const tMaxp &maxp = hmtxReadSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    s.seek(offset);
    // An advance and a bearing for each long record, a bearing for each other glyph.
    requireTableBytes(*this, s, 2u * maxp.numGlyphs + 2u * std::min<unsigned>(hhea.numberOfHMetrics, maxp.numGlyphs));
    records.assign(maxp.numGlyphs, HorizontalMetric());
    std::uint16_t lastAdvance = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i < hhea.numberOfHMetrics)
            lastAdvance = s.readUInt16();
        records[i].advance = lastAdvance;
        records[i].leftSideBearing = s.readInt16();
    }
    state = TableState::Loaded;
}

void tHmtx::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    const tHhea &hhea = loadedSibling<tHhea>(*this, "hhea", kHheaMissing);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i < hhea.numberOfHMetrics)
            s.writeUInt16(records[i].advance);
        s.writeInt16(records[i].leftSideBearing);
    }
    state = TableState::Written;
}

void tHmtx::prepare()
{
    records.clear();
    const bm::GlyphVector *glyphs = owner ? owner->glyphRecords() : nullptr;
    if (glyphs) {
        bm::GlyphNameIndex lastByName;
        for (bm::Glyph *glyph : *glyphs)
            if (glyph)
                lastByName[glyph->name] = glyph;
        const bm::GlyphsR byName(lastByName);
        const bool outlinesAreCff = owner->outlineKind == 1;
        for (const bm::Glyph *glyph : *glyphs) {
            HorizontalMetric metric;
            if (glyph && outlinesAreCff)
                metric = hmtxOutlineMetric(*glyph, byName);
            else if (glyph && glyph->ttData())
                metric = hmtxTrueTypeMetric(*glyph->ttData());
            else if (glyph)
                metric.advance = hmtxRoundedAdvance(*glyph);
            records.push_back(metric);
        }
    }
    state = TableState::Prepared;
}

} // namespace ot
