#pragma once

#include "model/core/HistObjectImpl.h"
#include "model/guides/SnapFlags.h"

#include <QList>
#include <QPointF>

#include <QtGlobal>

// The common base of everything the canvas can snap to: its style, snap flags, the hint
// and zone marks, the holder and the objects constrained by it. The snapping answers
// here are neutral; lines and the snapping system's own objects replace them.
class SnapObjectImpl : public HistObjectImpl {
public:
    // What the snapping questions answer when nothing is within reach.
    static constexpr double kNoDistance = 1e10;

    explicit SnapObjectImpl(uint snapFlags = 0) : snapFlags(snapFlags) {}
    ~SnapObjectImpl() override;

    // Also drops the owner, breaking the cycle between a holder and its guides.
    void release() override;

    virtual quintptr getHashCode() const = 0;
    virtual void reset() {}
    virtual bool isExluded() const { return false; }
    virtual double distanceTo(const QPointF &point, uint mode) const;
    virtual QPointF offsetTo(const QPointF &point, uint mode) const;
    // The snapping system hands the tolerance over before it asks for distances.
    virtual void setSnapTolerance(double tolerance);
    // Hint and zone exclude each other: setting one clears the other.
    virtual void setZone(bool on);
    virtual void setHint(bool on);

    // The flags masked by the role; and the role's bits replaced by value.
    uint snapFlag(uint role) const { return snapFlags & role; }
    void replaceSnapFlag(uint role, uint value) { snapFlags = (snapFlags & ~role) | value; }
    bool isLocked() const { return (snapFlags & mvSnaps::Locked) != 0; }
    bool isMeasurementLine() const;
    bool removeConstraint(const mvObject &object);
    // Held weakly: the holder keeps its guides, a guide never keeps its holder alive.
    // Takes no reference at any point, so a holder still being built may adopt guides.
    void setOwner(ObjectImpl *holder);
    // Tells the guide-line canvas items that refer to this object that it changed.
    void notifyCanvasItems();

    int style = gsUndefined;
    bool inUse = false;
    uint snapFlags = 0;
    int structVersion = 1;
    bool hint = false;
    bool zone = false;
    double reserved = 0;
    mvObject owner;
    QList<mvObject> constraints;
};
