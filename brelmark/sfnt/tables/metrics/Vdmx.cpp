#include "brelmark/sfnt/tables/metrics/Vdmx.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/TableRange.h"

#include <algorithm>

namespace ot {

namespace {

constexpr std::uint64_t kVdmxHeaderLength = 6;
constexpr std::uint64_t kVdmxRatioLength = 4;
constexpr std::uint64_t kVdmxRecordLength = 6;

// Ascending heights, each once, within the byte range of the group's bounds.
std::vector<bm::VdmxRecord> vdmxKeptRecords(std::vector<bm::VdmxRecord> &records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const bm::VdmxRecord &a, const bm::VdmxRecord &b) { return a.yPelHeight < b.yPelHeight; });
    std::vector<bm::VdmxRecord> kept;
    for (const bm::VdmxRecord &record : records) {
        if (record.yPelHeight < 1 || record.yPelHeight > 255)
            continue;
        if (!kept.empty() && kept.back().yPelHeight == record.yPelHeight)
            continue;
        kept.push_back(record);
    }
    return kept;
}

} // namespace

tVdmx::tVdmx() { state = TableState::Created; }

void tVdmx::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    s.seek(offset);
    requireTableBytes(*this, s, kVdmxHeaderLength);
    if (s.readUInt16() >= 2)
        throw Exception{kUnsupportedVersion};
    s.readUInt16(); // numRecs: the group says how many records it holds
    const std::uint16_t ratioCount = s.readUInt16();
    requireTableBytes(*this, s, (kVdmxRatioLength + 2) * ratioCount);
    int selected = -1;
    for (int i = 0; i < ratioCount; ++i) {
        s.readUInt8(); // bCharSet
        const std::uint8_t xRatio = s.readUInt8();
        const std::uint8_t yStart = s.readUInt8();
        const std::uint8_t yEnd = s.readUInt8();
        if (xRatio == 1 && (yStart == 1 || yEnd == 1))
            selected = i;
    }
    std::uint16_t groupOffset = 0;
    for (int i = 0; i < ratioCount; ++i) {
        const std::uint16_t value = s.readUInt16();
        if (i == selected)
            groupOffset = value;
    }
    records.clear();
    if (selected >= 0) {
        s.seek(static_cast<std::streamoff>(std::uint64_t{offset} + groupOffset));
        requireTableBytes(*this, s, 4);
        const std::uint16_t count = s.readUInt16();
        s.readUInt8(); // startsz and endsz follow from the records
        s.readUInt8();
        requireTableBytes(*this, s, kVdmxRecordLength * count);
        for (std::uint16_t i = 0; i < count; ++i) {
            bm::VdmxRecord record;
            record.yPelHeight = s.readUInt16();
            record.yMax = s.readInt16();
            record.yMin = s.readInt16();
            records.push_back(record);
        }
    }
    state = TableState::Loaded;
}

void tVdmx::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    if (records.empty())
        return;
    const std::vector<bm::VdmxRecord> kept = vdmxKeptRecords(records);
    for (std::uint16_t value : {1, 1, 1})
        s.writeUInt16(value); // version, numRecs, numRatios
    for (std::uint8_t value : {1, 1, 1, 1})
        s.writeByte(value); // bCharSet, xRatio, yStartRatio, yEndRatio
    s.writeUInt16(12);      // the group follows at once
    s.writeUInt16(static_cast<std::uint16_t>(kept.size()));
    // A group without records covers no heights: 0 to 0.
    s.writeByte(kept.empty() ? 0 : static_cast<std::uint8_t>(kept.front().yPelHeight));
    s.writeByte(kept.empty() ? 0 : static_cast<std::uint8_t>(kept.back().yPelHeight));
    for (const bm::VdmxRecord &record : kept) {
        s.writeUInt16(record.yPelHeight);
        s.writeInt16(record.yMax);
        s.writeInt16(record.yMin);
    }
    state = TableState::Written;
}

void tVdmx::prepare() { state = TableState::Prepared; }

} // namespace ot
