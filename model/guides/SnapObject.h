#pragma once

#include "model/core/Object.h"
#include "model/guides/SnapFlags.h"

#include <QList>
#include <QPointF>

class SnapObjectImpl;

// The handle of a snap object. Reading a null handle answers false for the marks, the
// neutral snapping answers and zero flags; writing to it does nothing.
class mvSnapObject : public mvObject {
public:
    mvSnapObject() = default;
    // Shares the object when it is a snap object; any other object gives the null handle.
    mvSnapObject(const mvObject &other);
    explicit mvSnapObject(SnapObjectImpl *impl);

    SnapObjectImpl *snapImpl() const;

    quintptr getHashCode() const;
    void reset();
    double distanceTo(const QPointF &point, uint mode) const;
    QPointF offsetTo(const QPointF &point, uint mode) const;
    void setSnapTolerance(double tolerance);

    bool isInUse() const;
    // With notify, the guide-line canvas items linked to the object redraw it; the object
    // itself sends no notification.
    void setInUse(bool inUse, bool notify = true);
    bool isPassive() const;
    void setPassive(bool passive);

    int style() const;
    // Sends no notification.
    void setStyle(int style);
    uint snapFlags() const;
    void setSnapFlags(uint flags);
    uint snapFlag(uint role) const;
    // Replaces the role's bits by value; the structure version grows and the change is told.
    void setSnapFlag(uint role, uint value);
    // Sets or clears the role's bits; the structure version grows, nothing is told.
    void setSnapFlagValue(uint role, bool on);
    int structVersion() const;
    bool isLocked() const;
    bool isExluded() const;
    bool isHint() const;
    void setHint(bool on);
    bool isZone() const;
    void setZone(bool on);
    // A horizontal custom font guide named exactly "m".
    bool isMeasurementLine() const;

    mvObject ownerObject() const;
    void setOwnerObject(const mvObject &owner);
    QList<mvObject> constraints() const;
    void addConstraint(const mvObject &object);
    bool removeConstraint(const mvObject &object);

    // What the guide editors call after they moved or renamed a guide.
    void noop() {}
};

Q_DECLARE_TYPEINFO(mvSnapObject, Q_MOVABLE_TYPE);
