#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

// Independent references for the area a path fills.
namespace kerneltest {

// Clipper is linked into the kernel tests only where Debian's libpolyclipping is installed.
bool haveClipper();

// Area that the path fills by the non-zero (or even-odd) rule, from Clipper's union of its
// contours flattened into `perCurve` chords per curve.
double clipperFilledArea(const bm_path *path, bool nonZero, int perCurve);

// The same by scanlines over the flattened contours. Clipper's union mishandles contours that are
// exact copies of each other; this one has no such blind spot.
double scanlineFilledArea(const bm_path *path, bool nonZero, int perCurve, int lines);

} // namespace kerneltest
