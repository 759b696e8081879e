#include "brelmark/sfnt/tables/variations/Avar.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FixedPoint.h"
#include "brelmark/sfnt/tables/variations/Fvar.h"

namespace ot {

namespace {

double readAvarCoordinate(const BinaryStream &s) { return bm::fromF2Dot14(s.readInt16()); }

} // namespace

tAvar::tAvar() { bm::tagFromString(tag, "avar"); }

void tAvar::read(const BinaryStream *stream)
{
    if (!fvar)
        throw Exception{kNoContainer};
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    s.readUInt32(); // version
    s.readUInt16(); // reserved
    std::vector<bm::Axis> &axes = fvar->axes.axes;
    if (s.readUInt16() != axes.size())
        throw Exception{kAxisCountMismatch};
    std::vector<std::map<double, double>> read(axes.size());
    for (std::map<double, double> &map : read) {
        const std::uint16_t count = s.readUInt16();
        s.requireBytes(4u * count);
        for (std::uint16_t i = 0; i < count; ++i) {
            const double from = readAvarCoordinate(s);
            map[readAvarCoordinate(s)] = from;
        }
    }
    maps = std::move(read);
    for (std::size_t i = 0; i < axes.size(); ++i)
        axes[i].setNormalizedMap(maps[i]);
    state = TableState::Loaded;
}

void tAvar::write(const BinaryStream *) { state = TableState::Written; }

void tAvar::prepare() { state = TableState::Prepared; }

} // namespace ot
