#include "model/shapes/VisibleSegment.h"

#include "model/contours/Contour.h"
#include "model/segments/ContourSegment.h"

#include <cmath>

namespace contour_loops_detail {

double fraction(double t)
{
    return t - std::trunc(t);
}

bool sharesBounds(const CurveEx &a, const CurveEx &b)
{
    const QRectF &p = a.brect;
    const QRectF &q = b.brect;
    return p.left() <= q.right() && q.left() <= p.right() && p.top() <= q.bottom() && q.top() <= p.bottom();
}

// Where the segment before a straight segment crosses the one after it: the last crossing
// on the segment before and the first on the segment after, as contour parameters. The
// crossings of two lines are those of the infinite lines: only those within both count.
bool cornerCrossing(const CurveEx &before, const CurveEx &after, double &start, double &end)
{
    if (!sharesBounds(before, after))
        return false;
    QList<double> onBefore;
    QList<double> onAfter;
    ContourSegment(before).intersect(after, nullptr, &onBefore, &onAfter);
    int last = -1;
    int first = -1;
    for (int i = 0; i < onBefore.size(); ++i) {
        const double s = onBefore.at(i), e = onAfter.at(i);
        if (s < 0 || s > 1 || e < 0 || e > 1)
            continue;
        last = i;
        if (first < 0)
            first = i;
    }
    if (last < 0)
        return false;
    const double s = fraction(onBefore.at(last));
    const double e = fraction(onAfter.at(first));
    if (std::fabs(s) <= 1e-12 || std::fabs(e) <= 1e-12)
        return false;
    start = s + before.paramT;
    end = e + after.paramT;
    return true;
}

// Only a loop shorter than the rest of the contour is a corner loop.
bool isShortLoop(double start, double end, int segmentCount)
{
    const double length = (end - std::floor(end)) + (std::ceil(start) - start) + 1;
    return segmentCount - length > length;
}

} // namespace contour_loops_detail

bool findLoops(const mvContour &contour, QVector<VisibleSegment> &out, bool orientation)
{
    if (!contour.closed())
        return false;
    const QVector<CurveEx> &segments = contour.segments();
    const int count = segments.size();
    if (count < 4)
        return false;
    out.reserve(out.size() + 16);
    for (int i = 0; i < count; ++i) {
        if (!segments.at(i).isLine())
            continue;
        const CurveEx &before = segments.at((i + count - 1) % count);
        const CurveEx &after = segments.at((i + 1) % count);
        double start = 0, end = 0;
        if (!contour_loops_detail::cornerCrossing(before, after, start, end) ||
            !contour_loops_detail::isShortLoop(start, end, count))
            continue;
        VisibleSegment record(contour, start, end);
        if (record.degenerate)
            continue;
        record.hidden = record.turnsLeft == orientation;
        out.append(record);
    }
    return !out.isEmpty();
}
