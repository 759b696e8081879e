#include "model/shapes/VisibleSegment.h"

#include "model/contours/Contour.h"

#include <cmath>
#include <limits>

namespace visible_segment_detail {

// The turn at the corner X -> A -> B truncated toward zero to 32 bits, saturating
// beyond; negative when it turns left with y up.
int turnValue(const QPointF &x, const QPointF &a, const QPointF &b)
{
    const double w = (a.y() - x.y()) * (b.x() - a.x()) - (b.y() - a.y()) * (a.x() - x.x());
    const double limit = std::numeric_limits<int>::max();
    if (std::isnan(w))
        return 0;
    if (std::fabs(w) >= limit)
        return w < 0 ? -std::numeric_limits<int>::max() : std::numeric_limits<int>::max();
    return int(w);
}

} // namespace visible_segment_detail

VisibleSegment::VisibleSegment(const mvContour &contour, double start, double end)
    : contour(contour.contourImpl()), startParam(start), endParam(end)
{
    const QVector<CurveEx> &segments = contour.segments();
    const int count = segments.size();
    const int startIndex = int(start);
    const int endIndex = int(end);
    if (count == 0 || startIndex >= count || endIndex >= count || startIndex < 0 || endIndex < 0)
        return;
    firstPiece = segments.at(startIndex).subSegment(start - startIndex, 1);
    secondPiece = segments.at(endIndex).subSegment(0, end - endIndex);
    cornerPoint = firstPiece.p0();
    const int turn = visible_segment_detail::turnValue(cornerPoint, lineStart(), lineEnd());
    degenerate = turn == 0;
    turnsLeft = turn < 0;
}

bool VisibleSegment::cornerContains(const QPointF &point) const
{
    const QPointF a = lineStart();
    const QPointF toB = lineEnd() - a;
    const QPointF toCorner = cornerPoint - a;
    const QPointF toPoint = point - a;
    const double denominator = toB.x() * toCorner.y() - toCorner.x() * toB.y();
    if (denominator == 0)
        return false;
    const float u = float((toPoint.x() * toCorner.y() - toCorner.x() * toPoint.y()) / denominator);
    const float v = float((toB.x() * toPoint.y() - toPoint.x() * toB.y()) / denominator);
    return u > 0 && v > 0 && 1 - u - v > 0;
}

void VisibleSegmentMap::insert(const ContourImpl *contour, const QVector<VisibleSegment> &records)
{
    for (Entry &entry : entries_) {
        if (entry.first == contour) {
            entry.second = records;
            return;
        }
    }
    entries_.append(Entry(contour, records));
}

const QVector<VisibleSegment> *VisibleSegmentMap::find(const ContourImpl *contour) const
{
    for (const Entry &entry : entries_)
        if (entry.first == contour)
            return &entry.second;
    return nullptr;
}
