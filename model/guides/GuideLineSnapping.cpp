#include "model/guides/GuideLineImpl.h"

#include "model/geometry/LineHelpers.h"
#include "model/guides/SnapLineMath.h"

#include <QtMath>

#include <algorithm>

namespace guidesnapdetail {

// Ends and markers stay the target unless the line is this many times nearer.
constexpr double kLinePreference = 1.5;
// A guide whose vector point is this close to its base point is a point.
constexpr double kDegenerateLength = 0.01;

} // namespace guidesnapdetail

double GuideLineImpl::nearestEndOrMarker(const QPointF &base, const QPointF &direction, const QPointF &point,
                                         QPointF &offset) const
{
    double reach = kOutOfReach;
    offset = QPointF();
    if (snapFlags & mvSnaps::Vector) {
        const QPointF toBase = base - point;
        const QPointF toVector = base + direction - point;
        const double baseDistance = guidesdetail::norm(toBase);
        const double vectorDistance = guidesdetail::norm(toVector);
        offset = baseDistance < vectorDistance ? toBase : toVector;
        reach = std::min(baseDistance, vectorDistance);
    }
    for (const mvMarkerPoint &marker : markers) {
        const QPointF toMarker = markerPointOn(base, direction, marker.position()) - point;
        const double distance = guidesdetail::norm(toMarker);
        if (distance < reach) {
            offset = toMarker;
            reach = distance;
        }
    }
    return reach;
}

double GuideLineImpl::distanceToLineOrSegment(const QPointF &base, const QPointF &direction,
                                              const QPointF &point) const
{
    if (isShortGuideline()) {
        const QLineF segment = linef();
        return distanceToSegment(segment.p1(), segment.p2(), point);
    }
    return distanceToLine(base, base + direction, point);
}

QPointF GuideLineImpl::offsetToLineOrSegment(const QPointF &base, const QPointF &direction,
                                             const QPointF &point) const
{
    if (guidesdetail::norm(direction) < guidesnapdetail::kDegenerateLength)
        return base - point;
    if (isShortGuideline()) {
        const QLineF segment = linef();
        return guidesdetail::nearestOnSegment(segment.p1(), segment.p2(), point) - point;
    }
    return guidesdetail::footOnLine(base, base + direction, point) - point;
}

bool GuideLineImpl::measureIntersection(const QPointF &point, uint mode, QPointF &out) const
{
    const QPointF b = basePoint();
    const QPointF d = direction();
    if (mode == mvSnaps::MeasureVertical && !qFuzzyIsNull(d.x())) {
        out = b + d * ((point.x() - b.x()) / d.x());
        return true;
    }
    if (mode == mvSnaps::MeasureHorizontal && !qFuzzyIsNull(d.y())) {
        out = b + d * ((point.y() - b.y()) / d.y());
        return true;
    }
    return false;
}

double GuideLineImpl::distanceTo(const QPointF &point, uint mode) const
{
    if (mode & mvSnaps::MeasureModes) {
        QPointF crossing;
        if (!measureIntersection(point, mode, crossing))
            return -1;
        return mode == mvSnaps::MeasureVertical ? crossing.y() - point.y() : crossing.x() - point.x();
    }
    const QPointF b = basePoint();
    const QPointF d = direction();
    QPointF unused;
    double reach = nearestEndOrMarker(b, d, point, unused);
    if (guidesdetail::norm(d) < guidesnapdetail::kDegenerateLength) {
        const double distance = guidesdetail::norm(point - b);
        return distance < reach / guidesnapdetail::kLinePreference ? distance : reach;
    }
    const double toLine = distanceToLineOrSegment(b, d, point);
    if (toLine < reach / guidesnapdetail::kLinePreference)
        reach = toLine;
    if (extNode.isNull())
        return reach;
    const QLineF ext = extLinef();
    return std::min(distanceToLine(ext.p1(), ext.p2(), point), reach);
}

QPointF GuideLineImpl::offsetTo(const QPointF &point, uint) const
{
    const QPointF b = basePoint();
    const QPointF d = direction();
    QPointF offset;
    double reach = nearestEndOrMarker(b, d, point, offset);
    const QPointF toLine = offsetToLineOrSegment(b, d, point);
    const double lineDistance = guidesdetail::norm(toLine);
    if (lineDistance < reach / guidesnapdetail::kLinePreference) {
        offset = toLine;
        reach = lineDistance;
    }
    if (!extNode.isNull()) {
        const QLineF ext = extLinef();
        const QPointF toExt = guidesdetail::footOnLine(ext.p1(), ext.p2(), point) - point;
        if (guidesdetail::norm(toExt) < reach)
            offset = toExt;
    }
    return offset;
}

QPointF GuideLineImpl::measureOffset(const QPointF &point, uint mode) const
{
    QPointF crossing;
    return measureIntersection(point, mode, crossing) ? crossing - point : QPointF();
}

double GuideLineImpl::distanceToLineAt(const QPointF &point, const QPointF &origin, double angle)
{
    const QLineF ray = QLineF::fromPolar(100, angle).translated(origin);
    return distanceToLine(ray.p1(), ray.p2(), point);
}
