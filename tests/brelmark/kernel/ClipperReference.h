#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

// An independent reference for filled areas: Clipper's union of the flattened contours.
namespace kerneltest {

// Clipper is linked into the kernel tests only where Debian's libpolyclipping is installed.
bool haveClipper();

// Area that the path fills by the non-zero (or even-odd) rule, from Clipper's union of its
// contours flattened into `perCurve` chords per curve.
double clipperFilledArea(const bm_path *path, bool nonZero, int perCurve);

} // namespace kerneltest
