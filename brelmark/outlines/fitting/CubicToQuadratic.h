#pragma once

#include "brelmark/geometry/contours/Contour.h"

#include <vector>

namespace bm {

// Converts the corresponding contours of several masters to quadratic runs together, so that
// every master gets the same nodes, split at the same places. The contours must carry the
// same segments in the same order; otherwise nothing changes and the answer is false.
bool contoursToShortSplines(const std::vector<Contour *> &masters, double tolerance, bool shortSplines,
                            bool roundCoordinates);

} // namespace bm
