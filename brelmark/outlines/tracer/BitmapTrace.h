#pragma once

#include "brelmark/outlines/tracer/TraceOptions.h"

namespace bm {

struct Bitmap;
class Shape;

// Appends the outlines of the bitmap's ink to the shape as closed contours in pixel
// coordinates (x right, y down the rows), then drops contours below options.minSize, removes
// closing duplicates and sets the smooth flags of the whole shape. False when the tracer
// failed (out of memory); contours appended before that stay.
bool traceBitmap(const TraceOptions &options, Shape &target, const Bitmap &bitmap);

} // namespace bm
