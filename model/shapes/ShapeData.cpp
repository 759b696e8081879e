#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeDataImpl.h"

mvShapeData::mvShapeData() : mvObject(new ShapeDataImpl) {}

mvShapeData::mvShapeData(const mvObject &other) : mvObject(dynamic_cast<ShapeDataImpl *>(other.impl())) {}

mvShapeData::mvShapeData(ShapeDataImpl *impl) : mvObject(impl) {}

mvShapeData::mvShapeData(const bm::Shape &fontShape) : mvObject(new ShapeDataImpl(fontShape)) {}

ShapeDataImpl *mvShapeData::shapeDataImpl() const
{
    return static_cast<ShapeDataImpl *>(impl());
}

int mvShapeData::shapeType() const
{
    const ShapeDataImpl *data = shapeDataImpl();
    return data ? data->shapeType : ShapeUndefined;
}

QList<mvContour> mvShapeData::contours() const
{
    return shapeDataImpl()->contours;
}

void mvShapeData::addContour(const mvContour &contour)
{
    shapeDataImpl()->addContour(contour);
}

void mvShapeData::addContours(const QList<mvContour> &list)
{
    shapeDataImpl()->addContours(list);
}

void mvShapeData::replaceContours(const QList<mvContour> &list)
{
    shapeDataImpl()->replaceContours(list);
}

void mvShapeData::assignContours(const bm::Shape &fontShape)
{
    shapeDataImpl()->assignContours(fontShape);
}

QMap<objId, mvContour> mvShapeData::assignContours(const QList<mvContour> &sources, QMap<objId, mvContour> reuse)
{
    shapeDataImpl()->assignContours(sources, reuse);
    return reuse;
}

bool mvShapeData::removeContour(const mvContour &contour)
{
    return shapeDataImpl()->removeContour(contour);
}

void mvShapeData::clearContours()
{
    shapeDataImpl()->clearContours();
}

double mvShapeData::setSvgContent(const QByteArray &bytes, bool convert)
{
    return shapeDataImpl()->setSvgContent(bytes, convert);
}

mvShapeList mvShapeData::includes() const
{
    return shapeDataImpl()->includes;
}

QList<mvShape> mvShapeData::includesList() const
{
    return shapeDataImpl()->includes.shapes();
}

bool mvShapeData::goUp(const mvShape &shape)
{
    return shapeDataImpl()->goUp(shape);
}

bool mvShapeData::goDown(const mvShape &shape)
{
    return shapeDataImpl()->goDown(shape);
}

bool mvShapeData::sendToFront(const mvShape &shape)
{
    return shapeDataImpl()->sendToFront(shape);
}

bool mvShapeData::sendToBack(const mvShape &shape)
{
    return shapeDataImpl()->sendToBack(shape);
}

int mvShapeData::referenceCount() const
{
    const ShapeDataImpl *data = shapeDataImpl();
    return data ? data->referenceCount() : 0;
}
