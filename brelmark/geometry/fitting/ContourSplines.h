#pragma once

#include "brelmark/geometry/pens/Filter.h"
#include "brelmark/geometry/fitting/ToSpline.h"

namespace bm {

// Sits between a contour and a pen (usually a builder) and hands the contour's lines and
// cubics to a spline maker that writes quadratic runs to the same pen. Quadratic input
// passes unchanged; the close call is not passed on.
class ContourSplines : public Filter {
public:
    MakeSplinesTransfer splines; // writes to next
    Point last;                  // the end of the last line or cubic received

    explicit ContourSplines(Transfer &target) : Filter(target), splines(target) {}

    void moveTo(const Point &p, int smoothFlag) override;
    void lineTo(const Point &p, int smoothFlag) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag) override;
    void closeContour() override;
    void endContour(bool closedByCurve) override;
};

} // namespace bm
