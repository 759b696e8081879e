#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/fitting/ToCurve.h"

namespace bm {

// A fitter that keeps the last cubic it produces instead of passing it on; straight runs come
// out as straight cubics too, so every finished run leaves a curve behind.
class ConvertCurve : public ToCurve {
public:
    Curve curve;
    bool fitted = false;

    ConvertCurve();

    void emitLine(const Point &p) override;
    void emitCurve(const Curve &c) override;
    void takeCurve(const Curve &c);
};

} // namespace bm
