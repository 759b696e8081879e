#include "brelmark/sfnt/tables/metrics/Gasp.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"

namespace ot {

namespace {

constexpr std::uint16_t kGaspHighestVersion = 64;
constexpr std::uint16_t kGaspGreySmooth = 10;   // grey, symmetric smoothing
constexpr std::uint16_t kGaspGridFit = 5;       // grid-fit, symmetric grid-fit
constexpr std::uint16_t kGaspEverything = 15;

bm::GaspRecord gaspRange(std::uint16_t maxPpem, std::uint16_t behavior)
{
    bm::GaspRecord range;
    range.rangeMaxPPEM = maxPpem;
    range.setBehavior(behavior);
    return range;
}

} // namespace

void tGasp::read(const BinaryStream *stream)
{
    if (!stream && !owner)
        throw Exception{kNoContainer};
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    if (s.readUInt16() > kGaspHighestVersion)
        throw Exception{kUnsupportedVersion};
    const std::uint16_t count = s.readUInt16();
    s.requireBytes(4u * count);
    std::vector<bm::GaspRecord> found;
    found.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t maxPpem = s.readUInt16();
        found.push_back(gaspRange(maxPpem, s.readUInt16()));
    }
    ranges = std::move(found);
    state = TableState::Loaded;
}

void tGasp::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt16(1);
    s.writeUInt16(static_cast<std::uint16_t>(ranges.size()));
    for (const bm::GaspRecord &range : ranges) {
        s.writeUInt16(range.rangeMaxPPEM);
        s.writeUInt16(range.behavior());
    }
    state = TableState::Written;
}

void tGasp::setDefaultRanges(std::uint16_t ppem)
{
    ranges.clear();
    if (ppem > 8) {
        ranges.push_back(gaspRange(8, kGaspGreySmooth));
        ranges.push_back(gaspRange(ppem, kGaspGridFit));
    } else {
        ranges.push_back(gaspRange(ppem, kGaspGreySmooth));
    }
    ranges.push_back(gaspRange(0xFFFF, kGaspEverything));
}

} // namespace ot
