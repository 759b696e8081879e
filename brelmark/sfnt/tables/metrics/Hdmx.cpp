#include "brelmark/sfnt/tables/metrics/Hdmx.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableRange.h"

#include <algorithm>

namespace ot {

namespace {

constexpr std::uint64_t kHdmxHeaderLength = 8;

DeviceRecord &hdmxRecordFor(std::vector<DeviceRecord> &records, std::uint8_t pixelSize, std::size_t glyphCount)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const DeviceRecord &r) { return r.pixelSize == pixelSize; });
    if (found != records.end())
        return *found;
    records.push_back(DeviceRecord{pixelSize, 0, std::vector<std::uint8_t>(glyphCount, 0)});
    return records.back();
}

// The advance scaled to the pixel size, truncated; a byte cannot hold more than 255.
std::uint8_t hdmxScaledWidth(std::uint16_t advance, std::uint8_t pixelSize, std::uint16_t unitsPerEm)
{
    if (unitsPerEm == 0)
        return 0;
    const std::uint32_t width = std::uint32_t{advance} * pixelSize / unitsPerEm;
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(width, 255));
}

std::uint32_t hdmxRecordSize(std::size_t widthCount)
{
    return static_cast<std::uint32_t>((widthCount + 2 + 3) / 4 * 4);
}

} // namespace

tHdmx::tHdmx() { state = TableState::Created; }

void tHdmx::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    const bm::GlyphVector &glyphs = loadedSibling<OutlineTable>(*this, "glyf", kGlyfMissing).glyphs;
    s.seek(offset);
    requireTableBytes(*this, s, kHdmxHeaderLength);
    if (s.readUInt16() != 0)
        throw Exception{kUnsupportedVersion};
    const std::uint16_t recordCount = s.readUInt16();
    const std::uint32_t recordSize = s.readUInt32();
    const std::uint64_t first = std::uint64_t{offset} + kHdmxHeaderLength;
    for (std::uint16_t i = 0; i < recordCount; ++i) {
        s.seek(static_cast<std::streamoff>(first + std::uint64_t{i} * recordSize));
        requireTableBytes(*this, s, 2 + glyphs.size());
        const std::uint8_t pixelSize = s.readUInt8();
        s.readUInt8(); // the maximum is derived again when written
        for (bm::Glyph *glyph : glyphs) {
            const std::uint8_t width = s.readUInt8();
            if (glyph)
                glyph->ttDataCreate()->hdmx[pixelSize] = width;
        }
    }
    state = TableState::Loaded;
}

void tHdmx::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    if (records.empty())
        return;
    std::stable_sort(records.begin(), records.end(),
                     [](const DeviceRecord &a, const DeviceRecord &b) { return a.pixelSize < b.pixelSize; });
    std::size_t widthCount = 0;
    for (const DeviceRecord &record : records)
        widthCount = std::max(widthCount, record.widths.size());
    const std::uint32_t recordSize = hdmxRecordSize(widthCount);
    s.writeUInt16(0);
    s.writeUInt16(static_cast<std::uint16_t>(records.size()));
    s.writeUInt32(recordSize);
    for (const DeviceRecord &record : records) {
        s.writeByte(record.pixelSize);
        s.writeByte(record.maxWidth);
        for (std::uint8_t width : record.widths)
            s.writeByte(width);
        for (std::size_t pad = record.widths.size() + 2; pad < recordSize; ++pad)
            s.writeByte(0);
    }
    state = TableState::Written;
}

void tHdmx::prepare()
{
    records.clear();
    if (owner && owner->outlineKind == 1) {
        state = TableState::Prepared;
        return;
    }
    tHead &head = loadedSibling<tHead>(*this, "head", kHeadMissing);
    const tMaxp &maxp = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    const bm::GlyphVector &glyphs = loadedSibling<OutlineTable>(*this, "glyf", kGlyfMissing).glyphs;
    if (maxp.numGlyphs != glyphs.size())
        throw Exception{kGlyphCountMismatch};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // An empty glyph id has no advance: its widths stay 0.
        if (!glyphs[i])
            continue;
        const bm::TrueTypeData *data = glyphs[i]->ttData();
        if (!data)
            throw Exception{kNoTrueTypeData};
        for (const auto &[pixelSize, width] : data->hdmx) {
            DeviceRecord &record = hdmxRecordFor(records, pixelSize, glyphs.size());
            record.widths[i] = width;
            record.maxWidth = std::max(record.maxWidth, width);
        }
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i])
            continue;
        const std::uint16_t advance = glyphs[i]->ttData()->advanceWidth;
        for (DeviceRecord &record : records) {
            if (record.widths[i] != 0)
                continue;
            record.widths[i] = hdmxScaledWidth(advance, record.pixelSize, head.unitsPerEm);
            record.maxWidth = std::max(record.maxWidth, record.widths[i]);
        }
    }
    head.flags.instructionsAlterWidth = !records.empty();
    state = TableState::Prepared;
}

std::uint8_t tHdmx::pixelSizeAt(std::size_t record) const
{
    return record < records.size() ? records[record].pixelSize : 0;
}

std::uint8_t tHdmx::widthAt(std::size_t record, std::size_t glyph) const
{
    if (record >= records.size() || glyph >= records[record].widths.size())
        return 0;
    return records[record].widths[glyph];
}

} // namespace ot
