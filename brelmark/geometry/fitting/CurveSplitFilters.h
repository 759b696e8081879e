#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/pens/Filter.h"

namespace bm {

// Passes every cubic on as the pieces between its inflection points; the inner split
// points are smooth.
class NoIflectionsFilter : public ProcessFilter {
public:
    using ProcessFilter::ProcessFilter;

    void curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag) override;
};

// Passes every cubic on as the pieces between its horizontal and vertical extrema; the
// inner split points are smooth.
class NoExtremaFilter : public ProcessFilter {
public:
    using ProcessFilter::ProcessFilter;

    void curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag) override;
};

} // namespace bm

// Sends the part [a, b] of the curve to next as a cubic. Empty, reversed and slivers of
// parameter width 0.001 or less are dropped; a piece that ends inside the curve is smooth,
// the last one takes the curve's own flag.
void bm_forwardCurvePiece(bm::Transfer &next, const bm::Curve &curve, double a, double b, int smooth);
