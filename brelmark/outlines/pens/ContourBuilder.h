#pragma once

#include "brelmark/builder/Builder.h"
#include "brelmark/geometry/contours/Contour.h"

namespace bm {

// The builder at the end of a filter chain: keeps each contour as it stands when the
// contour ends (before the builder drops a repeated closing node) in `result`. Lines and
// curves too short to matter are skipped on the way in.
class ContourBuilder : public Builder {
public:
    Contour result; // the last finished contour

    ContourBuilder() { skipDegenerate = true; }

    void endContour(bool closedByCurve) override;
};

} // namespace bm
