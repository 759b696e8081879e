#include "brelmark/geometry/pens/MakeCurvesPen.h"

namespace bm {

void MakeCurvesTransfer::emitLine(const Point &p) { target_.lineTo(p, 0); }

void MakeCurvesTransfer::emitCurve(const Curve &curve) { target_.curveTo(curve.q1, curve.q2, curve.q3, 0); }

bool MakeCurvesEngine::beginContour(int open, int nodeCount) { return target_.beginContour(open, nodeCount); }

void MakeCurvesEngine::moveTo(const Point &p, int smooth)
{
    target_.moveTo(p, smooth);
    fitter.begin(p);
}

void MakeCurvesEngine::lineTo(const Point &p, int) { fitter.addPoint(p, true, true); }

void MakeCurvesEngine::offCurve(const Point &p, int) { fitter.addPoint(p, false, true); }

void MakeCurvesEngine::curveTo(const Point &c1, const Point &c2, const Point &p, int smooth)
{
    target_.curveTo(c1, c2, p, smooth);
    fitter.restart(p);
}

void MakeCurvesEngine::closeContour() { fitter.close(); }

void MakeCurvesEngine::endContour(bool closedByCurve) { target_.endContour(closedByCurve); }

} // namespace bm
