#include "model/shapes/builders/MergerShapeBuilder.h"

#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

bool AutoGroupShapeBuilderImpl::canUngroup() const
{
    if (!isLiveObject(destShapeData))
        return false;
    for (const mvShape &member : destShapeData.shapeDataImpl()->includes.shapes()) {
        const ShapeImpl *shape = member.shapeImpl();
        const ShapeDataImpl *data = shape ? shape->dataImpl : nullptr;
        if (data && isLiveObject(data->builder) && data->builder.typeId() == ModelType::ShapeBuilderAutoShape)
            return false;
    }
    return true;
}
