#pragma once

#include "brelmark/geometry/curves/Curve.h"

namespace bm {

// One cubic in place of first followed by second, fitted by the geometry kernel.
Curve mergeCurves(const Curve &first, const Curve &second);

} // namespace bm
