#include "brelmark/options/HintingOptions.h"

namespace bm {

void Opt_TTAutohint::setFromBits(std::int32_t bits)
{
    allow3Stems = bits & 0x01;
    allowDeltas = bits & 0x02;
    hintToCenter = bits & 0x04;
    interpolateCusps = bits & 0x08;
    interpolateDoubleLinks = bits & 0x10;
    hintSidebearing = bits & 0x20;
}

std::int32_t Opt_TTAutohint::toBits() const
{
    return (allow3Stems ? 0x01 : 0) | (allowDeltas ? 0x02 : 0) | (hintToCenter ? 0x04 : 0) |
           (interpolateCusps ? 0x08 : 0) | (interpolateDoubleLinks ? 0x10 : 0) | (hintSidebearing ? 0x20 : 0);
}

} // namespace bm
