#include "brelmark/sfnt/tables/glyf/Loca.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/glyf/OutlineCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"

namespace ot {

tLoca::tLoca() { state = TableState::Created; }

void tLoca::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    const tHead &head = loadedSibling<tHead>(*this, "head", kHeadMissing);
    const tMaxp &maxp = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    shortFormat = head.indexToLocFormat != 1;
    const std::uint32_t count = std::uint32_t{maxp.numGlyphs} + 1;
    if (length != count * (shortFormat ? 2 : 4))
        throw Exception{kLocaLengthMismatch};
    s.seek(offset);
    std::vector<std::uint32_t> offsets(count);
    for (std::uint32_t &o : offsets)
        o = shortFormat ? std::uint32_t{s.readUInt16()} * 2 : s.readUInt32();
    entries.assign(maxp.numGlyphs, LocaEntry());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].offset = offsets[i];
        // Offsets that go backwards leave the glyph empty rather than wrap to a huge size.
        entries[i].length = offsets[i + 1] > offsets[i] ? offsets[i + 1] - offsets[i] : 0;
    }
    entries.push_back({offsets.back(), 0});
    state = TableState::Loaded;
}

void tLoca::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    tHead &head = loadedSibling<tHead>(*this, "head", kHeadMissing);
    head.indexToLocFormat = shortFormat ? 0 : 1;
    for (const LocaEntry &entry : entries) {
        if (shortFormat)
            s.writeUInt16(static_cast<std::uint16_t>(entry.offset / 2));
        else
            s.writeUInt32(entry.offset);
    }
    state = TableState::Written;
}

void tLoca::prepare() { state = TableState::Prepared; }

} // namespace ot
