#include "brelmark/geometry/fitting/ToSpline.h"

#include "brelmark/geometry/curves/CurveDifferences.h"
#include "brelmark/geometry/curves/Tolerances.h"
#include "brelmark/geometry/pens/Transfer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bm {

namespace {

constexpr double kSplineParallelHandles = 0.01; // |cross| of the handles at or below: no crossing
constexpr double kSplineTwoPointReach = 0.7546; // share of each handle for the two-point form
constexpr double kSplineRetractedReach = 0.88;  // share for the point beside a retracted handle
constexpr double kSplineTinyExtent = 1.0;       // a retracted curve this small becomes one piece
constexpr int kSplineLongestRun = 10;           // a run of this many points is taken untested
// Halving at retracted handles stops here; rounding can keep a half from shrinking.
constexpr int kSplineMaxHalvings = 24;

bool splineWithin(const Point &a, const Point &b, double reach)
{
    return std::fabs(a.x - b.x) <= reach && std::fabs(a.y - b.y) <= reach;
}

bool splineRetracted(const Point &a, const Point &b) { return splineWithin(a, b, kRetractedHandleTolerance); }

bool splineCollapsed(const Curve &c)
{
    return splineRetracted(c.q0, c.q1) && splineRetracted(c.q1, c.q2) && splineRetracted(c.q2, c.q3);
}

// p^2 - 4c'b' of the inflection equation: near zero, the run counts are tried one by one.
double splineInflectionDiscriminant(const Curve &c)
{
    const CurveDifferences d = curveDifferences(c);
    const double p = cross(d.third, d.d1);
    const double cc = cross(d.second, d.third);
    const double b = cross(d.d1, d.second);
    return p * p - 4 * cc * b;
}

template <typename Pred>
bool splineAll(const std::vector<Curve> &curves, Pred pred)
{
    return std::all_of(curves.begin(), curves.end(), pred);
}

template <typename Make>
std::vector<Point> splineRow(const std::vector<Curve> &curves, Make make)
{
    std::vector<Point> row;
    row.reserve(curves.size());
    for (const Curve &c : curves)
        row.push_back(make(c));
    return row;
}

std::vector<Point> splineEnds(const std::vector<Curve> &curves)
{
    return splineRow(curves, [](const Curve &c) { return c.q3; });
}

// Each curve cut at its middle.
void splitSplineHalves(const std::vector<Curve> &curves, std::vector<Curve> &firsts, std::vector<Curve> &seconds)
{
    for (const Curve &c : curves) {
        firsts.push_back(c.segment(0, 0.5));
        seconds.push_back(c.segment(0.5, 1));
    }
}

} // namespace

ToSpline::ToSpline(int mode_) : mode(mode_) {}

Point ToSpline::rounded(const Point &p) const { return bm_roundPoint(p, roundCoordinates); }

void ToSpline::start(const Point &p)
{
    current = rounded(p);
    emitPoint(current, true);
}

void ToSpline::lineTo(const Point &p)
{
    const Point q = rounded(p);
    if (fuzzyEqualPoint(q, current))
        return;
    current = q;
    emitPoint(q, true);
}

void ToSpline::finish() {}

void ToSpline::convertCurve(const Curve &curve)
{
    const Curve c(rounded(curve.q0), rounded(curve.q1), rounded(curve.q2), rounded(curve.q3));
    if (fuzzyEqualPoint(c.q0, c.q1) && fuzzyEqualPoint(c.q2, c.q3)) {
        emitRow({c.q3}, true, true);
        return;
    }
    if (c.isFlat(kFlatnessTolerance)) {
        lineTo(c.q3);
        return;
    }
    convertFromHandles({c}, true);
}

void ToSpline::convertCurves(const std::vector<Curve> &curves)
{
    if (curves.empty())
        return;
    Curves cs;
    cs.reserve(curves.size());
    for (const Curve &c : curves)
        cs.emplace_back(rounded(c.q0), rounded(c.q1), rounded(c.q2), rounded(c.q3));
    const bool allRetracted =
        splineAll(cs, [](const Curve &c) { return splineRetracted(c.q0, c.q1) && splineRetracted(c.q2, c.q3); });
    if (allRetracted || splineAll(cs, [](const Curve &c) { return c.isFlat(kFlatnessTolerance); })) {
        emitRow(splineEnds(cs), true, false);
        return;
    }
    convertFromHandles(cs, false);
}

