#pragma once

#include "brelmark/geometry/curves/Curve.h"

#include <vector>

namespace bm {

class Contour;
class Shape;

// How the closed contours of two shapes were put into correspondence.
enum class ContourMatch {
    failed,    // no correspondence: no nodes, an empty box, or different closed-contour counts
    paired,    // paired by nearest centres, orientation and nesting
    listOrder, // orientation groups differ in size: paired by list order
};

// Copies of the closed contours of both shapes (each under its shape's matrix) in
// corresponding order.
ContourMatch matchShapeContours(const Shape &shapeA, const Shape &shapeB, std::vector<Contour> &rowA,
                                std::vector<Contour> &rowB);

// a + (b - a) scaled by tx in x and ty in y, point by point.
Curve blendSegment(const Curve &a, const Curve &b, double tx, double ty);

// Cuts contourA and contourB into corresponding pieces: out gets their blend at tx, ty and
// contourB is rebuilt from contourA's pieces. Both stay as they were on failure (no nodes,
// no length, or too many samples to match).
bool blendContourPair(Contour &out, Contour &contourA, Contour &contourB, double tx, double ty);

// Matches the closed contours of shapeA with those of shapeB, re-cuts every pair into the
// same pieces and puts their blend at tx, ty (none for a negative tx) into out; shapeB's
// closed contours become shapeA's re-cut, its open contours stay. On failure out and shapeB
// are left exactly as they were.
bool blendGlyphOutlines(Shape &out, const Shape &shapeA, Shape &shapeB, double tx, double ty);

} // namespace bm
