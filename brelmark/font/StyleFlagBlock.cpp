#include "brelmark/font/StyleFlagBlock.h"

#include "brelmark/geometry/pens/Transfer.h"

namespace bm {

void StyleFlagBlock::reset()
{
    bold = false;
    italic = false;
    monospaced = false;
    fsSelection.setDefaults();
    embedding = 2;
    noSubsetting = false;
    bitmapOnly = false;
    flags.clear();
}

std::uint16_t StyleFlagBlock::fsType() const
{
    std::uint16_t word = 0;
    switch (embedding) {
    case 1: word = 2; break;
    case 2: word = 4; break;
    case 3: word = 8; break;
    default: break;
    }
    if (noSubsetting)
        word |= 0x100;
    if (bitmapOnly)
        word |= 0x200;
    return word;
}

void StyleFlagBlock::transferTo(Transfer &pen) const
{
    pen.styleFlagAt(0, bold);
    pen.styleFlagAt(1, italic);
    pen.styleFlagAt(2, monospaced);
    pen.styleFlags(fsType(), noSubsetting, bitmapOnly);
    for (const auto &entry : flags)
        pen.styleFlag(entry.first, entry.second);
}

} // namespace bm
