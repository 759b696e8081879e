#include "brelmark/sfnt/tables/variations/Mvar.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/style/Axes.h"

namespace ot {

namespace {

constexpr std::streamoff kMvarHeaderSize = 12;

bool mastersFitStore(const bm::Axes &designSpace, const ItemVariationStore &store)
{
    for (const bm::Master &master : designSpace.masters)
        if (master.normalizedLocation.size() != static_cast<std::size_t>(store.axisCount))
            return false;
    return true;
}

} // namespace

tMvar::tMvar() { bm::tagFromString(tag, "MVAR"); }

void tMvar::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    s.readUInt16(); // majorVersion
    s.readUInt16(); // minorVersion
    s.readUInt16(); // reserved
    const std::uint16_t recordSize = s.readUInt16();
    const std::uint16_t recordCount = s.readUInt16();
    records.clear();
    store.reset();
    if (recordCount != 0) {
        const std::uint16_t storeOffset = s.readUInt16();
        for (std::uint16_t i = 0; i < recordCount; ++i) {
            s.seek(std::streamoff{offset} + kMvarHeaderSize + std::streamoff{i} * recordSize);
            MvarValueRecord record;
            s.readTag(record.valueTag);
            record.outer = s.readUInt16();
            record.inner = s.readUInt16();
            records.push_back(record);
        }
        store.read(s, std::streamoff{offset} + storeOffset);
    }
    state = TableState::Loaded;
}

void tMvar::write(const BinaryStream *) { state = TableState::Written; }

void tMvar::prepare() { state = TableState::Prepared; }

void tMvar::evaluateMasters(const bm::Axes &designSpace)
{
    masterDeltas.assign(designSpace.masters.size(), std::nullopt);
    if (state != TableState::Loaded || !mastersFitStore(designSpace, store))
        return;
    for (std::size_t m = 0; m < designSpace.masters.size(); ++m) {
        MetricDeltas deltas;
        for (const MvarValueRecord &record : records) {
            const double delta = store.delta(designSpace.masters[m].normalizedLocation, record.outer, record.inner);
            if (delta != 0)
                deltas[record.valueTag] = delta;
        }
        if (!deltas.empty())
            masterDeltas[m] = std::move(deltas);
    }
}

} // namespace ot
