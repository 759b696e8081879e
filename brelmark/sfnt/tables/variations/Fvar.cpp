#include "brelmark/sfnt/tables/variations/Fvar.h"

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/variations/Avar.h"
#include "brelmark/sfnt/tables/variations/AxisTableNames.h"
#include "brelmark/text/TextPieces.h"

#include <iostream>

namespace ot {

namespace {

// The seed of an fvar axis's short name: a weight axis is named by its axis name.
std::string fvarShortNameSeed(const std::string &tagText)
{
    const std::string lower = bm::firstCodePoints(tagText, -1, true);
    return lower == "wght" ? std::string() : lower.substr(0, 2);
}

bm::Axis fvarAxis(const BinaryStream &s)
{
    Tag tag = 0;
    s.readTag(tag);
    bm::Axis axis(bm::tagToString(tag));
    axis.minimum = readFixedNumber(s);
    axis.defaultValue = readFixedNumber(s);
    axis.maximum = readFixedNumber(s);
    axis.hidden = (s.readUInt16() & 1) != 0;
    axis.resetNormalizedMap();
    return axis;
}

void readLinkedAvar(tFvar &fvar)
{
    Tag tag = 0;
    bm::tagFromString(tag, "avar");
    auto *avar = dynamic_cast<tAvar *>(fvar.owner->table(tag, false));
    if (!avar || avar->state == TableState::Loaded)
        return;
    avar->fvar = &fvar;
    try {
        avar->load();
    } catch (const Exception &e) {
        std::cerr << "Failed to read 'avar' table (" << e.code << ")\n";
    }
}

} // namespace

tFvar::tFvar() { bm::tagFromString(tag, "fvar"); }

void tFvar::read(const BinaryStream *stream)
{
    if (!owner)
        throw Exception{kNoContainer};
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    s.readUInt32(); // version
    const std::uint16_t axesOffset = s.readUInt16();
    s.readUInt16(); // reserved
    const std::uint16_t axisCount = s.readUInt16();
    const std::uint16_t axisSize = s.readUInt16();
    const std::uint16_t instanceCount = s.readUInt16();
    const std::uint16_t instanceSize = s.readUInt16();
    tName *names = loadedNamingTable(*this);
    axes.elidedFallbackName = "Regular";
    for (std::uint16_t i = 0; i < axisCount; ++i) {
        s.seek(offset + axesOffset + std::streamoff{i} * axisSize);
        bm::Axis axis = fvarAxis(s);
        const std::uint16_t nameId = s.readUInt16();
        if (names) {
            axis.name = axisTableNameNoLineFeed(*names, nameId);
            axis.shortName = axes.shortAxisName(axis, fvarShortNameSeed(axis.type));
        }
        axes.axes.push_back(std::move(axis));
    }
    const std::streamoff instancesAt = offset + axesOffset + std::streamoff{axisCount} * axisSize;
    for (std::uint16_t i = 0; i < instanceCount; ++i) {
        s.seek(instancesAt + std::streamoff{i} * instanceSize);
        const std::uint16_t nameId = s.readUInt16();
        s.readUInt16(); // flags
        bm::AxesInstance instance;
        for (std::uint16_t a = 0; a < axisCount; ++a)
            instance.location.push_back(readFixedNumber(s));
        if (names)
            instance.name = axisTableNameNoLineFeed(*names, nameId);
        axes.instances.push_back(std::move(instance));
    }
    readLinkedAvar(*this);
    state = TableState::Loaded;
}

void tFvar::write(const BinaryStream *) { state = TableState::Written; }

void tFvar::prepare() { state = TableState::Prepared; }

} // namespace ot
