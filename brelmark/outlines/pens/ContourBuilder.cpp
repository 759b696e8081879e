#include "brelmark/outlines/pens/ContourBuilder.h"

namespace bm {

void ContourBuilder::endContour(bool closedByCurve)
{
    if (currentContour)
        result = *currentContour;
    Builder::endContour(closedByCurve);
}

} // namespace bm
