#include "model/shapes/Shape.h"

#include "model/shapes/ShapeHandleAccess.h"

mvShape::mvShape(const mvObject &other) : mvObject(dynamic_cast<ShapeImpl *>(other.impl())) {}

mvShape::mvShape(ShapeImpl *impl) : mvObject(impl) {}

mvShape::mvShape(const mvShapeData &data) : mvObject(new ShapeImpl(data)) {}

mvShape::mvShape(const QImage &picture) : mvObject(new ShapeImpl(mvShapeData(new ShapeDataImpl(picture)))) {}

mvShape::mvShape(const QByteArray &svgDocument)
    : mvObject(new ShapeImpl(mvShapeData(new ShapeDataImpl(svgDocument))))
{
}

// Attached as the shape builder setter does: the data takes the builder, which then
// works for this shape.
mvShape::mvShape(const mvShapeBuilder &builder) : mvObject(new ShapeImpl(true))
{
    ShapeImpl *shape = shapeImpl();
    shape->unboundDependencies = true;
    shape->dataImpl->setBuilder(builder);
    if (isLiveObject(builder))
        mvShapeBuilder(builder).setDestShape(*this);
}

mvShape mvShape::createInstance()
{
    return mvShape(new ShapeImpl(true));
}

mvShape mvShape::namingShape(const mvShapeData &data)
{
    ShapeImpl *shape = new ShapeImpl(false);
    shape->shapeData = data;
    shape->dataImpl = data.shapeDataImpl();
    return mvShape(shape);
}

ShapeImpl *mvShape::shapeImpl() const
{
    return static_cast<ShapeImpl *>(impl());
}

ShapeImpl *mvShape::liveImpl() const
{
    return shape_handle::liveShape(*this);
}

mvShapeData mvShape::shapeData() const
{
    const ShapeImpl *shape = liveImpl();
    return shape ? shape->shapeData : mvShapeData(mvNull());
}

void mvShape::setShapeData(const mvShapeData &data)
{
    if (ShapeImpl *shape = liveImpl())
        shape->setShapeData(data);
}

int mvShape::shapeType() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data ? data->shapeType : ShapeUndefined;
}

mvObject mvShape::owner() const
{
    const ShapeImpl *shape = liveImpl();
    return mvObject(shape ? shape->owner : nullptr);
}

void mvShape::setOwner(const mvObject &owner, int code)
{
    if (ShapeImpl *shape = liveImpl())
        shape->setOwner(owner.impl(), code);
}

void mvShape::assignStyle(const mvShape &source)
{
    if (ShapeImpl *shape = liveImpl())
        shape->assignStyle(source);
}
