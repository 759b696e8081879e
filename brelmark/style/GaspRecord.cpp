#include "brelmark/style/GaspRecord.h"

namespace bm {

void GaspRecord::setBehavior(std::uint16_t bits)
{
    GRIDFIT = bits & 0x1;
    DOGRAY = bits & 0x2;
    SYMMETRIC_GRIDFIT = bits & 0x4;
    SYMMETRIC_SMOOTHING = bits & 0x8;
}

std::uint16_t GaspRecord::behavior() const
{
    return static_cast<std::uint16_t>((GRIDFIT ? 0x1 : 0) | (DOGRAY ? 0x2 : 0) | (SYMMETRIC_GRIDFIT ? 0x4 : 0) |
                                      (SYMMETRIC_SMOOTHING ? 0x8 : 0));
}

} // namespace bm
