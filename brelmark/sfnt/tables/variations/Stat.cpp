#include "brelmark/sfnt/tables/variations/Stat.h"

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FixedPoint.h"
#include "brelmark/sfnt/tables/variations/AxisTableNames.h"
#include "brelmark/style/Axes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace ot {

namespace {

constexpr std::uint16_t kStatDesignAxisSize = 8;
constexpr std::uint16_t kStatHeaderSize = 20;
constexpr std::uint16_t kStatRangeValueSize = 20; // a format 2 axis value
constexpr std::uint16_t kStatFirstCustomNameId = 256;
constexpr std::uint16_t kStatSubfamilyNameId = 2;
constexpr double kStatNominalTolerance = 0.001;

struct StatDesignAxis {
    std::string name;
    std::uint16_t ordering = 0;
    std::vector<bm::AxisValue> values;
};

bm::AxisValue readStatAxisValue(const BinaryStream &s)
{
    bm::AxisValue value;
    const std::uint16_t format = s.readUInt16();
    if (format == 4) {
        const std::uint16_t count = s.readUInt16();
        value.flags = s.readUInt16();
        value.nameId = s.readUInt16();
        s.requireBytes(6u * count);
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::int32_t axisIndex = s.readUInt16();
            value.axisPairs.emplace_back(axisIndex, readFixedNumber(s));
        }
        return value;
    }
    value.axisIndex = s.readUInt16();
    value.flags = s.readUInt16();
    value.nameId = s.readUInt16();
    value.nominal = readFixedNumber(s);
    value.rangeMinimum = value.rangeMaximum = value.linked = value.nominal;
    if (format == 2) {
        value.rangeMinimum = readFixedNumber(s);
        value.rangeMaximum = readFixedNumber(s);
    } else if (format == 3) {
        value.linked = readFixedNumber(s);
    }
    return value;
}

// The design axis's values, sorted by nominal value, one per nominal value.
void mergeStatValues(bm::Axis &axis, StatDesignAxis &design)
{
    std::stable_sort(design.values.begin(), design.values.end(),
                     [](const bm::AxisValue &a, const bm::AxisValue &b) { return a.nominal < b.nominal; });
    axis.values.clear();
    for (bm::AxisValue &value : design.values) {
        const bool repeated = std::any_of(axis.values.begin(), axis.values.end(), [&](const bm::AxisValue &kept) {
            return std::fabs(kept.nominal - value.nominal) <= kStatNominalTolerance;
        });
        if (!repeated)
            axis.values.push_back(std::move(value));
    }
    axis.ordering = design.ordering;
}

void renumberStatAxes(bm::Axes &axes)
{
    std::vector<std::int32_t> order(axes.axes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return axes.axes[static_cast<std::size_t>(a)].ordering < axes.axes[static_cast<std::size_t>(b)].ordering;
    });
    axes.axisOrder = std::move(order);
    for (std::size_t i = 0; i < axes.axes.size(); ++i) {
        bm::Axis &axis = axes.axes[i];
        axis.ordering = static_cast<std::int32_t>(i);
        for (bm::AxisValue &value : axis.values) {
            value.axisIndex = static_cast<std::int32_t>(i);
            for (auto &pair : value.axisPairs)
                pair.first = static_cast<std::int32_t>(i);
        }
    }
}

tName &statNamingTable(const tStat &stat)
{
    if (!stat.owner)
        throw Exception{kNoContainer};
    Tag tag = 0;
    bm::tagFromString(tag, "name");
    auto *names = dynamic_cast<tName *>(stat.owner->table(tag, false));
    if (!names)
        throw Exception{kTableNotLoaded};
    return *names;
}

std::size_t statValueCount(const bm::Axes &axes)
{
    std::size_t count = 0;
    for (const bm::Axis &axis : axes.axes)
        count += axis.values.size();
    return count;
}

void writeStatFixed(const BinaryStream &s, double value)
{
    s.writeUInt32(static_cast<std::uint32_t>(bm::toFixed(value)));
}

} // namespace

tStat::tStat() { bm::tagFromString(tag, "STAT"); }

