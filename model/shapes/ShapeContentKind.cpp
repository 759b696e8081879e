#include "model/shapes/Shape.h"

#include "model/shapes/ShapeHandleAccess.h"

bool mvShape::haveData() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    if (!data)
        return false;
    switch (data->shapeType) {
    case ShapeContours:
        return !data->contours.isEmpty();
    case ShapeImage:
        return !data->svgData.isEmpty() || !data->image.isNull();
    case ShapeSticker:
        return data->sticker.isValid() && !data->sticker.isReleased();
    default:
        return false;
    }
}

bool mvShape::hasBody() const
{
    return hasContours() || hasImage(false) || hasComponents();
}

bool mvShape::isUniform() const
{
    const mvShapeData data = shapeData();
    return data.isComposite() || data.shapeType() != ShapeContours;
}

QImage mvShape::image() const
{
    return shapeData().image();
}

bool mvShape::hasValidSvg() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data && data->shapeType == ShapeImage && !data->svgData.isEmpty() && data->svgRenderer.isValid();
}

SvgPicture *mvShape::svgRenderer() const
{
    return shapeData().svgRenderer();
}

QByteArray mvShape::svgData() const
{
    return shapeData().svgData();
}

mvObject mvShape::sticker() const
{
    return shapeData().sticker();
}

bool mvShape::isEmpty() const
{
    return shapeData().isEmptyData(false);
}

void mvShape::setImage(const QImage &picture)
{
    shapeData().setImage(picture);
}

QImage *mvShape::imagePtr() const
{
    return shapeData().imagePtr();
}