bool ToSpline::fits(const Curve &curve, double t0, double t1, const Point &s, const Point &q, const Point &e) const
{
    const Curve c = curve.segment(t0, t1);
    if (squaredDistance(c.q0, s) > tolerance || squaredDistance(c.q3, e) > tolerance)
        return false;
    // The quadratic raised to a cubic has handles (s + 2q)/3 and (e + 2q)/3.
    const Point e1 = (c.q1 - (s + 2 * q) / 3) * 0.75 + (c.q0 - s) * 0.25;
    const Point e2 = (c.q2 - (e + 2 * q) / 3) * 0.75 + (c.q3 - e) * 0.25;
    return squaredLength(e1) < tolerance && squaredLength(e2) < tolerance;
}

void ToSpline::convertFromHandles(const Curves &curves, bool single)
{
    if (depth_ < kSplineMaxHalvings) {
        if (splineAll(curves, [](const Curve &c) { return splineRetracted(c.q0, c.q1); })) {
            convertRetractedStart(curves, single);
            return;
        }
        if (splineAll(curves, [](const Curve &c) { return splineRetracted(c.q2, c.q3); })) {
            convertRetractedEnd(curves, single);
            return;
        }
    }
    if (!tryOne(curves, single) && !tryTwo(curves, single))
        convertRuns(curves, single);
    emitRow(splineEnds(curves), true, single);
}

// Curves that hardly leave their end points: one point at the second handle.
bool ToSpline::emitIfTiny(const Curves &curves, bool single, const std::function<bool(const Curve &)> &tiny)
{
    if (!splineAll(curves, tiny))
        return false;
    emitRow(splineRow(curves, [](const Curve &c) { return c.q2; }), false, single);
    emitRow(splineEnds(curves), true, single);
    return true;
}

// A half whose own tangents are known is converted one level deeper.
void ToSpline::convertHalf(const Curves &halves, bool single)
{
    ++depth_;
    if (single)
        convertCurve(halves.front());
    else
        convertCurves(halves);
    --depth_;
}

// The half next to a missing tangent gets one point close to its other handle.
void ToSpline::emitRetractedHalf(const Curves &halves, bool single, const std::function<Point(const Curve &)> &near)
{
    if (splineAll(halves, splineCollapsed))
        return;
    if (!splineAll(halves, [](const Curve &h) { return h.isFlat(kFlatnessTolerance); }))
        emitRow(splineRow(halves, near), false, single);
    emitRow(splineEnds(halves), true, single);
}

// Without a start tangent the curve is halved: the first half gets one point close to its
// end handle, the second half is converted on its own.
void ToSpline::convertRetractedStart(const Curves &curves, bool single)
{
    if (emitIfTiny(curves, single, [](const Curve &c) {
            return splineWithin(c.q0, c.q2, kSplineTinyExtent) && splineWithin(c.q2, c.q3, kSplineTinyExtent);
        }))
        return;
    Curves firsts;
    Curves seconds;
    splitSplineHalves(curves, firsts, seconds);
    emitRetractedHalf(firsts, single, [](const Curve &h) { return h.q3 + (h.q2 - h.q3) * kSplineRetractedReach; });
    convertHalf(seconds, single);
}

// Without an end tangent: the first half is converted on its own, the second half gets one
// point close to its start handle.
void ToSpline::convertRetractedEnd(const Curves &curves, bool single)
{
    if (emitIfTiny(curves, single, [](const Curve &c) {
            return splineWithin(c.q0, c.q1, kSplineTinyExtent) && splineWithin(c.q1, c.q2, kSplineTinyExtent);
        }))
        return;
    Curves firsts;
    Curves seconds;
    splitSplineHalves(curves, firsts, seconds);
    convertHalf(firsts, single);
    emitRetractedHalf(seconds, single, [](const Curve &k) { return k.q0 + (k.q1 - k.q0) * kSplineRetractedReach; });
}

// One off-curve point where the two handle lines cross.
bool ToSpline::tryOne(const Curves &curves, bool single)
{
    Row crossings;
    for (const Curve &c : curves) {
        const Point d1 = c.q1 - c.q0;
        const Point d2 = c.q2 - c.q1;
        const Point d3 = c.q3 - c.q2;
        const double handles = cross(d1, d3);
        if (std::fabs(handles) <= kSplineParallelHandles)
            return false;
        crossings.push_back(rounded(c.q3 - d3 * (cross(d1, d2) / handles + 1)));
    }
    bool accepted = mode == 1;
    if (mode == 0) {
        accepted = true;
        for (std::size_t i = 0; i < curves.size() && accepted; ++i)
            accepted = fits(curves[i], 0, 1, curves[i].q0, crossings[i], curves[i].q3);
    }
    if (accepted)
        emitRow(crossings, false, single);
    return accepted;
}

