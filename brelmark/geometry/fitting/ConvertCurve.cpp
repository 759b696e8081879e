#include "brelmark/geometry/fitting/ConvertCurve.h"

namespace bm {

ConvertCurve::ConvertCurve() { forceCurves = true; }

void ConvertCurve::emitLine(const Point &) {}

void ConvertCurve::emitCurve(const Curve &c) { takeCurve(c); }

void ConvertCurve::takeCurve(const Curve &c)
{
    curve = c;
    fitted = true;
}

} // namespace bm
