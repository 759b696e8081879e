#include "brelmark/geometry/curves/Curve.h"

#include "brelmark/geometry/curves/CurveDifferences.h"
#include "brelmark/geometry/curves/Tolerances.h"
#include "brelmark/math/Roots.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

// Parameters this close to an end count as the end for the tangent fallbacks.
constexpr double kCurveEndParameterBand = 0.001;
// Split pieces narrower than this in parameter are joined to their neighbours.
constexpr double kInflectionPieceMargin = 0.05;
// The inflection discriminant within this of zero is taken for a double root...
constexpr double kInflectionDoubleRootBand = 0.5;
// ...which counts only when the t^2 coefficient of the inflection equation exceeds this.
constexpr double kInflectionMinimumLeading = 0.5;
// Merged extremum cuts keep pieces at least this long (squared).
constexpr double kShortExtremumPieceSquared = 800;

// Parameters in [0, 1] where one component of the derivative vanishes.
int curveComponentRoots(const CurveDifferences &d, bool horizontal, double out[2])
{
    const auto pick = [horizontal](const Point &p) { return horizontal ? p.x : p.y; };
    return solveQuadraticUnit(out, pick(d.third), 2 * pick(d.second), pick(d.d1));
}

// Insertion sort for the handful of extremum parameters.
void sortExtremumCuts(double *values, int count)
{
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && values[j] < values[j - 1]; --j)
            std::swap(values[j], values[j - 1]);
    }
}

// A direction turned by -90 degrees.
Point curveCheckNormal(const Point &p) { return {p.y, -p.x}; }

} // namespace

Curve::Curve(const Point &p, const Point &r)
    : q0(p), q1(p + (r - p) / 3), q2(r - (r - p) / 3), q3(r)
{
}

Point Curve::pointAt(double t) const
{
    const double s = 1 - t;
    return q0 * (s * s * s) + q1 * (3 * t * s * s) + q2 * (3 * t * t * s) + q3 * (t * t * t);
}

Point Curve::derivative(double t) const
{
    return q0 * (-3 + 6 * t - 3 * t * t) + q1 * (3 - 12 * t + 9 * t * t) + q2 * (6 * t - 9 * t * t) +
           q3 * (3 * t * t);
}

Point Curve::secondDerivative(double t) const
{
    return q0 * (6 - 6 * t) + q1 * (18 * t - 12) + q2 * (6 - 18 * t) + q3 * (6 * t);
}

double Curve::curvature(double t) const
{
    const Point d = derivative(t);
    const double denominator = std::pow(squaredLength(d), 1.5);
    return denominator == 0 ? 0 : cross(d, secondDerivative(t)) / denominator;
}

Point Curve::directionAt(double t) const
{
    // A handle sitting on its end node gives no tangent there; look past it.
    if (t < kCurveEndParameterBand && squaredDistance(q0, q1) < kRetractedHandleTolerance)
        return (q2 - q0).direction();
    if (1 - t < kCurveEndParameterBand && squaredDistance(q2, q3) < kRetractedHandleTolerance)
        return (q3 - q1).direction();
    const double s = 1 - t;
    return (q1 * ((1 - 3 * t) * s) - q0 * (s * s) + q2 * ((2 - 3 * t) * t) + q3 * (t * t)).direction();
}

Curve Curve::segment(double t0, double t1) const
{
    // Blossoms at (t0, t0, t1) and (t0, t1, t1).
    const double s = 1 - t0;
    const double r = 1 - t1;
    const Point h1 = q0 * (s * s * r) + q1 * (s * s * t1 + 2 * t0 * s * r) +
                     q2 * (t0 * t0 * r + 2 * t0 * s * t1) + q3 * (t0 * t0 * t1);
    const Point h2 = q0 * (r * r * s) + q1 * (r * r * t0 + 2 * t1 * r * s) +
                     q2 * (t1 * t1 * s + 2 * t1 * r * t0) + q3 * (t1 * t1 * t0);
    return {pointAt(t0), h1, h2, pointAt(t1)};
}

