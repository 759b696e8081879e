#include "model/guides/SnapObject.h"

#include "model/guides/NullSafeCall.h"
#include "model/guides/SnapObjectImpl.h"

mvSnapObject::mvSnapObject(const mvObject &other) : mvObject(dynamic_cast<SnapObjectImpl *>(other.impl())) {}

mvSnapObject::mvSnapObject(SnapObjectImpl *impl) : mvObject(impl) {}

SnapObjectImpl *mvSnapObject::snapImpl() const
{
    auto *object = static_cast<SnapObjectImpl *>(impl());
    return object && !object->isReleased() ? object : nullptr;
}

quintptr mvSnapObject::getHashCode() const
{
    return guidesdetail::callOn(snapImpl(), quintptr(0), [](const SnapObjectImpl &o) { return o.getHashCode(); });
}

void mvSnapObject::reset()
{
    guidesdetail::callOn(snapImpl(), [](SnapObjectImpl &o) { o.reset(); });
}

double mvSnapObject::distanceTo(const QPointF &point, uint mode) const
{
    return guidesdetail::callOn(snapImpl(), SnapObjectImpl::kNoDistance,
                                [&](const SnapObjectImpl &o) { return o.distanceTo(point, mode); });
}

QPointF mvSnapObject::offsetTo(const QPointF &point, uint mode) const
{
    return guidesdetail::callOn(snapImpl(), QPointF(),
                                [&](const SnapObjectImpl &o) { return o.offsetTo(point, mode); });
}

void mvSnapObject::setSnapTolerance(double tolerance)
{
    guidesdetail::callOn(snapImpl(), [tolerance](SnapObjectImpl &o) { o.setSnapTolerance(tolerance); });
}

bool mvSnapObject::isInUse() const
{
    return guidesdetail::callOn(snapImpl(), false, [](const SnapObjectImpl &o) { return o.inUse; });
}

void mvSnapObject::setInUse(bool inUse, bool notify)
{
    SnapObjectImpl *object = snapImpl();
    if (!object || object->inUse == inUse)
        return;
    object->inUse = inUse;
    if (notify)
        object->notifyCanvasItems();
}

bool mvSnapObject::isPassive() const
{
    return hasObjectFlag(ofPassive);
}

void mvSnapObject::setPassive(bool passive)
{
    guidesdetail::callOn(snapImpl(), [passive](SnapObjectImpl &o) {
        o.setObjectFlag(ofPassive, passive);
        o.notifyChanged();
    });
}

int mvSnapObject::style() const
{
    return guidesdetail::callOn(snapImpl(), int(gsUndefined), [](const SnapObjectImpl &o) { return o.style; });
}

void mvSnapObject::setStyle(int style)
{
    guidesdetail::callOn(snapImpl(), [style](SnapObjectImpl &o) { o.style = style; });
}

uint mvSnapObject::snapFlags() const
{
    return guidesdetail::callOn(snapImpl(), 0u, [](const SnapObjectImpl &o) { return o.snapFlags; });
}

void mvSnapObject::setSnapFlags(uint flags)
{
    setSnapFlag(~0u, flags);
}

uint mvSnapObject::snapFlag(uint role) const
{
    return snapFlags() & role;
}

void mvSnapObject::setSnapFlag(uint role, uint value)
{
    guidesdetail::callOn(snapImpl(), [role, value](SnapObjectImpl &o) {
        o.replaceSnapFlag(role, value);
        ++o.structVersion;
        o.notifyChanged();
    });
}

void mvSnapObject::setSnapFlagValue(uint role, bool on)
{
    guidesdetail::callOn(snapImpl(), [role, on](SnapObjectImpl &o) {
        o.replaceSnapFlag(role, on ? role : 0);
        ++o.structVersion;
    });
}

int mvSnapObject::structVersion() const
{
    return guidesdetail::callOn(snapImpl(), 0, [](const SnapObjectImpl &o) { return o.structVersion; });
}

bool mvSnapObject::isLocked() const
{
    return snapFlag(mvSnaps::Locked) != 0;
}

bool mvSnapObject::isExluded() const
{
    return guidesdetail::callOn(snapImpl(), false, [](const SnapObjectImpl &o) { return o.isExluded(); });
}

bool mvSnapObject::isHint() const
{
    return guidesdetail::callOn(snapImpl(), false, [](const SnapObjectImpl &o) { return o.hint; });
}

void mvSnapObject::setHint(bool on)
{
    guidesdetail::callOn(snapImpl(), [on](SnapObjectImpl &o) { o.setHint(on); });
}

bool mvSnapObject::isZone() const
{
    return guidesdetail::callOn(snapImpl(), false, [](const SnapObjectImpl &o) { return o.zone; });
}

void mvSnapObject::setZone(bool on)
{
    guidesdetail::callOn(snapImpl(), [on](SnapObjectImpl &o) { o.setZone(on); });
}

bool mvSnapObject::isMeasurementLine() const
{
    return guidesdetail::callOn(snapImpl(), false, [](const SnapObjectImpl &o) { return o.isMeasurementLine(); });
}

mvObject mvSnapObject::ownerObject() const
{
    return guidesdetail::callOn(snapImpl(), mvObject(), [](const SnapObjectImpl &o) { return o.owner; });
}

void mvSnapObject::setOwnerObject(const mvObject &owner)
{
    guidesdetail::callOn(snapImpl(), [&owner](SnapObjectImpl &o) { o.setOwner(owner.impl()); });
}

QList<mvObject> mvSnapObject::constraints() const
{
    return guidesdetail::callOn(snapImpl(), QList<mvObject>(), [](const SnapObjectImpl &o) { return o.constraints; });
}

void mvSnapObject::addConstraint(const mvObject &object)
{
    guidesdetail::callOn(snapImpl(), [&object](SnapObjectImpl &o) { o.constraints.append(object); });
}

bool mvSnapObject::removeConstraint(const mvObject &object)
{
    return guidesdetail::callOn(snapImpl(), false, [&object](SnapObjectImpl &o) { return o.removeConstraint(object); });
}
