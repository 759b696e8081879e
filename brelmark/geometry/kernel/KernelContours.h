#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

// Contour helpers shared by the kernel's sources.
namespace bm::kernel {

// First and last node points equal (1e-4 per axis).
bool contourClosed(const bm_contour *contour);
// A record copy of the contour with its nodes, bounds and marks; null on an allocation failure.
bm_contour *copyContour(const bm_contour *contour);
// Signed area, positive for counter-clockwise contours (y up); the closing chord is included.
double contourArea(const bm_contour *contour);
// Signed crossings of the leftward horizontal ray from p with the segment (+1 where it rises).
int rayCrossings(const bm_segment &s, bm_point p);
// Links the contours of a chain, in order, at the end of the path's list.
void appendContourChain(bm_path *path, bm_contour *chain);

} // namespace bm::kernel

namespace bmk = bm::kernel;
