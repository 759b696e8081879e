#include "model/shapes/ShapeDataImpl.h"

void ShapeDataImpl::addPinPoint(const mvPinPoint &pin)
{
    PinPointImpl *added = pin.pinImpl();
    if (!added)
        return;
    pinPoints.append(pin);
    added->setOwnerObject(mvObject(this));
    added->anchor = false;
    if (pin.hasName())
        added->setName(uniqueName(pin, pin.name(), pinPoints));
    addReference(pin);
    notifyChanged();
}
