#pragma once

#include "brelmark/geometry/pens/Filter.h"
#include "brelmark/geometry/pens/MakeCurvesPen.h"

namespace bm {

// Turns lines and quadratic runs into the fitter's output on their way to next: straight runs
// arrive as lineTo, quadratic runs as cubics within the tolerance (squared distances). Cubics
// pass unchanged. A closed contour's pending run is closed at its start before the close call
// is passed on; an open contour's trailing off-curve points, which end nowhere, pass unchanged.
class ConvertoToCurvesFilter : public ProcessFilter {
public:
    MakeCurvesTransfer fitter; // sends to next

    ConvertoToCurvesFilter(Transfer &target, double tolerance);

    void moveTo(const Point &p, int smoothFlag) override;
    void lineTo(const Point &p, int smoothFlag) override;
    void offCurve(const Point &p, int smoothFlag) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag) override;
    void closeContour() override;
    // Passes closedByCurve on, or true when the fitter's last curve closed the contour.
    void endContour(bool closedByCurve) override;

private:
    bool closedByFitter_ = false;
};

} // namespace bm
