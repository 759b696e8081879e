#pragma once

#include "model/core/ModelType.h"
#include "model/core/Object.h"
#include "model/guides/SnapFlags.h"

#include <QPointF>

class MarkerPointImpl;

// The handle of a marker point.
class mvMarkerPoint : public mvObject {
public:
    mvMarkerPoint() = default;
    // Shares the object when it is a marker; any other object gives the null handle.
    mvMarkerPoint(const mvObject &other);
    explicit mvMarkerPoint(MarkerPointImpl *impl);
    // Flags are kept in 8 bits.
    mvMarkerPoint(double position, uint markerFlags, int key);
    // Position 0, no flags, placed by hand.
    static mvMarkerPoint createInstance();

    static int instanceType() { return ModelType::GuideMarker; }

    MarkerPointImpl *markerImpl() const;

    double position() const;
    // Notifies; a fixed marker keeps its position and tells nothing.
    void setPosition(double position);
    uint markerFlags() const;
    // The low 8 bits, without notification.
    void setMarkerFlags(uint flags);
    uint markerFlag(uint role) const { return markerFlags() & role; }
    void setMarkerFlag(uint role, uint value);
    bool isFixed() const { return markerFlag(mvSnaps::MarkerFixed) != 0; }
    bool isStem() const { return markerFlag(mvSnaps::FillsShape) != 0; }
    void setStem(bool on) { setMarkerFlag(mvSnaps::FillsShape, on ? uint(mvSnaps::FillsShape) : 0u); }
    // The canvas's meter items pick markers; no marker keeps a selection of its own.
    bool isSelected() const { return false; }
    int key() const;
};

Q_DECLARE_TYPEINFO(mvMarkerPoint, Q_MOVABLE_TYPE);

// What a snap line hands to the canvas for one marker.
struct MarkerInfo {
    QPointF point;
    quint8 markerFlags = 0;
    quint64 aux = 0;
    mvMarkerPoint marker;
};
