#include "brelmark/records/PointsMath.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

// A copy of a whose first min(n, m) elements are combined in place with b's.
template <typename T, typename Op>
std::vector<T> pointsMathCombine(const std::vector<T> &a, const std::vector<T> &b, Op op)
{
    std::vector<T> result = a;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        op(result[i], b[i]);
    return result;
}

} // namespace

PointsMath PointsMath::operator+(const PointsMath &other) const
{
    return {pointsMathCombine(points, other.points, [](Point &p, const Point &q) { p += q; })};
}

PointsMath PointsMath::operator-(const PointsMath &other) const
{
    return {pointsMathCombine(points, other.points, [](Point &p, const Point &q) { p -= q; })};
}

PointsMath PointsMath::operator*(double f) const { return scaled(f, f); }

PointsMath PointsMath::scaled(double sx, double sy) const
{
    PointsMath result = *this;
    if (sx == 1 && sy == 1)
        return result;
    for (Point &p : result.points)
        p = p.scaled(sx, sy);
    return result;
}

BrushesMath BrushesMath::operator+(const BrushesMath &other) const
{
    return {pointsMathCombine(brushes, other.brushes, [](Brush &p, const Brush &q) { p += q; })};
}

BrushesMath BrushesMath::operator-(const BrushesMath &other) const
{
    return {pointsMathCombine(brushes, other.brushes, [](Brush &p, const Brush &q) { p -= q; })};
}

BrushesMath BrushesMath::operator*(double f) const
{
    BrushesMath result = *this;
    for (Brush &brush : result.brushes)
        brush *= f; // a factor of exactly 1 leaves the brush as it is
    return result;
}

bool pointsFuzzyEqual(const std::vector<Point> &a, const std::vector<Point> &b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool close = std::fabs(a[i].x - b[i].x) <= kCoincidentTolerance
                           && std::fabs(a[i].y - b[i].y) <= kCoincidentTolerance;
        if (!close) // NaN never agrees
            return false;
    }
    return true;
}

} // namespace bm
