#include "brelmark/font/Coding.h"

#include "brelmark/geometry/pens/Transfer.h"

namespace bm {

void Coding::reset()
{
    unicodeRange.assign(128, false);
    codepageRange.assign(64, false);
    symbol = false;
    encodingType = encDefault;
}

void Coding::transferEncoding(Transfer &pen) const
{
    for (const auto &entry : encoding)
        pen.styleEntry(entry.first, entry.second);
}

} // namespace bm
