#include "brelmark/font/StyleMetrics.h"

#include "brelmark/geometry/pens/Transfer.h"

#include <utility>

namespace bm {

void Metrics::setDefaults(double unitsPerEm)
{
    upm = unitsPerEm;
    ascender = 0.75 * unitsPerEm;
    descender = -0.25 * unitsPerEm;
    lineGap = 0.1 * unitsPerEm;
    safeTop = 0.75 * unitsPerEm;
    safeBottom = 0.25 * unitsPerEm;
    capsHeight = 0.7 * unitsPerEm;
    xHeight = 0.5 * unitsPerEm;
    italicAngle = 0;
    caretOffset = 0;
    underlinePosition = -0.1 * unitsPerEm;
    underlineThickness = 0.05 * unitsPerEm;
    curveTension = 0.6;
    measurementLine = 0.25 * unitsPerEm;
}

void Metrics::scaleToUpm(double newUpm)
{
    // A factor from a units per em that is not positive would fill the metrics with inf or NaN.
    if (newUpm == upm || !(newUpm > 0) || !(upm > 0))
        return;
    const double factor = newUpm / upm;
    upm = newUpm;
    for (double *value : {&ascender, &descender, &lineGap, &safeTop, &safeBottom, &capsHeight, &xHeight,
                          &caretOffset, &underlinePosition, &underlineThickness, &measurementLine})
        *value *= factor;
    matrix.multiply(Matrix::scaling(factor, factor));
    for (auto &entry : dict)
        entry.second *= factor;
}

bool Metrics::dictValue(const std::string &key, double &value) const
{
    const auto found = dict.find(key);
    if (found == dict.end())
        return false;
    value = found->second;
    return true;
}

void Metrics::transferTo(Transfer &pen) const
{
    const std::pair<int, double> fixed[] = {
        {0, upm},    {1, ascender}, {2, descender}, {3, lineGap},     {4, safeTop},
        {5, safeBottom}, {7, capsHeight}, {6, xHeight}, {10, width}, {9, weight},
        {8, italicAngle}, {11, underlinePosition}, {12, underlineThickness}};
    for (const auto &entry : fixed)
        pen.styleMetricAt(entry.first, entry.second);
    for (const auto &entry : dict)
        pen.styleMetric(entry.first, entry.second);
    pen.matrix(matrix);
}

} // namespace bm
