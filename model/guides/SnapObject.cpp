#include "model/guides/SnapObject.h"

#include "model/guides/SnapObjectImpl.h"

// Every operation goes to the object; a null or released object answers the given value.
namespace snapobjecthandledetail {

template <class Result, class Operation> Result onSnap(SnapObjectImpl *object, Result absent, Operation &&operation)
{
    return object ? operation(*object) : absent;
}

template <class Operation> void onSnap(SnapObjectImpl *object, Operation &&operation)
{
    if (object)
        operation(*object);
}

} // namespace snapobjecthandledetail

mvSnapObject::mvSnapObject(const mvObject &other) : mvObject(dynamic_cast<SnapObjectImpl *>(other.impl())) {}

mvSnapObject::mvSnapObject(SnapObjectImpl *impl) : mvObject(impl) {}

SnapObjectImpl *mvSnapObject::snapImpl() const
{
    auto *object = static_cast<SnapObjectImpl *>(impl());
    return object && !object->isReleased() ? object : nullptr;
}

quintptr mvSnapObject::getHashCode() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), quintptr(0),
                                          [](const SnapObjectImpl &o) { return o.getHashCode(); });
}

void mvSnapObject::reset()
{
    snapobjecthandledetail::onSnap(snapImpl(), [](SnapObjectImpl &o) { o.reset(); });
}

double mvSnapObject::distanceTo(const QPointF &point, uint mode) const
{
    return snapobjecthandledetail::onSnap(snapImpl(), SnapObjectImpl::kNoDistance,
                                          [&](const SnapObjectImpl &o) { return o.distanceTo(point, mode); });
}

QPointF mvSnapObject::offsetTo(const QPointF &point, uint mode) const
{
    return snapobjecthandledetail::onSnap(snapImpl(), QPointF(),
                                          [&](const SnapObjectImpl &o) { return o.offsetTo(point, mode); });
}

void mvSnapObject::setSnapTolerance(double tolerance)
{
    snapobjecthandledetail::onSnap(snapImpl(), [tolerance](SnapObjectImpl &o) { o.setSnapTolerance(tolerance); });
}

bool mvSnapObject::isInUse() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), false, [](const SnapObjectImpl &o) { return o.inUse; });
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
    snapobjecthandledetail::onSnap(snapImpl(), [passive](SnapObjectImpl &o) {
        o.setObjectFlag(ofPassive, passive);
        o.notifyChanged();
    });
}

int mvSnapObject::style() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), int(gsUndefined),
                                          [](const SnapObjectImpl &o) { return o.style; });
}

void mvSnapObject::setStyle(int style)
{
    snapobjecthandledetail::onSnap(snapImpl(), [style](SnapObjectImpl &o) { o.style = style; });
}

uint mvSnapObject::snapFlags() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), 0u, [](const SnapObjectImpl &o) { return o.snapFlags; });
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
    snapobjecthandledetail::onSnap(snapImpl(), [role, value](SnapObjectImpl &o) {
        o.replaceSnapFlag(role, value);
        ++o.structVersion;
        o.notifyChanged();
    });
}

void mvSnapObject::setSnapFlagValue(uint role, bool on)
{
    snapobjecthandledetail::onSnap(snapImpl(), [role, on](SnapObjectImpl &o) {
        o.replaceSnapFlag(role, on ? role : 0);
        ++o.structVersion;
    });
}

int mvSnapObject::structVersion() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), 0, [](const SnapObjectImpl &o) { return o.structVersion; });
}

bool mvSnapObject::isLocked() const
{
    return snapFlag(mvSnaps::Locked) != 0;
}

bool mvSnapObject::isExluded() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), false, [](const SnapObjectImpl &o) { return o.isExluded(); });
}

bool mvSnapObject::isHint() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), false, [](const SnapObjectImpl &o) { return o.hint; });
}

void mvSnapObject::setHint(bool on)
{
    snapobjecthandledetail::onSnap(snapImpl(), [on](SnapObjectImpl &o) { o.setHint(on); });
}

bool mvSnapObject::isZone() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), false, [](const SnapObjectImpl &o) { return o.zone; });
}

void mvSnapObject::setZone(bool on)
{
    snapobjecthandledetail::onSnap(snapImpl(), [on](SnapObjectImpl &o) { o.setZone(on); });
}

bool mvSnapObject::isMeasurementLine() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), false,
                                          [](const SnapObjectImpl &o) { return o.isMeasurementLine(); });
}

mvObject mvSnapObject::ownerObject() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), mvObject(), [](const SnapObjectImpl &o) { return o.owner; });
}

void mvSnapObject::setOwnerObject(const mvObject &owner)
{
    snapobjecthandledetail::onSnap(snapImpl(), [&owner](SnapObjectImpl &o) { o.setOwner(owner.impl()); });
}

QList<mvObject> mvSnapObject::constraints() const
{
    return snapobjecthandledetail::onSnap(snapImpl(), QList<mvObject>(),
                                          [](const SnapObjectImpl &o) { return o.constraints; });
}

void mvSnapObject::addConstraint(const mvObject &object)
{
    snapobjecthandledetail::onSnap(snapImpl(), [&object](SnapObjectImpl &o) { o.constraints.append(object); });
}

bool mvSnapObject::removeConstraint(const mvObject &object)
{
    return snapobjecthandledetail::onSnap(snapImpl(), false,
                                          [&object](SnapObjectImpl &o) { return o.removeConstraint(object); });
}
