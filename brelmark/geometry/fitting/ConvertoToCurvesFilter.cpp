#include "brelmark/geometry/fitting/ConvertoToCurvesFilter.h"

namespace bm {

ConvertoToCurvesFilter::ConvertoToCurvesFilter(Transfer &target, double tolerance)
    : ProcessFilter(target), fitter(target)
{
    fitter.tolerance = tolerance;
}

void ConvertoToCurvesFilter::moveTo(const Point &p, int smoothFlag)
{
    ProcessFilter::moveTo(p, smoothFlag);
    fitter.begin(p);
}

void ConvertoToCurvesFilter::lineTo(const Point &p, int)
{
    last = p;
    fitter.addPoint(p, true, true);
}

void ConvertoToCurvesFilter::offCurve(const Point &p, int) { fitter.addPoint(p, false, true); }

void ConvertoToCurvesFilter::curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag)
{
    next.curveTo(c1, c2, p, smoothFlag);
    last = p;
    // The cubic's end starts the next run; nothing of it is emitted again.
    fitter.addPoint(p, true, false);
}

void ConvertoToCurvesFilter::closeContour()
{
    closedByFitter_ = fitter.count > 1;
    fitter.close();
    next.closeContour();
}

void ConvertoToCurvesFilter::endContour(bool closedByCurve)
{
    if (fitter.count > 1) {
        for (int i = 1; i < fitter.count; ++i)
            next.offCurve(fitter.points[std::size_t(i)], 0);
        fitter.restart(fitter.points[0]);
    }
    next.endContour(closedByCurve || closedByFitter_);
    closedByFitter_ = false;
}

} // namespace bm
