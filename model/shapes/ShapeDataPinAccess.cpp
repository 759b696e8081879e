#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeDataImpl.h"

QList<mvPinPoint> mvShapeData::pinPoints() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->pinPoints : QList<mvPinPoint>();
}

void mvShapeData::addPinPoint(const mvPinPoint &pin)
{
    if (ShapeDataImpl *data = liveImpl())
        data->addPinPoint(pin);
}

void mvShapeData::removePinPoint(const mvPinPoint &pin)
{
    ShapeDataImpl *data = liveImpl();
    if (!data || pin.isNull() || !data->pinPoints.removeOne(pin))
        return;
    mvPinPoint(pin).setOwnerObject(mvNull());
    data->removeReference(pin);
    data->notifyChanged();
}

int mvShapeData::pinIndex(const QString &name) const
{
    const ShapeDataImpl *data = liveImpl();
    if (!data)
        return -1;
    for (int i = 0; i < data->pinPoints.size(); ++i)
        if (data->pinPoints.at(i).name() == name)
            return i;
    return -1;
}
