#include "model/segments/ContourSegment.h"

#include "model/contours/CurveEx.h"
#include "model/geometry/PlanarConstructions.h"
#include "model/segments/LineCrossings.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

struct ContourSegment::CrossingLists {
    QList<QPointF> *points = nullptr;
    QList<double> *params = nullptr;
    QList<double> *otherParams = nullptr;
    // Chords one call may still test: nearly coincident pieces would otherwise make the
    // ten-way refinement explode.
    int chordBudget = 0;

    void record(const QPointF &point, double param, double otherParam)
    {
        if (points)
            points->append(point);
        if (params)
            params->append(param);
        if (otherParams)
            otherParams->append(otherParam);
    }
};

namespace segment_intersect_detail {

constexpr int kChordBudget = 20000;
constexpr int kSearchDepth = 10;
constexpr int kChordsPerLevel = 10;
constexpr double kSearchTolerance = 0.001;
constexpr double kMergedSplitGap = 0.01;

// The segment's points as a cubic with the same parametrisation (degree elevation).
void asCubic(const QPointF *p, int count, QPointF *cubic)
{
    if (count == 4) {
        std::copy(p, p + 4, cubic);
    } else if (count == 3) {
        cubic[0] = p[0];
        cubic[1] = p[0] + (p[1] - p[0]) * (2.0 / 3);
        cubic[2] = p[2] + (p[1] - p[2]) * (2.0 / 3);
        cubic[3] = p[2];
    } else {
        cubic[0] = p[0];
        cubic[1] = lerpPoint(p[0], p[1], 1.0 / 3);
        cubic[2] = lerpPoint(p[0], p[1], 2.0 / 3);
        cubic[3] = p[1];
    }
}

// The other segment's monotonic breakpoints with 0 and 1, breakpoints closer than 0.01 merged.
// A breakpoint just short of 1 gives way to 1, so that no end of the curve goes unsearched.
int pieceBounds(ContourSegment &other, double *bounds)
{
    // The split already starts at 0 and ends at 1, in ascending order.
    double params[ContourSegment::kMaxSplitCount];
    const int n = other.monotonicSplit(params, nullptr);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (kept > 0 && params[i] == bounds[kept - 1])
            continue;
        if (kept > 0 && params[i] - bounds[kept - 1] <= kMergedSplitGap)
            bounds[kept - 1] = i == n - 1 ? params[i] : bounds[kept - 1];
        else
            bounds[kept++] = params[i];
    }
    return kept;
}

bool endsOfChord(const LineHits &hits)
{
    if (hits.count != 2)
        return false;
    const double a = hits.lineParams[0], b = hits.lineParams[1];
    return (a == 0 && qFuzzyCompare(b, 1.0)) || (b == 0 && qFuzzyCompare(a, 1.0));
}

bool hitsLine(const QPointF *cubic, const QPointF &from, const QPointF &to)
{
    LineHits hits;
    return intersectCubicWithLine(cubic, from, to, hits, true) > 0;
}

QPointF scaledTo(const QPointF &v, double length)
{
    const double current = std::hypot(v.x(), v.y());
    return current == 0 ? v : v * (length / current);
}

} // namespace segment_intersect_detail

bool ContourSegment::sameCurve(const CurveEx &other) const
{
    if (other.countPoints != count_)
        return false;
    double forward = 0, backward = 0;
    for (int i = 0; i < count_; ++i) {
        forward += QLineF(points_[i], other.points[i]).length();
        backward += QLineF(points_[i], other.points[count_ - 1 - i]).length();
    }
    return forward <= 1e-12 || backward <= 1e-12;
}

int ContourSegment::intersect(const CurveEx &other, QList<QPointF> *points, QList<double> *params,
                              QList<double> *otherParams, bool clearPoints, bool clearParams,
                              bool clearOtherParams) const
{
    if (points && clearPoints)
        points->clear();
    if (params && clearParams)
        params->clear();
    if (otherParams && clearOtherParams)
        otherParams->clear();
    if (count_ < 2 || count_ > 4 || sameCurve(other))
        return 0;
    CrossingLists lists{points, params, otherParams, segment_intersect_detail::kChordBudget};
    if (other.countPoints == 2)
        return intersectLine(other, lists);
    if (other.countPoints != 3 && other.countPoints != 4)
        return 0;
    // The chord search reads this segment as a cubic: lines and quadratics are elevated first.
    QPointF cubic[4];
    segment_intersect_detail::asCubic(points_, count_, cubic);
    ContourSegment otherSegment(other);
    double bounds[kMaxSplitCount];
    const int n = segment_intersect_detail::pieceBounds(otherSegment, bounds);
    int count = 0;
    for (int i = 0; i + 1 < n; ++i)
        count += intersectPiece(cubic, otherSegment, bounds[i], bounds[i + 1], lists,
                                segment_intersect_detail::kSearchTolerance, segment_intersect_detail::kSearchDepth);
    return count;
}

int ContourSegment::intersectLine(const CurveEx &line, CrossingLists &lists) const
{
    const QPointF &l0 = line.points[0], &l1 = line.points[1];
    LineHits hits;
    if (count_ == 2) {
        // Infinite lines: the parameters may lie outside 0..1.
        double t = 0, u = 0;
        if (!lineIntersectionParams(points_[0], points_[1], l0, l1, t, u))
            return 0;
        lists.record(line.pointAt(u), t, u);
        return 1;
    }
    if (count_ == 4)
        intersectCubicWithLine(points_, l0, l1, hits, true);
    else
        intersectQuadraticWithLine(points_, l0, l1, hits);
    for (int i = 0; i < hits.count; ++i)
        lists.record(hits.points[i], hits.curveParams[i], hits.lineParams[i]);
    return hits.count;
}

int ContourSegment::intersectPiece(const QPointF *cubic, const ContourSegment &other, double lo, double hi,
                                   CrossingLists &lists, double tolerance, int depth) const
{
    using namespace segment_intersect_detail;
    if (depth == 0)
        return 0;
    const double step = (hi - lo) / kChordsPerLevel;
    int count = 0;
    for (int k = 0; k < kChordsPerLevel && lists.chordBudget > 0; ++k, --lists.chordBudget) {
        const double m = lo + k * step, o = lo + (k + 1) * step;
        const QPointF p = other.pointAt(m), q = other.pointAt(o);
        const double v = QLineF(p, q).length();
        if (v <= 1e-12)
            continue;
        LineHits hits;
        intersectCubicWithLine(cubic, p, q, hits, true);
        if (v < tolerance) {
            if (hits.count == 1) {
                lists.record(hits.points[0], hits.curveParams[0], m + step * hits.lineParams[0]);
                ++count;
            }
            continue;
        }
        if (endsOfChord(hits)) {
            // Both chord ends on this segment: skip when the chord's halves lie along it too.
            const QPointF r = other.pointAt(m + step / 2);
            LineHits first, second;
            intersectCubicWithLine(cubic, p, r, first, true);
            intersectCubicWithLine(cubic, r, q, second, true);
            if (endsOfChord(first) && endsOfChord(second))
                continue;
        } else if (hits.count == 0) {
            // The chord misses; the curve may still cross near one of its ends.
            if (!hitsLine(cubic, p, p + scaledTo(other.tangentAt(m), v)) &&
                !hitsLine(cubic, q, q - scaledTo(other.tangentAt(o), v)))
                continue;
        }
        count += intersectPiece(cubic, other, m, o, lists, tolerance, depth - 1);
    }
    return count;
}
