#include "brelmark/sfnt/tables/variations/Hvar.h"

#include "brelmark/sfnt/BinaryStream.h"

#include <algorithm>

namespace ot {

namespace {

constexpr std::uint8_t kDeltaSetEntrySizeMask = 0x30;
constexpr std::uint8_t kDeltaSetInnerBitsMask = 0x0F;

} // namespace

std::vector<DeltaSetIndex> readDeltaSetIndexMap(const BinaryStream &stream)
{
    const std::uint16_t entryFormat = stream.readUInt16();
    const std::uint16_t mapCount = stream.readUInt16();
    const unsigned entrySize = ((entryFormat & kDeltaSetEntrySizeMask) >> 4) + 1;
    const unsigned innerBits = (entryFormat & kDeltaSetInnerBitsMask) + 1;
    stream.requireBytes(std::uint64_t{mapCount} * entrySize);
    std::vector<DeltaSetIndex> map(mapCount);
    for (DeltaSetIndex &index : map) {
        std::uint32_t entry = 0;
        for (unsigned b = 0; b < entrySize; ++b)
            entry = entry << 8 | stream.readUInt8();
        index.inner = entry & ((std::uint32_t{1} << innerBits) - 1);
        index.outer = entry >> innerBits;
    }
    return map;
}

tHvar::tHvar() { bm::tagFromString(tag, "HVAR"); }

void tHvar::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    s.readUInt16(); // majorVersion
    s.readUInt16(); // minorVersion
    const std::uint32_t storeOffset = s.readUInt32();
    const std::uint32_t advanceMapOffset = s.readUInt32();
    s.readUInt32(); // lsbMappingOffset: side bearings are not varied here
    s.readUInt32(); // rsbMappingOffset
    store.read(s, std::streamoff{offset} + storeOffset);
    advanceMap.clear();
    if (advanceMapOffset != 0) {
        s.seek(std::streamoff{offset} + advanceMapOffset);
        advanceMap = readDeltaSetIndexMap(s);
    }
}

void tHvar::write(const BinaryStream *) { state = TableState::Written; }

void tHvar::prepare() { state = TableState::Prepared; }

double tHvar::advanceDelta(std::int32_t glyphIndex, const std::vector<double> &location) const
{
    if (advanceMap.empty())
        return store.delta(location, 0, glyphIndex);
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(glyphIndex, 0)), advanceMap.size() - 1);
    const DeltaSetIndex &index = advanceMap[at];
    return store.delta(location, static_cast<int>(index.outer), static_cast<int>(index.inner));
}

} // namespace ot
