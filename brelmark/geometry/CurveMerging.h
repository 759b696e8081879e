#pragma once

#include "brelmark/geometry/Curve.h"

namespace bm {

// One cubic in place of first followed by second, fitted by the geometry kernel.
Curve mergeCurves(const Curve &first, const Curve &second);

} // namespace bm
