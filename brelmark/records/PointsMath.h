#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/records/Brush.h"

#include <vector>

namespace bm {

// Point vectors for interpolation. Sums and differences run over the shorter length and
// keep the remaining points of the left operand.
struct PointsMath {
    std::vector<Point> points;

    PointsMath operator+(const PointsMath &other) const;
    PointsMath operator-(const PointsMath &other) const;
    PointsMath operator*(double f) const;
    PointsMath scaled(double sx, double sy) const;
};

// Brush vectors for interpolation, combined brush by brush with the brush arithmetic.
struct BrushesMath {
    std::vector<Brush> brushes;

    BrushesMath operator+(const BrushesMath &other) const;
    BrushesMath operator-(const BrushesMath &other) const;
    BrushesMath operator*(double f) const;
};

// The common leading points agree within the coincident tolerance; lengths are not compared.
bool pointsFuzzyEqual(const std::vector<Point> &a, const std::vector<Point> &b);

} // namespace bm
