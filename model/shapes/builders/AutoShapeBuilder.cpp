#include "model/shapes/builders/AutoShapeBuilder.h"

namespace auto_shape_builder {

void holdWeakly(mvObject &slot, const mvObject &object)
{
    slot = object;
    slot.setWeak(true);
}

} // namespace auto_shape_builder

AutoShapeBuilderImpl::AutoShapeBuilderImpl()
{
    features = 46;
}

void AutoShapeBuilderImpl::setDestShape(const mvShape &shape)
{
    auto_shape_builder::holdWeakly(destShape, shape);
}

void AutoShapeBuilderImpl::setOwnerShapeData(const mvObject &owner)
{
    auto_shape_builder::holdWeakly(ownerShapeData, owner);
    ownerLayer = mvNull();
}

void AutoShapeBuilderImpl::setOwnerLayer(const mvObject &layer)
{
    auto_shape_builder::holdWeakly(ownerLayer, layer);
    ownerShapeData = mvNull();
}
