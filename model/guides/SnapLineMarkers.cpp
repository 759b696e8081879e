#include "model/guides/MarkerPointImpl.h"
#include "model/guides/SnapLineImpl.h"

#include "model/guides/SnapLineMath.h"

#include <algorithm>
#include <cmath>

namespace snaplinemarkersdetail {

// Markers closer than this stand at the same place.
constexpr double kSamePosition = 1e-4;

} // namespace snaplinemarkersdetail

QPointF SnapLineImpl::markerPoint(const mvMarkerPoint &marker) const
{
    return markerPointOn(basePoint(), direction(), marker.position());
}

QPointF SnapLineImpl::markerPointOn(const QPointF &base, const QPointF &direction, double position) const
{
    if (!isAbsoluteMarkerPos())
        return base + position * direction;
    const double size = guidesdetail::norm(direction);
    return size != 0 ? base + position * direction / size : QPointF();
}

// A stored distance is converted; a stored fraction already is one.
double SnapLineImpl::markerFraction(const mvMarkerPoint &marker) const
{
    if (!isAbsoluteMarkerPos())
        return marker.position();
    const double size = guidesdetail::norm(direction());
    return size != 0 ? marker.position() / size : 0;
}

void SnapLineImpl::setMarkerFraction(const mvMarkerPoint &marker, double t)
{
    auto *object = marker.markerImpl();
    if (!object || object->isFixed())
        return;
    object->position = isAbsoluteMarkerPos() ? guidesdetail::norm(direction()) * t : t;
    object->notifyChanged();
}

// Both modes measure the point's foot on the line, so a marker placed from a point off
// the line sits where the point projects.
void SnapLineImpl::setMarkerByPoint(const mvMarkerPoint &marker, const QPointF &point, bool absolute)
{
    auto *object = marker.markerImpl();
    const QPointF d = direction();
    const double size = guidesdetail::norm(d);
    if (!object || size == 0 || object->isFixed())
        return;
    const QPointF b = basePoint();
    const double along = guidesdetail::norm(projection(point) - b);
    const double sign = guidesdetail::dot(point - b, d) < 0 ? -1 : 1;
    object->position = sign * (absolute ? along : along / size);
    object->notifyChanged();
}

void SnapLineImpl::setAbsoluteMarkerPos(bool on)
{
    if (isAbsoluteMarkerPos() == on)
        return;
    for (const mvMarkerPoint &marker : qAsConst(markers))
        setMarkerByPoint(marker, markerPoint(marker), on);
    replaceSnapFlag(mvSnaps::AbsoluteMarkersPos, on ? uint(mvSnaps::AbsoluteMarkersPos) : 0u);
    notifyChanged();
}

bool SnapLineImpl::hasMarkerNear(double position) const
{
    return std::any_of(markers.cbegin(), markers.cend(), [position](const mvMarkerPoint &marker) {
        return std::fabs(marker.position() - position) < snaplinemarkersdetail::kSamePosition;
    });
}

void SnapLineImpl::takeMarker(const mvMarkerPoint &marker)
{
    addReference(marker);
    markers.append(marker);
    ++structVersion;
}

mvMarkerPoint SnapLineImpl::addMarkerAt(const QPointF &point, uint markerFlags, int key)
{
    mvMarkerPoint marker(0, markerFlags, key);
    setMarkerByPoint(marker, point, isAbsoluteMarkerPos());
    if (!hasMarkerNear(marker.position()))
        takeMarker(marker);
    return marker;
}

bool SnapLineImpl::addMarker(const mvMarkerPoint &marker)
{
    if (marker.isNull() || hasMarkerNear(marker.position()))
        return false;
    takeMarker(marker);
    return true;
}

bool SnapLineImpl::removeMarker(const mvMarkerPoint &marker)
{
    ++structVersion;
    const int at = markers.indexOf(marker);
    if (at < 0)
        return false;
    markers.removeAt(at);
    removeReference(marker);
    return true;
}

void SnapLineImpl::removeMarkersByKey(int keyMask)
{
    const QList<mvMarkerPoint> snapshot = markers;
    for (const mvMarkerPoint &marker : snapshot)
        if (marker.key() & keyMask)
            removeMarker(marker);
}

// Stable, so markers at one position keep the order they were added in.
void SnapLineImpl::sortMarkers()
{
    std::stable_sort(markers.begin(), markers.end(), [](const mvMarkerPoint &a, const mvMarkerPoint &b) {
        return a.position() < b.position();
    });
}

void SnapLineImpl::markerInfos(QList<MarkerInfo> &out, int key, bool sort)
{
    if (sort)
        sortMarkers();
    for (const mvMarkerPoint &marker : qAsConst(markers))
        if (key < 0 || marker.key() == key)
            out.append(MarkerInfo{markerPoint(marker), static_cast<quint8>(marker.markerFlags()), 0, marker});
}

void SnapLineImpl::markerInfosMapped(QList<MarkerInfo> &out, int key, const QTransform &transform, bool sort)
{
    if (sort)
        sortMarkers();
    for (const mvMarkerPoint &marker : qAsConst(markers))
        if (key == mvSnaps::AnyKeyMarker || marker.key() == key)
            out.append(
                MarkerInfo{transform.map(markerPoint(marker)), static_cast<quint8>(marker.markerFlags()), 0, marker});
}
