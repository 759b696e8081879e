#include "brelmark/math/Roots.h"

#include "brelmark/geometry/curves/Point.h"

#include <cmath>

namespace bm {

namespace {

// Distance from a whole number, and coefficients or discriminants, below which noise is assumed.
constexpr double kRootsNoiseEpsilon = 1e-12;

// True when x is a whole number up to noise; r receives that number.
bool tolerantWholeNumber(double x, double &r)
{
    r = std::round(x); // halves away from zero
    return std::fabs(r - x) <= kRootsNoiseEpsilon;
}

} // namespace

std::int32_t floorTolerant(double x)
{
    double r;
    return static_cast<std::int32_t>(tolerantWholeNumber(x, r) ? r : std::floor(x));
}

std::int32_t ceilTolerant(double x)
{
    double r;
    return static_cast<std::int32_t>(tolerantWholeNumber(x, r) ? r : std::ceil(x));
}

int solveQuadratic(double roots[2], double a, double b, double c)
{
    roots[0] = roots[1] = 0;
    if (std::fabs(a) <= kRootsNoiseEpsilon) {
        if (std::fabs(b) <= kRootsNoiseEpsilon)
            return 0;
        roots[0] = -c / b;
        return 1;
    }
    const double p = b / (-2 * a);
    const double d = p * p - c / a;
    if (d > 0) {
        const double s = std::sqrt(d);
        roots[0] = p - s;
        roots[1] = p + s;
        return 2;
    }
    if (std::fabs(d) <= kRootsNoiseEpsilon) {
        roots[0] = p;
        return 1;
    }
    return 0;
}

int solveQuadraticUnit(double roots[2], double a, double b, double c)
{
    const int found = solveQuadratic(roots, a, b, c);
    int kept = 0;
    for (int i = 0; i < found; ++i) {
        if (roots[i] >= 0 && roots[i] <= 1)
            roots[kept++] = roots[i];
    }
    return kept;
}

double polygonArea(int n, const Point *points)
{
    if (n < 3)
        return 0;
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double next = i < n ? points[i + 1].y : points[1].y;
        sum += points[i].x * (next - points[i - 1].y);
    }
    return sum / 2;
}

} // namespace bm
