#include "brelmark/records/FontMetricsInfo.h"

namespace bm {

void FontMetricsInfo::setDefaults()
{
    italicAngle = 0;
    fixedPitch = false;
    characterSetFlag = false;
    underlinePosition = -100;
    underlineThickness = 50;
    capHeight = 700;
    xHeight = 500;
    pfmAscent = 900;
    descender = -200;
    ascender = 700;
    ascenderExtra = 0;
    windowsCharset = 0;
    fondId = 0;
    customEncoding.clear();
    encodingKind = 0;
    pfmValue = 0;
    weight = 400;
    stdHW = 0;
    stdVW = 0;
}

} // namespace bm
