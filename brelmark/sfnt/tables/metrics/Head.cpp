#include "brelmark/sfnt/tables/metrics/Head.h"

#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/TableRange.h"

#include <algorithm>
#include <ostream>

namespace ot {

namespace {

constexpr std::uint64_t kHeadLength = 54;

HeadDate readHeadDate(const BinaryStream &s)
{
    const std::uint64_t high = s.readUInt32();
    const std::uint64_t low = s.readUInt32();
    return static_cast<HeadDate>(high << 32 | low);
}

void writeHeadDate(const BinaryStream &s, HeadDate date)
{
    const auto bits = static_cast<std::uint64_t>(date);
    s.writeUInt32(static_cast<std::uint32_t>(bits >> 32));
    s.writeUInt32(static_cast<std::uint32_t>(bits));
}

} // namespace

tHead::tHead() { state = TableState::Created; }

void tHead::uniteBox(const bm::TrueTypeData &data)
{
    xMin = std::min(xMin, data.xMin);
    yMin = std::min(yMin, data.yMin);
    xMax = std::max(xMax, data.xMax);
    yMax = std::max(yMax, data.yMax);
}

void tHead::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    requireTableBytes(*this, s, kHeadLength);
    const std::uint32_t fileVersion = s.readUInt32();
    if (fileVersion != 0x00010000)
        throw Exception{kUnsupportedVersion};
    version = fileVersion;
    fontRevision = s.readUInt32();
    checkSumAdjustment = s.readUInt32();
    magicNumber = s.readUInt32();
    flags.setFromBits(s.readUInt16());
    unitsPerEm = s.readUInt16();
    created = readHeadDate(s);
    modified = readHeadDate(s);
    xMin = s.readInt16();
    yMin = s.readInt16();
    xMax = s.readInt16();
    yMax = s.readInt16();
    macStyle.setFromBits(s.readUInt16());
    lowestRecPPEM = s.readUInt16();
    fontDirectionHint = s.readInt16();
    indexToLocFormat = s.readInt16();
    glyphDataFormat = s.readInt16();
    state = TableState::Loaded;
}

void tHead::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt32(version);
    s.writeUInt32(fontRevision);
    const std::streamoff adjustmentAt = s.out->tellp();
    if (owner && adjustmentAt > 0)
        owner->checkSumAdjustmentPosition = static_cast<std::uint32_t>(adjustmentAt);
    s.writeUInt32(0);
    s.writeUInt32(magicNumber);
    s.writeUInt16(flags.toBits());
    s.writeUInt16(unitsPerEm);
    writeHeadDate(s, created);
    writeHeadDate(s, modified);
    s.writeInt16(xMin);
    s.writeInt16(yMin);
    s.writeInt16(xMax);
    s.writeInt16(yMax);
    s.writeUInt16(macStyle.toBits());
    s.writeUInt16(lowestRecPPEM);
    s.writeInt16(fontDirectionHint);
    s.writeInt16(indexToLocFormat);
    s.writeInt16(glyphDataFormat);
    state = TableState::Written;
}

void tHead::prepare()
{
    modified = headDateNow();
    state = TableState::Prepared;
}

} // namespace ot
