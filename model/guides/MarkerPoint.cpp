#include "model/guides/MarkerPoint.h"

#include "model/guides/MarkerPointImpl.h"

mvMarkerPoint::mvMarkerPoint(const mvObject &other) : mvObject(dynamic_cast<MarkerPointImpl *>(other.impl())) {}

mvMarkerPoint::mvMarkerPoint(MarkerPointImpl *impl) : mvObject(impl) {}

mvMarkerPoint::mvMarkerPoint(double position, uint markerFlags, int key)
    : mvObject(new MarkerPointImpl(position, static_cast<quint8>(markerFlags), key))
{
}

mvMarkerPoint mvMarkerPoint::createInstance()
{
    return mvMarkerPoint(0, 0, mvSnaps::HandMarker);
}

MarkerPointImpl *mvMarkerPoint::markerImpl() const
{
    auto *object = static_cast<MarkerPointImpl *>(impl());
    return object && !object->isReleased() ? object : nullptr;
}

double mvMarkerPoint::position() const
{
    const auto *object = markerImpl();
    return object ? object->position : 0;
}

void mvMarkerPoint::setPosition(double position)
{
    auto *object = markerImpl();
    if (!object || object->isFixed())
        return;
    object->position = position;
    object->notifyChanged();
}

uint mvMarkerPoint::markerFlags() const
{
    const auto *object = markerImpl();
    return object ? object->markerFlags : 0;
}

void mvMarkerPoint::setMarkerFlags(uint flags)
{
    if (auto *object = markerImpl())
        object->markerFlags = static_cast<quint8>(flags);
}

void mvMarkerPoint::setMarkerFlag(uint role, uint value)
{
    setMarkerFlags((markerFlags() & ~role) | value);
}

int mvMarkerPoint::key() const
{
    const auto *object = markerImpl();
    return object ? object->key : mvSnaps::UndefinedMarker;
}
