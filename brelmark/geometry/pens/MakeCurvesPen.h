#pragma once

#include "brelmark/geometry/fitting/ToCurve.h"
#include "brelmark/geometry/pens/Transfer.h"

namespace bm {

// The fitter of MakeCurvesEngine: straight pieces go to the target as lineTo, fitted cubics
// as curveTo with smooth 0.
class MakeCurvesTransfer : public ToCurve {
public:
    explicit MakeCurvesTransfer(Transfer &target) : target_(target) {}

    void emitLine(const Point &p) override;
    void emitCurve(const Curve &curve) override;

private:
    Transfer &target_;
};

// Turns straight and quadratic input into cubic curves on its way to a target pen. Cubic
// input passes unchanged; contour begin and end pass through; shapes and layers do not.
class MakeCurvesEngine : public Transfer {
public:
    MakeCurvesTransfer fitter; // set its tolerance (squared distances) before streaming

    explicit MakeCurvesEngine(Transfer &target) : fitter(target), target_(target) {}

    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    // Ends a pending quadratic run at the contour start; the target is not told.
    void closeContour() override;
    void endContour(bool closedByCurve) override;

private:
    Transfer &target_;
};

} // namespace bm