void tStat::read(const BinaryStream *stream)
{
    if (!axes)
        throw Exception{kNoContainer};
    tName *names = loadedNamingTable(*this);
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    s.readUInt16(); // majorVersion
    const std::uint16_t minorVersion = s.readUInt16();
    const std::uint16_t designAxisSize = s.readUInt16();
    const std::uint16_t designAxisCount = s.readUInt16();
    const std::uint32_t designAxesOffset = s.readUInt32();
    const std::uint16_t valueCount = s.readUInt16();
    const std::uint32_t valueOffsetsAt = s.readUInt32();
    const std::uint16_t elidedId = minorVersion != 0 ? s.readUInt16() : 0;

    std::vector<StatDesignAxis> design(designAxisCount);
    for (std::uint16_t i = 0; i < designAxisCount; ++i) {
        s.seek(offset + designAxesOffset + std::streamoff{i} * designAxisSize);
        s.readUInt32(); // tag
        const std::uint16_t nameId = s.readUInt16();
        design[i].ordering = s.readUInt16();
        if (names)
            design[i].name = axisTableName(*names, nameId);
    }
    for (std::uint16_t i = 0; i < valueCount; ++i) {
        s.seek(offset + valueOffsetsAt + 2 * std::streamoff{i});
        s.seek(offset + valueOffsetsAt + s.readUInt16());
        bm::AxisValue value = readStatAxisValue(s);
        if (names)
            value.name = axisTableName(*names, value.nameId);
        if (value.axisIndex < designAxisCount)
            design[static_cast<std::size_t>(value.axisIndex)].values.push_back(std::move(value));
    }
    for (StatDesignAxis &d : design)
        for (bm::Axis &axis : axes->axes)
            if (axis.name == d.name) {
                mergeStatValues(axis, d);
                break;
            }
    renumberStatAxes(*axes);
    if (names && elidedId != 0)
        axes->elidedFallbackName = axisTableName(*names, elidedId);
    state = TableState::Loaded;
}

void tStat::write(const BinaryStream *stream)
{
    if (!axes)
        throw Exception{kNoContainer};
    const BinaryStream &s = outputOf(stream);
    tName &names = statNamingTable(*this);
    const auto axisCount = static_cast<std::uint16_t>(axes->axes.size());
    const auto valueCount = static_cast<std::uint16_t>(statValueCount(*axes));
    s.writeUInt16(1);
    s.writeUInt16(1);
    s.writeUInt16(kStatDesignAxisSize);
    s.writeUInt16(axisCount);
    s.writeUInt32(kStatHeaderSize);
    s.writeUInt16(valueCount);
    s.writeUInt32(kStatHeaderSize + std::uint32_t{kStatDesignAxisSize} * axisCount);
    if (axes->elidedFallbackName.empty())
        s.writeUInt16(kStatSubfamilyNameId);
    else
        s.writeUInt16(elidedFallbackNameId != 0 ? elidedFallbackNameId
                                                : nameIdFor(axes->elidedFallbackName, names));
    for (const bm::Axis &axis : axes->axes) {
        Tag axisTag = 0;
        bm::tagFromStdString(axisTag, axis.type.substr(0, 4));
        s.writeTag(axisTag);
        const auto stored = axisNameIds.find(axis.name);
        s.writeUInt16(stored != axisNameIds.end() ? stored->second : nameIdFor(axis.name, names));
        s.writeUInt16(static_cast<std::uint16_t>(axis.ordering));
    }
    for (std::uint16_t i = 0; i < valueCount; ++i)
        s.writeUInt16(static_cast<std::uint16_t>(2u * valueCount + std::uint32_t{kStatRangeValueSize} * i));
    for (const bm::Axis &axis : axes->axes)
        for (const bm::AxisValue &value : axis.values) {
            s.writeUInt16(2);
            s.writeUInt16(static_cast<std::uint16_t>(value.axisIndex));
            s.writeUInt16(static_cast<std::uint16_t>(value.flags));
            const bool storedName = axisTableName(names, value.nameId) == value.name;
            s.writeUInt16(storedName ? value.nameId : nameIdFor(value.name, names));
            writeStatFixed(s, value.nominal);
            writeStatFixed(s, value.rangeMinimum);
            writeStatFixed(s, value.rangeMaximum);
        }
    state = TableState::Written;
}

void tStat::prepare() { state = TableState::Prepared; }

void tStat::build(bm::Axes *designSpace, tName &names)
{
    if (!designSpace)
        throw Exception{kNoContainer};
    axes = designSpace;
    assignNameIds(names);
}

void tStat::assignNameIds(tName &names)
{
    if (!axes)
        throw Exception{kNoContainer};
    if (!axes->elidedFallbackName.empty())
        elidedFallbackNameId = nameIdFor(axes->elidedFallbackName, names);
    for (bm::Axis &axis : axes->axes) {
        axisNameIds[axis.name] = nameIdFor(axis.name, names);
        for (bm::AxisValue &value : axis.values)
            value.nameId = nameIdFor(value.name, names);
    }
}

std::uint16_t tStat::nameIdFor(const std::string &text, tName &names)
{
    const std::int32_t present = names.nameIdOf(text, true);
    if (present >= 0)
        return static_cast<std::uint16_t>(present);
    std::int32_t id = kStatFirstCustomNameId;
    while (id < 0xFFFF && names.findRecord(-1, -1, -1, id))
        ++id;
    names.setName(static_cast<std::uint16_t>(id), 3, 1, 0x409, text);
    names.setName(static_cast<std::uint16_t>(id), 1, 0, 0, text);
    names.state = TableState::Prepared;
    return static_cast<std::uint16_t>(id);
}

} // namespace ot
