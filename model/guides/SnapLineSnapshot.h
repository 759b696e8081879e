#pragma once

#include "model/core/ObjectImpl.h"

#include <QList>
#include <QPointF>

// What a snap line was: its two points, extension distance, flags and, when asked, its
// markers. Edit actions take one before a drag and put the line back from it.
class SnapLineObjectImpl : public ObjectImpl {
public:
    static constexpr int kTypeId = -28;

    struct MarkerRecord {
        double position;
        quint8 markerFlags;
        int key;
    };

    int typeId() const override { return kTypeId; }

    QPointF basePoint;
    QPointF vectorPosition;
    double extPosition = 0;
    uint snapFlags = 0;
    QList<MarkerRecord> markers;
};

class SnapLineMemento : public mvObject {
public:
    SnapLineMemento() = default;
    explicit SnapLineMemento(SnapLineObjectImpl *impl) : mvObject(impl) {}
    // Shares the object when it is a snap-line snapshot; any other object gives the null handle.
    SnapLineMemento(const mvObject &other) : mvObject(dynamic_cast<SnapLineObjectImpl *>(other.impl())) {}

    SnapLineObjectImpl *snapshotImpl() const { return static_cast<SnapLineObjectImpl *>(impl()); }
};
