#pragma once

#include "brelmark/geometry/pens/MakeCurvesPen.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/options/Options.h"

namespace ot {

// Sits before the PostScript autohinter: lines and quadratic runs of a TrueType-style
// outline reach it as lines and cubic curves, cubic curves and moves pass unchanged. Every
// contour it takes ends closed, and the target is told it was not closed by a curve.
class CurvesFilter : public bm::Transfer {
public:
    static constexpr double kFittingTolerance = 5.0;

    CurvesFilter(const bm::Options &options, bm::Transfer &target);

    // Open contours are skipped when the export drops them.
    bool beginContour(int open, int nodeCount) override;
    void moveTo(const bm::Point &p, int smooth) override;
    void lineTo(const bm::Point &p, int smooth) override;
    void offCurve(const bm::Point &p, int smooth) override;
    void curveTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p, int smooth) override;
    void endContour(bool closedByCurve) override;

private:
    bm::Transfer &target_;
    bm::MakeCurvesTransfer fitter_;
    bm::Options options_;
};

} // namespace ot
