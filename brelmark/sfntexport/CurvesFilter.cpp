#include "brelmark/sfntexport/CurvesFilter.h"

namespace ot {

CurvesFilter::CurvesFilter(const bm::Options &options, bm::Transfer &target)
    : target_(target), fitter_(target), options_(options)
{
    fitter_.tolerance = kFittingTolerance;
}

bool CurvesFilter::beginContour(int open, int)
{
    return open == 0 || options_.writerOptions.OpenContours != 0;
}

void CurvesFilter::moveTo(const bm::Point &p, int smooth)
{
    target_.moveTo(p, smooth);
    fitter_.begin(p);
}

void CurvesFilter::lineTo(const bm::Point &p, int) { fitter_.addPoint(p, true, true); }

void CurvesFilter::offCurve(const bm::Point &p, int) { fitter_.addPoint(p, false, true); }

void CurvesFilter::curveTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p, int smooth)
{
    target_.curveTo(c1, c2, p, smooth);
    fitter_.restart(p);
}

void CurvesFilter::endContour(bool)
{
    fitter_.close();
    target_.endContour(false);
}

} // namespace ot
