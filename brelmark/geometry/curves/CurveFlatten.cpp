#include "brelmark/geometry/curves/Curve.h"

#include "brelmark/geometry/curves/CurveDifferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bm {

namespace {

// Squared control-polygon sizes: below the first only the end is sampled, below the second two steps do.
constexpr double kFlattenTinyPolygon = 2;
constexpr double kFlattenSmallPolygon = 12;
// Qualities beyond this give the same step counts, since the steps stop at kMaxRenderSamples.
constexpr int kFlattenQualityCap = 2 * kMaxRenderSamples;

// Raw sample storage: left uninitialised, since only the first n entries are ever read.
struct FlattenSamples {
    double x[kMaxRenderSamples];
    double y[kMaxRenderSamples];
    Point at(int i) const { return {x[i], y[i]}; }
};

int flattenStepCount(double polygonSize, int quality)
{
    const int q = std::clamp(quality, 1, kFlattenQualityCap);
    const int threshold = 16 * q * q / 9;
    int n = q;
    if (polygonSize <= threshold)
        n = polygonSize < kFlattenSmallPolygon ? 2 : roundHalfAway(0.75 * std::sqrt(polygonSize));
    return std::min(n, kMaxRenderSamples);
}

// B(k/n) for k = 1..n into entry k - 1; the last one is the end point itself.
void sampleByForwardDifferences(const Curve &c, int n, FlattenSamples &samples)
{
    // B(t) = q0 + 3*d1*t + 3*second*t^2 + third*t^3.
    const CurveDifferences d = curveDifferences(c);
    const double h = 1.0 / n;
    const double h2 = h * h;
    const double h3 = h2 * h;
    Point f = c.q0;
    Point df = d.d1 * (3 * h) + d.second * (3 * h2) + d.third * h3;
    Point ddf = d.second * (6 * h2) + d.third * (6 * h3);
    const Point dddf = d.third * (6 * h3);
    for (int k = 0; k + 1 < n; ++k) {
        f += df;
        df += ddf;
        ddf += dddf;
        samples.x[k] = f.x;
        samples.y[k] = f.y;
    }
    samples.x[n - 1] = c.q3.x;
    samples.y[n - 1] = c.q3.y;
}

// Points four units in the last place apart differ by less than 1e-15 of their size (or 1e-300
// near zero); this cheap test rules out most pairs before the exact one.
bool samplesMayCoincide(double a, double b)
{
    const double gap = std::fabs(a - b);
    return !(gap > 1e-300 && gap > 1e-15 * std::max(std::fabs(a), std::fabs(b)));
}

bool samplesCoincide(const Point &p, const Point &q)
{
    return samplesMayCoincide(p.x, q.x) && samplesMayCoincide(p.y, q.y) && fuzzyEqualPoint(p, q);
}

bool isFlattenTurn(const Point &in, const Point &out) { return cross(in, out) != 0 || dot(in, out) < 0; }

// Keeps the samples where the polyline turns, and the last one; `emit` takes a point and its index.
template <typename Emit>
int emitFlattenSamples(const Point &start, const FlattenSamples &samples, int n, Emit emit)
{
    int i = 0;
    while (i < n && samplesCoincide(samples.at(i), start))
        ++i;
    int count = 0;
    Point kept = start;
    int keptIndex = 0;
    while (i < n) {
        const Point current = samples.at(i);
        int next = i + 1;
        while (next < n && samplesCoincide(samples.at(next), current))
            ++next;
        const Point along = current - kept;
        const Point fromStart = kept - start;
        if (next == n) {
            if (keptIndex != 0 && isFlattenTurn(fromStart, along))
                emit(count++, kept, keptIndex);
            emit(count++, current, i + 1);
            break;
        }
        if (isFlattenTurn(along, samples.at(next) - current)) {
            if (keptIndex != 0 && cross(fromStart, along) != 0)
                emit(count++, kept, keptIndex);
            kept = current;
            keptIndex = i + 1;
        }
        i = next;
    }
    return count;
}

template <typename Emit>
int flattenCurve(const Curve &curve, int quality, Emit emit)
{
    const double size = squaredDistance(curve.q1, curve.q0) + squaredDistance(curve.q2, curve.q1) +
                        squaredDistance(curve.q3, curve.q2);
    if (size < kFlattenTinyPolygon) {
        emit(0, curve.q3, 1);
        return fuzzyEqualPoint(curve.q3, curve.q0) ? 0 : 1;
    }
    const int n = flattenStepCount(size, quality);
    FlattenSamples samples;
    sampleByForwardDifferences(curve, n, samples);
    return emitFlattenSamples(curve.q0, samples, n, emit);
}

} // namespace

int Curve::flatten(std::array<PointU, kMaxRenderSamples> &out, const Curve &curve, int quality)
{
    return flattenCurve(curve, quality, [&out](int i, const Point &p, int index) { out[i] = PointU(p, index); });
}

int Curve::render(std::array<Point, kMaxRenderSamples> &out, int quality) const
{
    return flattenCurve(*this, quality, [&out](int i, const Point &p, int) { out[i] = p; });
}

int Curve::renderTagged(std::array<PointU, kMaxRenderSamples> &out, int quality) const
{
    return flatten(out, *this, quality);
}

double Curve::timeOfPoint(const Point &p, int quality, double *distance) const
{
    std::array<PointU, kMaxRenderSamples> samples;
    const int count = flatten(samples, *this, quality);
    if (count == 0)
        return -1;
    double best = std::numeric_limits<double>::infinity();
    double bestIndex = 0;
    const auto consider = [&best, &bestIndex](double squared, double index) {
        if (squared < best) {
            best = squared;
            bestIndex = index;
        }
    };
    Point from = q0;
    double fromIndex = 0;
    for (int i = 0; i < count; ++i) {
        const Point to = samples[i].point();
        const double toIndex = samples[i].u;
        const Point v = from - to;
        const Point w = p - to;
        const double along = dot(v, w);
        const double vv = squaredLength(v);
        if (along <= 0)
            consider(squaredLength(w), toIndex);
        else if (along < vv)
            consider(cross(v, w) * cross(v, w) / vv, toIndex - (toIndex - fromIndex) * along / vv);
        else if (i == 0)
            consider(squaredDistance(p, q0), 0); // at or before the start: the start is nearest
        from = to;
        fromIndex = toIndex;
    }
    if (distance)
        *distance = std::sqrt(best);
    return bestIndex / samples[count - 1].u;
}

} // namespace bm
