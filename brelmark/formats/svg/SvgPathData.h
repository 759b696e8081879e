#pragma once

#include "brelmark/records/Shape.h"

#include <string>

namespace svg {

// Path data for the contours: M, L, C and Q commands in absolute coordinates; a quadratic
// run gets its implied on-curve points; closed contours end in Z. Blank-separated.
std::string pathData(const bm::ContourList &contours);

} // namespace svg
