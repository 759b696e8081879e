#include "model/shapes/ShapeImpl.h"

#include "model/shapes/ShapeDataImpl.h"

namespace shape_style {

// New shapes draw no outline: a miter-joined, flat-capped pen of style NoPen.
QPen defaultPen()
{
    QPen pen(Qt::NoPen);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

const QBrush &defaultBrush()
{
    static const QBrush brush(Qt::black, Qt::SolidPattern);
    return brush;
}

} // namespace shape_style

void ShapeImpl::initDefaults()
{
    unboundDependencies = true;
    brush = shape_style::defaultBrush();
    pen = shape_style::defaultPen();
    selected = active = excluded = false;
    horzReflection = vertReflection = contentLocked = false;
    opacity = 1.0;
    penIndex = brushIndex = -1;
    if (!shapeData.isValid())
        return;
    addReference(shapeData);
    dataImpl = shapeData.shapeDataImpl();
    dataImpl->registerUser(this);
}

void ShapeImpl::assignStyle(const mvShape &source)
{
    if (const ShapeImpl *other = source.shapeImpl())
        assignStyle(*other);
}

void ShapeImpl::assignStyle(const ShapeImpl &source)
{
    const ShapeImpl *other = &source;
    pen = other->pen;
    brush = other->brush;
    opacity = other->opacity;
    setMatrix(other->matrix());
    setName(other->name());
    excluded = other->excluded;
    nonSpacing = other->nonSpacing;
    contentLocked = other->isContentLocked();
}
