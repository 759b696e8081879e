#include "brelmark/geometry/fitting/CurveMerging.h"

#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/geometry/curves/Line.h"
#include "brelmark/geometry/kernel/Kernel.h"
#include "brelmark/math/Roots.h"

#include <cmath>

namespace bm {

namespace {

constexpr double kMergeShortPiece = 5;    // a piece this short next to a long one is negligible
constexpr double kMergeLongPiece = 40;
constexpr double kMergeLengthRatio = 20;  // or one this many times shorter than the other
constexpr double kTryMergeTinyPiece = 2;  // a piece this short is absorbed without a fit
constexpr double kTryMergeMaxKink = 3;    // degrees at the joint
constexpr int kTryMergeFitRounds = 12;
constexpr double kTryMergeInnerStart = 0.05; // extremes strictly inside this range spoil a merge
constexpr double kTryMergeInnerEnd = 0.95;
constexpr double kTryMergeBand = 0.5;     // discriminants within this band count as zero
constexpr double kTryMergeEndInflection = 0.49;

// Takes the kernel error on entry and exit so that a merge neither sees nor leaves one.
struct MergeKernelScope {
    MergeKernelScope() { pathTakeError(); }
    ~MergeKernelScope() { pathTakeError(); }
};

bm_point mergeKernelPoint(const Point &p) { return {p.x, p.y}; }
Point mergePoint(bm_point p) { return {p.x, p.y}; }

void fillMergePath(bm_path *path, const Curve &p, const Curve &q)
{
    bm_path_moveTo(path, mergeKernelPoint(p.q0));
    bm_path_curveTo(path, mergeKernelPoint(p.q1), mergeKernelPoint(p.q2), mergeKernelPoint(p.q3));
    bm_path_curveTo(path, mergeKernelPoint(q.q1), mergeKernelPoint(q.q2), mergeKernelPoint(q.q3));
}

// The last segment a path walk reports; a line counts with its handles on its ends.
struct MergeLastSegment {
    Point previous;
    Curve curve;
};

void mergeWalkMove(void *context, bm_point p) { static_cast<MergeLastSegment *>(context)->previous = mergePoint(p); }

void mergeWalkLine(void *context, bm_point p)
{
    auto &last = *static_cast<MergeLastSegment *>(context);
    last.curve = Curve(last.previous, last.previous, mergePoint(p), mergePoint(p));
    last.previous = mergePoint(p);
}

void mergeWalkCurve(void *context, bm_point c1, bm_point c2, bm_point p)
{
    auto &last = *static_cast<MergeLastSegment *>(context);
    last.curve = Curve(last.previous, mergePoint(c1), mergePoint(c2), mergePoint(p));
    last.previous = mergePoint(p);
}

double jointAngleDegrees(const Curve &p, const Curve &q)
{
    const double degrees = Line(p.q2, p.q3).angleTo(Line(q.q0, q.q1)) * kDegreesPerRadian;
    return degrees > 180 ? degrees - 360 : degrees;
}

bool hasInnerExtreme(const Curve &c)
{
    for (const bool horizontal : {true, false}) {
        double roots[2];
        const int n = c.extrema(horizontal, roots);
        for (int i = 0; i < n; ++i)
            if (roots[i] > kTryMergeInnerStart && roots[i] < kTryMergeInnerEnd)
                return true;
    }
    return false;
}

// Whether the cubic is free of an inflection away from its ends.
bool inflectionAcceptable(const Curve &c)
{
    const Point d1 = c.q1 - c.q0;
    const Point s = (c.q2 - c.q1) - d1;
    const Point t = (c.q3 - c.q2) - 2 * (c.q2 - c.q1) + d1;
    const double a = s.x * t.y - t.x * s.y;
    const double b = t.x * d1.y - t.y * d1.x;
    const double cc = s.y * d1.x - s.x * d1.y;
    const double d = b * b - 4 * a * cc;
    double roots[2];
    if (d <= -kTryMergeBand)
        return solveQuadraticUnit(roots, a * a, -a * b, b * b - 3 * a * cc) != 2;
    const int k = solveQuadraticUnit(roots, a, -b, cc);
    if (d > kTryMergeBand) {
        if (k == 1)
            return std::fabs(roots[0] - 0.5) >= kTryMergeEndInflection;
        return k == 0;
    }
    if (std::fabs(a) <= kTryMergeBand || k == 0)
        return true;
    return fuzzyEqualPoint(c.q0, c.q1) || fuzzyEqualPoint(c.q2, c.q3);
}

} // namespace

Curve mergeCurves(const Curve &first, const Curve &second)
{
    MergeKernelScope scope;
    PathPtr path(bm_path_new());
    if (!path)
        return Curve(first.q0, first.q2, second.q2, second.q3);
    fillMergePath(path.get(), first, second);
    bm_path_fitPairs(path.get());
    MergeLastSegment last{first.q0, Curve(first.q0, first.q2, second.q2, second.q3)};
    bm_emitCallbacks walk{&last, mergeWalkMove, mergeWalkLine, mergeWalkCurve, nullptr, nullptr};
    bm_path_forEach(path.get(), walk);
    return Curve(first.q0, last.curve.q1, last.curve.q2, last.curve.q3);
}

bool Curve::merge(const Curve &next)
{
    const double a = quickLength();
    const double b = next.quickLength();
    if ((a < kMergeShortPiece && b > kMergeLongPiece) || a == 0 || (a > 0 && b / a > kMergeLengthRatio)) {
        q1 = next.q1 - (q3 - q0);
        q2 = next.q2;
        q3 = next.q3;
    } else if ((b < kMergeShortPiece && a > kMergeLongPiece) || b == 0 || (b > 0 && a / b > kMergeLengthRatio)) {
        q2 = q2 + (next.q3 - next.q0);
        q3 = next.q3;
    } else {
        *this = mergeCurves(*this, next);
    }
    return true;
}

bool Curve::tryMerge(const Curve &next, double tolerance, Curve &out) const
{
    if (quickLength() < kTryMergeTinyPiece) {
        out = Curve(q0, next.q1, next.q2, next.q3);
        return true;
    }
    if (next.quickLength() < kTryMergeTinyPiece) {
        out = Curve(q0, q1, q2, next.q3);
        return true;
    }
    MergeKernelScope scope;
    PathPtr path(bm_path_new());
    if (!path || std::fabs(jointAngleDegrees(*this, next)) > kTryMergeMaxKink)
        return false;
    fillMergePath(path.get(), *this, next);
    const bm_contour *contour = path->contours;
    bm_segment fitted;
    if (!contour || !bm_curves_fit(contour->first, contour->nodeCount, tolerance, kTryMergeFitRounds, &fitted))
        return false;
    out = Curve(mergePoint(fitted.p0), mergePoint(fitted.c1), mergePoint(fitted.c2), mergePoint(fitted.p3));
    return !hasInnerExtreme(out) && inflectionAcceptable(out);
}

} // namespace bm
