#pragma once

namespace bm {

class Shape;

// The shape whose contours are exported for a shape: the shape itself when it has contours;
// else, for a picture, contours traced from it (when allowTracing and not skipTracing), or
// with fallback (and always with skipTracing) two one-node contours at (0, 0) and (width,
// height) that carry the picture's extent; else none. Traced and marker outlines are built
// in `scratch`, which the caller owns and which the next call overwrites.
const Shape *outlineForExport(const Shape &shape, bool skipTracing, bool allowTracing, bool fallback,
                              Shape &scratch);

// Cleans the contours of a traced shape: rounds the nodes, turns vanishing curve runs into
// lines, merges coincident on-curve nodes and drops contours of fewer than two nodes or no
// larger than size in both directions.
void simplifyTracedShape(Shape &shape, int size);

} // namespace bm
