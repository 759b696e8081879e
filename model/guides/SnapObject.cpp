#include "model/guides/SnapObject.h"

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
    const auto *object = snapImpl();
    return object ? object->getHashCode() : 0;
}

void mvSnapObject::reset()
{
    if (auto *object = snapImpl())
        object->reset();
}

double mvSnapObject::distanceTo(const QPointF &point, uint mode) const
{
    const auto *object = snapImpl();
    return object ? object->distanceTo(point, mode) : SnapObjectImpl::kNoDistance;
}

QPointF mvSnapObject::offsetTo(const QPointF &point, uint mode) const
{
    const auto *object = snapImpl();
    return object ? object->offsetTo(point, mode) : QPointF();
}

void mvSnapObject::setSnapTolerance(double tolerance)
{
    if (auto *object = snapImpl())
        object->setSnapTolerance(tolerance);
}

bool mvSnapObject::isInUse() const
{
    const auto *object = snapImpl();
    return object && object->inUse;
}

void mvSnapObject::setInUse(bool inUse, bool notify)
{
    auto *object = snapImpl();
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
    if (auto *object = snapImpl()) {
        object->setObjectFlag(ofPassive, passive);
        object->notifyChanged();
    }
}

int mvSnapObject::style() const
{
    const auto *object = snapImpl();
    return object ? object->style : gsUndefined;
}

void mvSnapObject::setStyle(int style)
{
    if (auto *object = snapImpl())
        object->style = style;
}

uint mvSnapObject::snapFlags() const
{
    const auto *object = snapImpl();
    return object ? object->snapFlags : 0;
}

void mvSnapObject::setSnapFlags(uint flags)
{
    if (auto *object = snapImpl()) {
        object->snapFlags = flags;
        ++object->structVersion;
        object->notifyChanged();
    }
}

uint mvSnapObject::snapFlag(uint role) const
{
    return snapFlags() & role;
}

void mvSnapObject::setSnapFlag(uint role, uint value)
{
    if (auto *object = snapImpl()) {
        object->replaceSnapFlag(role, value);
        ++object->structVersion;
        object->notifyChanged();
    }
}

void mvSnapObject::setSnapFlagValue(uint role, bool on)
{
    if (auto *object = snapImpl()) {
        object->replaceSnapFlag(role, on ? role : 0);
        ++object->structVersion;
    }
}

int mvSnapObject::structVersion() const
{
    const auto *object = snapImpl();
    return object ? object->structVersion : 0;
}

bool mvSnapObject::isLocked() const
{
    const auto *object = snapImpl();
    return object && object->isLocked();
}

bool mvSnapObject::isExluded() const
{
    const auto *object = snapImpl();
    return object && object->isExluded();
}

bool mvSnapObject::isHint() const
{
    const auto *object = snapImpl();
    return object && object->hint;
}

void mvSnapObject::setHint(bool on)
{
    if (auto *object = snapImpl())
        object->setHint(on);
}

bool mvSnapObject::isZone() const
{
    const auto *object = snapImpl();
    return object && object->zone;
}

void mvSnapObject::setZone(bool on)
{
    if (auto *object = snapImpl())
        object->setZone(on);
}

bool mvSnapObject::isMeasurementLine() const
{
    const auto *object = snapImpl();
    return object && object->isMeasurementLine();
}

mvObject mvSnapObject::ownerObject() const
{
    const auto *object = snapImpl();
    return object ? object->owner : mvObject();
}

void mvSnapObject::setOwnerObject(const mvObject &owner)
{
    if (auto *object = snapImpl())
        object->setOwner(owner);
}

QList<mvObject> mvSnapObject::constraints() const
{
    const auto *object = snapImpl();
    return object ? object->constraints : QList<mvObject>();
}

void mvSnapObject::addConstraint(const mvObject &object)
{
    if (auto *snap = snapImpl())
        snap->constraints.append(object);
}

bool mvSnapObject::removeConstraint(const mvObject &object)
{
    auto *snap = snapImpl();
    return snap && snap->removeConstraint(object);
}
