#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/builder/Builder.h"
#include "brelmark/geometry/fitting/ConvertoToCurvesFilter.h"

#include <string>

namespace bm {

void Contour::toCurves(double tolerance, bool shortSplines)
{
    // Without quadratic runs there is nothing to convert; the contour stays as it is.
    if (!containsOffPoint())
        return;
    Builder builder;
    builder.beginShape(std::string(), 0, false);
    ConvertoToCurvesFilter filter(builder, tolerance);
    filter.fitter.forceCurves = shortSplines;
    transferTo(filter);
    if (builder.currentShape->contours.empty())
        return;
    // The stream carries only geometry: the name and the opaque attribute stay this contour's.
    Contour &built = builder.currentShape->contours.front();
    open = built.open;
    nodes.swap(built.nodes);
    autoSmooth();
}

} // namespace bm
