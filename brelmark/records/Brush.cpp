#include "brelmark/records/Brush.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

constexpr double kGradientStopSeparation = 0.001;

// The six numbers that brush arithmetic combines: size x, size y, r, g, b, a.
template <typename Op>
void combineBrushValues(Brush &target, const Brush &source, Op op)
{
    target.kind = std::max(target.kind, source.kind);
    target.size.x = op(target.size.x, source.size.x);
    target.size.y = op(target.size.y, source.size.y);
    target.solid.r = op(target.solid.r, source.solid.r);
    target.solid.g = op(target.solid.g, source.solid.g);
    target.solid.b = op(target.solid.b, source.solid.b);
    target.solid.a = op(target.solid.a, source.solid.a);
}

void scaleBrushValues(Brush &brush, double f)
{
    brush.size *= f;
    brush.solid = Color(brush.solid.r * f, brush.solid.g * f, brush.solid.b * f, brush.solid.a * f);
}

// Kind, size and colour of the brush, with a fresh gradient and no name.
Brush brushValuesOnly(const Brush &brush)
{
    Brush result(brush.kind, brush.solid);
    result.size = brush.size;
    return result;
}

bool nearGradientStopPosition(double value, double target)
{
    return std::fabs(value - target) <= kCoincidentTolerance;
}

void sortGradientStops(std::vector<GradientStop> &stops)
{
    std::stable_sort(stops.begin(), stops.end(), [](const GradientStop &a, const GradientStop &b) {
        return a.position < b.position;
    });
}

} // namespace

void Gradient::separateStops(std::vector<GradientStop> &stops)
{
    sortGradientStops(stops);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        double &r = stops[i - 1].position;
        double &s = stops[i].position;
        if (!nearGradientStopPosition(s, r))
            continue;
        if (nearGradientStopPosition(r, 0)) {
            r = 0;
            s = kGradientStopSeparation;
        } else if (nearGradientStopPosition(s, 1)) {
            s = 1;
            r = 1 - kGradientStopSeparation;
        } else {
            r = (r + s - kGradientStopSeparation) / 2;
            s = r + kGradientStopSeparation;
        }
    }
}

void Gradient::mergeStops()
{
    sortGradientStops(stops);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        double &r = stops[i - 1].position;
        double &s = stops[i].position;
        if (!nearGradientStopPosition(std::fabs(s - r), kGradientStopSeparation))
            continue;
        double merged = (r + s) / 2;
        if (nearGradientStopPosition(r, 0))
            merged = 0;
        else if (nearGradientStopPosition(s, 1))
            merged = 1;
        r = s = merged;
    }
}

Brush Brush::operator+(const Brush &other) const
{
    Brush result = brushValuesOnly(*this);
    return result += other;
}

Brush Brush::operator-(const Brush &other) const
{
    Brush result = brushValuesOnly(*this);
    return result -= other;
}

Brush &Brush::operator+=(const Brush &other)
{
    combineBrushValues(*this, other, [](double a, double b) { return a + b; });
    return *this;
}

Brush &Brush::operator-=(const Brush &other)
{
    combineBrushValues(*this, other, [](double a, double b) { return a - b; });
    return *this;
}

Brush Brush::operator*(double f) const
{
    if (f == 1)
        return *this;
    Brush result = brushValuesOnly(*this);
    scaleBrushValues(result, f);
    return result;
}

Brush &Brush::operator*=(double f)
{
    if (f != 1)
        scaleBrushValues(*this, f);
    return *this;
}

} // namespace bm
