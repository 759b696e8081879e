#pragma once

namespace bm {

class Shape;

// Matches the closed contours of shapeA with those of shapeB, re-cuts every pair into the
// same pieces and appends their blend at tx, ty to out; shapeB receives shapeA's contours
// re-cut. Callers pass a scratch copy as shapeB. Answers whether a correspondence was made.
bool blendGlyphOutlines(Shape &out, const Shape &shapeA, Shape &shapeB, double tx, double ty);

} // namespace bm