double Curve::quickLength() const
{
    return ((q1 - q0).len() + (q2 - q1).len() + (q3 - q2).len() + (q0 - q3).len()) / 2;
}

double Curve::length(int quality) const
{
    const long long steps = std::max(quality, 1) + 1LL;
    const long long n = steps - steps % 2; // rounded up to even
    const double h = 1.0 / static_cast<double>(n);
    const CurveDifferences d = curveDifferences(*this);
    // Simpson's rule over |B'/3| sampled by forward differences; the 3 and the 1/3 cancel.
    Point v = d.d1;
    Point dv = d.second * (2 * h) + d.third * (h * h);
    const Point ddv = d.third * (2 * h * h);
    double sum = v.len();
    for (long long k = 1; k <= n; ++k) {
        v += dv;
        dv += ddv;
        const double weight = k == n ? 1 : (k % 2 ? 4 : 2);
        sum += weight * v.len();
    }
    return h * sum;
}

double Curve::maximumDeviation() const
{
    const Point chord = q3 - q0;
    const double l = chord.len();
    // Without a chord the hull bounds how far the curve strays from its start.
    if (l == 0)
        return std::max((q1 - q0).len(), (q2 - q0).len());
    const double a = cross(q1 - q0, chord);
    const double b = cross(q2 - q0, chord);
    const double m = std::max(std::fabs(a), std::fabs(b));
    if (m == 0)
        return 0;
    const double h = std::fabs(b) <= std::fabs(a) ? b / a : a / b;
    return ((h + 3.180556) * 0.072 * h + 0.449) * m / l;
}

bool Curve::isFlat(double tolerance) const
{
    const CurveDifferences d = curveDifferences(*this);
    return std::fabs(cross(d.third, d.second)) < tolerance && std::fabs(cross(d.third, d.d1)) < tolerance &&
           std::fabs(cross(d.d1, d.second)) < tolerance;
}

int Curve::extrema(bool horizontal, double out[2]) const
{
    return curveComponentRoots(curveDifferences(*this), horizontal, out);
}

bool Curve::hasExtrema(bool inX, bool inY) const
{
    const auto inside = [this](bool horizontal) {
        double roots[2];
        const int n = extrema(horizontal, roots);
        return std::any_of(roots, roots + n, [](double t) { return t > 0.01 && t < 0.99; });
    };
    return (inX && inside(true)) || (inY && inside(false));
}

int Curve::inflections(double out[2]) const
{
    const CurveDifferences d = curveDifferences(*this);
    const double p = cross(d.third, d.d1);
    const double c = cross(d.second, d.third);
    const double b = cross(d.d1, d.second);
    const double e = p * p - 4 * c * b;
    if (e > -kInflectionDoubleRootBand) {
        const int found = solveQuadraticUnit(out, c, -p, b);
        if (found == 0)
            return 0;
        if (e > kInflectionDoubleRootBand) {
            if (found == 2)
                return 2;
            return std::fabs(out[0] - 0.5) < 0.49 ? 1 : 0;
        }
        // A near double root counts only on a properly curved segment with live handles.
        const bool live = std::fabs(c) > kInflectionMinimumLeading && !fuzzyEqualPoint(q0, q1) &&
                          !fuzzyEqualPoint(q2, q3);
        return live ? 1 : 0;
    }
    // No inflection, but the curve may loop: the two parameters of its self-intersection.
    double loop[2];
    if (solveQuadraticUnit(loop, c * c, -p * c, p * p - 3 * c * b) != 2)
        return 0;
    out[0] = loop[0];
    return 1;
}

bool Curve::hasInflection() const
{
    double roots[2];
    const int n = inflections(roots);
    return std::any_of(roots, roots + n, [](double t) { return t > 0 && t < 1; });
}

