#include "model/guides/SnapLineSnapshot.h"

#include "model/guides/SnapLineImpl.h"

SnapLineObjectImpl *SnapLineImpl::takeSnapshot(bool withMarkers) const
{
    auto *snapshot = new SnapLineObjectImpl;
    snapshot->basePoint = basePoint();
    snapshot->vectorPosition = vectorNode.isNull() ? QPointF() : vectorNode.position();
    snapshot->extPosition = extPosition();
    snapshot->snapFlags = snapFlags;
    if (withMarkers)
        for (const mvMarkerPoint &marker : markers)
            snapshot->markers.append({marker.position(), static_cast<quint8>(marker.markerFlags()), marker.key()});
    return snapshot;
}

// The markers that come back are not linked to the line.
void SnapLineImpl::restoreSnapshot(const SnapLineObjectImpl &snapshot, bool withMarkers)
{
    if (!baseNode.isNull())
        baseNode.setPosition(snapshot.basePoint, false);
    if (!vectorNode.isNull())
        vectorNode.setPosition(snapshot.vectorPosition, false);
    snapFlags = snapshot.snapFlags;
    setExtPosition(snapshot.extPosition, false);
    if (!withMarkers)
        return;
    for (const mvMarkerPoint &marker : qAsConst(markers))
        removeReference(marker);
    markers.clear();
    for (const SnapLineObjectImpl::MarkerRecord &record : snapshot.markers)
        markers.append(mvMarkerPoint(record.position, record.markerFlags, record.key));
}
