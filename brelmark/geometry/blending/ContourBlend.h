#pragma once

#include "brelmark/geometry/curves/Line.h"
#include "brelmark/geometry/curves/Point.h"

namespace bm {

// The blended position of a node between masters a and b, from the legs that meet at it in
// each (incoming line ending at the node, outgoing line starting at it). angleMode blends
// the legs' angles and lengths by fx and places the node where the blended legs meet;
// otherwise the node is blended by fx and fy, and a smooth node of a keeps its ratio
// along the line through its blended neighbours.
Point blendNodePoint(const Line &inA, const Line &outA, const Line &inB, const Line &outB, double fx,
                     double fy, int angleMode);

} // namespace bm