void Curve::splitAtInflections(const Visitor &visitor) const
{
    double r[2];
    const int n = inflections(r);
    if (n == 2) {
        double g = 0;
        if (r[0] > kInflectionPieceMargin) {
            visitor(0, r[0], *this);
            g = r[0];
        }
        if (r[1] - g > kInflectionPieceMargin) {
            const double cut = r[1] > 1 - kInflectionPieceMargin ? 1 : r[1];
            visitor(g, cut, *this);
            g = cut;
        }
        if (g < 1)
            visitor(g, 1, *this);
        return;
    }
    if (n == 1 && r[0] > kInflectionPieceMargin && r[0] < 1 - kInflectionPieceMargin) {
        visitor(0, r[0], *this);
        visitor(r[0], 1, *this);
        return;
    }
    visitor(0, 1, *this);
}

void Curve::splitAtExtrema(const Visitor &visitor, bool inX, bool inY, bool mergeShort) const
{
    const CurveDifferences d = curveDifferences(*this);
    double cuts[5];
    int count = 0;
    if (inX)
        count += curveComponentRoots(d, true, cuts + count);
    if (inY)
        count += curveComponentRoots(d, false, cuts + count);
    if (count == 0) {
        visitor(0, 1, *this);
        return;
    }
    sortExtremumCuts(cuts, count);
    // Extrema sitting on an end node make no piece.
    while (count > 0 && squaredDistance(pointAt(cuts[count - 1]), q3) < kRetractedHandleTolerance)
        --count;
    int first = 0;
    while (first < count && squaredDistance(pointAt(cuts[first]), q0) < kRetractedHandleTolerance)
        ++first;
    cuts[count++] = 1;

    double v = 0;
    Point from = q0;
    bool visited = false;
    for (int i = first; i < count; ++i) {
        const double w = cuts[i];
        const Point at = pointAt(w);
        const bool last = i == count - 1;
        // The whole curve is still visited when its end meets its start.
        if (fuzzyEqualPoint(at, from) && (visited || !last))
            continue;
        if (!mergeShort || last) {
            visitor(v, w, *this);
            v = w;
            from = at;
            visited = true;
            continue;
        }
        if (squaredDistance(from, at) < kShortExtremumPieceSquared)
            continue;
        // Cuts that follow within the short length move the cut along.
        int c = i;
        while (c + 1 < count &&
               squaredDistance(pointAt(cuts[c]), pointAt(cuts[c + 1])) < kShortExtremumPieceSquared)
            ++c;
        visitor(v, cuts[c], *this);
        if (c == count - 1)
            return;
        v = cuts[c];
        from = pointAt(v);
        visited = true;
        i = c;
    }
}

bool Curve::check(double flatness, double length, double w0, double w1) const
{
    if (flatness != 0 && flatness < maximumDeviation())
        return false;
    if (!(length > 0))
        return true;
    if (length < quickLength())
        return false;
    if (w0 == 0 && w1 == 0)
        return true;
    const Point n0 = curveCheckNormal(directionAt(0));
    const Point n1 = curveCheckNormal(directionAt(1));
    for (const double w : {w0, w1}) {
        if (w != 0 && length < ((q0 + n0 * w) - (q1 + n1 * w)).len())
            return false;
    }
    return true;
}

bool Curve::isConvex(double *area) const
{
    const double corners[4] = {cross(q1 - q0, q2 - q1), cross(q2 - q1, q3 - q2), cross(q3 - q2, q0 - q3),
                               cross(q0 - q3, q1 - q0)};
    if (area)
        *area = corners[0] + corners[1] + corners[2] + corners[3];
    const bool positive = std::all_of(corners, corners + 4, [](double c) { return c > 0; });
    const bool nonPositive = std::all_of(corners, corners + 4, [](double c) { return c <= 0; });
    return positive || nonPositive;
}

} // namespace bm
