#include "brelmark/sfnt/ItemVariationStore.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/FixedPoint.h"

#include <cmath>
#include <utility>

namespace ot {

namespace {

constexpr std::uint16_t kLongDeltaWordsFlag = 0x8000;
constexpr std::uint16_t kDeltaWordCountMask = 0x7FFF;

bm::AxisRegion readAxisRegion(const BinaryStream &stream)
{
    bm::AxisRegion region;
    region.start = bm::fromF2Dot14(stream.readInt16());
    region.peak = bm::fromF2Dot14(stream.readInt16());
    region.end = bm::fromF2Dot14(stream.readInt16());
    return region;
}

void readRegionList(const BinaryStream &stream, ItemVariationStore &store)
{
    const std::uint16_t axisCount = stream.readUInt16();
    const std::uint16_t regionCount = stream.readUInt16();
    store.axisCount = axisCount;
    stream.requireBytes(std::uint64_t{regionCount} * axisCount * 6);
    for (int r = 0; r < regionCount; ++r) {
        ItemVariationStore::Region region;
        for (int axis = 0; axis < axisCount; ++axis)
            region.push_back(readAxisRegion(stream));
        store.regions.push_back(std::move(region));
    }
}

// One delta of a row: its first `wide` values are 16-bit (32-bit in the long-word form),
// the rest 8-bit (16-bit).
std::int32_t readDeltaValue(const BinaryStream &stream, bool wide, bool longWords)
{
    if (longWords)
        return wide ? static_cast<std::int32_t>(stream.readUInt32()) : stream.readInt16();
    return wide ? stream.readInt16() : static_cast<std::int8_t>(stream.readUInt8());
}

void readItemVariationData(const BinaryStream &stream, ItemVariationData &data)
{
    const std::uint16_t itemCount = stream.readUInt16();
    const std::uint16_t wordDeltaCount = stream.readUInt16();
    const std::uint16_t columns = stream.readUInt16();
    stream.requireBytes(std::uint64_t{columns} * 2);
    for (int k = 0; k < columns; ++k)
        data.regionIndexes.push_back(stream.readUInt16());

    const bool longWords = (wordDeltaCount & kLongDeltaWordsFlag) != 0;
    const std::uint64_t wideColumns = wordDeltaCount & kDeltaWordCountMask;
    // More wide columns than columns is malformed: the record keeps no deltas, so each
    // of its items answers 0.
    if (wideColumns > columns)
        return;
    const std::uint64_t narrowColumns = columns - wideColumns;
    const std::uint64_t rowBytes = longWords ? wideColumns * 4 + narrowColumns * 2 : wideColumns * 2 + narrowColumns;
    stream.requireBytes(itemCount * rowBytes);
    data.deltas.resize(std::size_t{itemCount} * columns);
    auto value = data.deltas.begin();
    for (int item = 0; item < itemCount; ++item)
        for (std::uint64_t k = 0; k < columns; ++k)
            *value++ = readDeltaValue(stream, k < wideColumns, longWords);
}

} // namespace

void ItemVariationStore::reset()
{
    axisCount = 0;
    regions.clear();
    itemData.clear();
}

void ItemVariationStore::read(const BinaryStream &stream, std::streamoff offset)
{
    reset();
    stream.seek(offset);
    stream.readUInt16(); // format
    const std::uint32_t regionListOffset = stream.readUInt32();
    const std::uint16_t dataCount = stream.readUInt16();
    if (dataCount == 0)
        return;
    stream.requireBytes(std::uint64_t{dataCount} * 4);
    std::vector<std::uint32_t> dataOffsets(dataCount);
    for (std::uint32_t &dataOffset : dataOffsets)
        dataOffset = stream.readUInt32();

    stream.seek(offset + regionListOffset);
    readRegionList(stream, *this);
    itemData.resize(dataCount);
    for (std::size_t i = 0; i < dataOffsets.size(); ++i) {
        stream.seek(offset + dataOffsets[i]);
        readItemVariationData(stream, itemData[i]);
    }
}

double ItemVariationStore::delta(const std::vector<double> &coordinates, int outer, int inner) const
{
    if (coordinates.size() != static_cast<std::size_t>(axisCount) || outer < 0 ||
        static_cast<std::size_t>(outer) >= itemData.size() || inner < 0)
        return 0;
    const ItemVariationData &data = itemData[outer];
    const std::size_t columns = data.regionIndexes.size();
    const std::size_t row = static_cast<std::size_t>(inner) * columns;
    if (row + columns > data.deltas.size())
        return 0;

    double sum = 0;
    for (std::size_t k = 0; k < columns; ++k) {
        const std::size_t regionIndex = data.regionIndexes[k];
        if (regionIndex >= regions.size() || regions[regionIndex].size() != coordinates.size())
            return 0;
        double scalar = 1;
        for (std::size_t axis = 0; axis < coordinates.size(); ++axis)
            scalar *= regionScalar(regions[regionIndex][axis], coordinates[axis]);
        sum += data.deltas[row + k] * scalar;
    }
    return std::round(sum); // half away from zero
}

double ItemVariationStore::regionScalar(const bm::AxisRegion &region, double coordinate)
{
    const double s = region.start, p = region.peak, e = region.end;
    if (s > p || p > e || (s < 0 && e > 0) || p == 0)
        return 1;
    if (coordinate < s || coordinate > e)
        return 0;
    if (coordinate == p)
        return 1;
    return coordinate < p ? (coordinate - s) / (p - s) : (e - coordinate) / (e - p);
}

} // namespace ot
