#include "brelmark/sfnt/tables/metrics/Hhea.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableRange.h"

#include <algorithm>

namespace ot {

tHhea::tHhea() { state = TableState::Created; }

void tHhea::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    requireTableBytes(*this, s, 36);
    const std::uint32_t fileVersion = s.readUInt32();
    if (fileVersion != 0x00010000)
        throw Exception{kUnsupportedVersion};
    version = fileVersion;
    ascender = s.readInt16();
    descender = s.readInt16();
    lineGap = s.readInt16();
    advanceWidthMax = s.readUInt16();
    minLeftSideBearing = s.readInt16();
    minRightSideBearing = s.readInt16();
    xMaxExtent = s.readInt16();
    caretSlopeRise = s.readInt16();
    caretSlopeRun = s.readInt16();
    caretOffset = s.readInt16();
    if (caretOffset > (ascender - descender + lineGap) / 2)
        caretOffset = 0;
    for (int reserved = 0; reserved < 4; ++reserved)
        s.readInt16();
    metricDataFormat = s.readInt16();
    numberOfHMetrics = s.readUInt16();
    oneAdvance = numberOfHMetrics <= 1;
    state = TableState::Loaded;
}

void tHhea::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt32(version);
    for (std::int16_t value : {ascender, descender, lineGap})
        s.writeInt16(value);
    s.writeUInt16(advanceWidthMax);
    for (std::int16_t value : {minLeftSideBearing, minRightSideBearing, xMaxExtent, caretSlopeRise, caretSlopeRun,
                               caretOffset, std::int16_t{0}, std::int16_t{0}, std::int16_t{0}, std::int16_t{0},
                               metricDataFormat})
        s.writeInt16(value);
    s.writeUInt16(numberOfHMetrics);
    state = TableState::Written;
}

void tHhea::prepare()
{
    advanceWidthMax = 0;
    minLeftSideBearing = 32767;
    minRightSideBearing = 32767;
    xMaxExtent = 0;
    const tMaxp &maxp = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    const tHmtx &hmtx = loadedSibling<tHmtx>(*this, "hmtx", kHmtxMissing);
    const std::vector<HorizontalMetric> &records = hmtx.records;
    if (records.size() != maxp.numGlyphs)
        throw Exception{kGlyphCountMismatch};
    for (const HorizontalMetric &record : records) {
        advanceWidthMax = std::max(advanceWidthMax, record.advance);
        minLeftSideBearing = std::min(minLeftSideBearing, record.leftSideBearing);
        minRightSideBearing = std::min(minRightSideBearing, record.rightSideBearing);
        // Wraps as the 16-bit field does.
        const auto extent = static_cast<std::int16_t>(record.advance - record.rightSideBearing);
        xMaxExtent = std::max(xMaxExtent, extent);
    }
    std::size_t count = records.size();
    while (count > 1 && records[count - 2].advance == records.back().advance)
        --count;
    numberOfHMetrics = static_cast<std::uint16_t>(count);
    state = TableState::Prepared;
}

} // namespace ot
