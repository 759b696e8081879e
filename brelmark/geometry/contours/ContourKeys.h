#pragma once

#include "brelmark/geometry/curves/Point.h"

#include <cstddef>
#include <vector>

namespace bm {

class Contour;

// Where a contour sits for the matching between masters: its centre moved by orientation
// (negative contours far to the right) and nesting (counters up or down).
struct ContourKey {
    Point at;
    bool negative = false;
    bool taken = false;
};

struct ContourKeyRow {
    std::vector<ContourKey> keys;
    std::size_t positives = 0;
    std::size_t negatives = 0;
};

// Keys of the contours at the given centres; negativeShift is added to x of contours with
// negative area. Contours inside another of their group move by 5000 in y.
ContourKeyRow keyContours(const std::vector<const Contour *> &contours, const std::vector<Point> &centres,
                          double negativeShift);

// For each key of first, the index of the nearest untaken key of other (earlier wins ties).
// truncateDistance compares whole-number Euclidean distances, otherwise squared distances.
std::vector<std::size_t> pairContourKeys(const ContourKeyRow &first, ContourKeyRow other, bool truncateDistance);

} // namespace bm
