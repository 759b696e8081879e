#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Point.h"

namespace bm {

// What the reading order of contours looks at, measured once per contour.
struct ContourOrderKey {
    bool empty = true;
    bool open = false;
    double area = 0;
    Point centre; // of the node box
};

ContourOrderKey contourOrderKey(const Contour &contour);
// The order of Contour::sortsBefore. Not a strict weak order (rows are compared by a
// distance), so sort with std::stable_sort.
bool orderKeySortsBefore(const ContourOrderKey &a, const ContourOrderKey &b);

} // namespace bm