// Two off-curve points along the handles; their midpoint is the implied on-curve point.
bool ToSpline::tryTwo(const Curves &curves, bool single)
{
    if (mode != 0 && mode != 2)
        return false;
    Row first;
    Row second;
    for (const Curve &c : curves) {
        first.push_back(c.q0 + rounded((c.q1 - c.q0) * kSplineTwoPointReach));
        second.push_back(c.q3 + rounded((c.q2 - c.q3) * kSplineTwoPointReach));
    }
    bool accepted = true;
    for (std::size_t i = 0; i < curves.size() && accepted && mode == 0; ++i) {
        const Curve &c = curves[i];
        const Point middle = (first[i] + second[i]) / 2;
        accepted = fits(c, 0, 0.5, c.q0, first[i], middle) && fits(c, 0.5, 1, middle, second[i], c.q3);
    }
    if (accepted) {
        emitRow(first, false, single);
        emitRow(second, false, single);
    }
    return accepted;
}

void ToSpline::convertRuns(const Curves &curves, bool single)
{
    int n = mode == 3 ? 3 : 2;
    const bool nearDoubleRoot = splineAll(
        curves, [](const Curve &c) { return std::fabs(splineInflectionDiscriminant(c)) < kFlatnessTolerance; });
    const int step = nearDoubleRoot ? 1 : 2;
    for (; n < kSplineLongestRun; n += step)
        if (trySplit(curves, n, single))
            return;
    trySplit(curves, kSplineLongestRun, single);
}

bool ToSpline::trySplit(const Curves &curves, int n, bool single)
{
    std::vector<Row> runs;
    for (const Curve &c : curves) {
        runs.push_back(splitRun(c, n));
        if (mode == 0 && n < kSplineLongestRun && !splitRunFits(c, runs.back()))
            return false;
    }
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % 2 == 0 && !longSplines)
            emitRow(splineRow(curves, [&](const Curve &c) { return rounded(c.pointAt(double(i) / n)); }), true,
                    single);
        Row row;
        for (const Row &run : runs)
            row.push_back(run[std::size_t(i)]);
        emitRow(row, false, single);
    }
    return true;
}

// The n off-curve points of an evenly spaced run: the first along the start tangent, each
// further one the reflection of the previous one through the curve point at the next
// division, so that the implied on-curve points lie on the curve. For odd n the last one is
// turned onto the end tangent.
ToSpline::Row ToSpline::splitRun(const Curve &c, int n) const
{
    const double nd = n;
    Point v = c.q1 - c.q0;
    double k = 1.5 / nd;
    if (fuzzyEqualPoint(c.q0, c.q1)) {
        v = c.q2 - c.q0;
        k = 1 / (nd * nd * nd);
    } else if (fuzzyEqualPoint(c.q2, c.q3)) {
        k = (3 * nd * nd - 1) / (2 * nd * nd * nd);
    }
    Row run{rounded(c.q0 + v * k)};
    for (int i = 1; i < n; ++i)
        run.push_back(rounded(c.pointAt(i / nd) * 2 - run.back()));
    if (n % 2 == 1) {
        const bool shortEnd = squaredDistance(c.q3, c.q2) < kFlatnessTolerance;
        const Point u = (c.q3 - (shortEnd ? c.q1 : c.q2)).direction();
        run.back() = rounded(c.q3 - u * (run.back() - c.q3).len());
    }
    return run;
}

// Tests every piece of the run as it will be drawn: from implied point to implied point.
bool ToSpline::splitRunFits(const Curve &c, const Row &run) const
{
    const std::size_t n = run.size();
    Point from = c.q0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point to = i + 1 < n ? (run[i] + run[i + 1]) / 2 : c.q3;
        if (!fits(c, double(i) / double(n), double(i + 1) / double(n), from, run[i], to))
            return false;
        from = to;
    }
    return true;
}

void ToSpline::emitRow(const Row &row, bool onCurve, bool single)
{
    if (single)
        emitPoint(row.front(), onCurve);
    else
        emitPoints(row, onCurve);
    if (onCurve)
        current = row.front();
}

void MakeSplinesTransfer::emitPoint(const Point &p, bool onCurve)
{
    if (onCurve)
        target_.lineTo(p, 0);
    else
        target_.offCurve(p, 0);
}

void MakeSplinesTransfer::emitPoints(const std::vector<Point> &points, bool onCurve)
{
    if (!points.empty())
        emitPoint(points.front(), onCurve);
}

} // namespace bm

bm::Point bm_roundPoint(const bm::Point &p, bool round)
{
    if (!round)
        return p;
    return {double(bm::roundHalfAway(p.x)), double(bm::roundHalfAway(p.y))};
}
