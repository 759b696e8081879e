#include "brelmark/geometry/fitting/ContourSplines.h"

namespace bm {

void ContourSplines::moveTo(const Point &p, int)
{
    splines.start(p);
    last = p;
}

void ContourSplines::lineTo(const Point &p, int)
{
    splines.lineTo(p);
    last = p;
}

void ContourSplines::curveTo(const Point &c1, const Point &c2, const Point &p, int)
{
    splines.convertCurve(Curve(last, c1, c2, p));
    last = p;
}

void ContourSplines::closeContour() {}

void ContourSplines::endContour(bool closedByCurve)
{
    splines.finish();
    next.endContour(closedByCurve);
}

} // namespace bm
