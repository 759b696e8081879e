#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/TableRange.h"

#include <array>

namespace ot {

namespace {

// The version 1.0 fields in file order.
using MaxpField = std::uint16_t tMaxp::*;
constexpr std::array<MaxpField, 13> kMaxpFields{{
    &tMaxp::maxPoints,
    &tMaxp::maxContours,
    &tMaxp::maxCompositePoints,
    &tMaxp::maxCompositeContours,
    &tMaxp::maxZones,
    &tMaxp::maxTwilightPoints,
    &tMaxp::maxStorage,
    &tMaxp::maxFunctionDefs,
    &tMaxp::maxInstructionDefs,
    &tMaxp::maxStackElements,
    &tMaxp::maxSizeOfInstructions,
    &tMaxp::maxComponentElements,
    &tMaxp::maxComponentDepth,
}};

} // namespace

tMaxp::tMaxp() { state = TableState::Created; }

bm::HintingMaxima tMaxp::hintingMaxima() const
{
    bm::HintingMaxima maxima;
    maxima.maxZones = maxZones;
    maxima.maxTwilightPoints = maxTwilightPoints;
    maxima.maxStorage = maxStorage;
    maxima.maxFunctionDefs = maxFunctionDefs;
    maxima.maxInstructionDefs = maxInstructionDefs;
    maxima.maxStackElements = maxStackElements;
    return maxima;
}

void tMaxp::setHintingMaxima(const bm::HintingMaxima &maxima)
{
    maxZones = maxima.maxZones;
    maxTwilightPoints = maxima.maxTwilightPoints;
    maxStorage = maxima.maxStorage;
    maxFunctionDefs = maxima.maxFunctionDefs;
    maxInstructionDefs = maxima.maxInstructionDefs;
    maxStackElements = maxima.maxStackElements;
}

void tMaxp::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    requireTableBytes(*this, s, 6);
    const std::uint32_t fileVersion = s.readUInt32();
    if (fileVersion != kMaxpVersion05 && fileVersion != kMaxpVersion10)
        throw Exception{kUnsupportedVersion};
    version = fileVersion;
    numGlyphs = s.readUInt16();
    if (version == kMaxpVersion10) {
        requireTableBytes(*this, s, 2 * kMaxpFields.size());
        for (MaxpField field : kMaxpFields)
            this->*field = s.readUInt16();
    }
    state = TableState::Loaded;
}

void tMaxp::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt32(version);
    s.writeUInt16(numGlyphs);
    if (version == kMaxpVersion10)
        for (MaxpField field : kMaxpFields)
            s.writeUInt16(this->*field);
    state = TableState::Written;
}

void tMaxp::prepare() { state = TableState::Prepared; }

} // namespace ot
