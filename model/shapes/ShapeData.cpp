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
    const ShapeDataImpl *data = liveImpl();
    return data ? data->shapeType : ShapeUndefined;
}

QList<mvContour> mvShapeData::contours() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->contours : QList<mvContour>();
}

void mvShapeData::addContour(const mvContour &contour)
{
    if (ShapeDataImpl *data = liveImpl())
        data->addContour(contour);
}

void mvShapeData::addContours(const QList<mvContour> &list)
{
    if (ShapeDataImpl *data = liveImpl())
        data->addContours(list);
}

void mvShapeData::replaceContours(const QList<mvContour> &list)
{
    if (ShapeDataImpl *data = liveImpl())
        data->replaceContours(list);
}

void mvShapeData::assignContours(const bm::Shape &fontShape)
{
    if (ShapeDataImpl *data = liveImpl())
        data->assignContours(fontShape);
}

QMap<objId, mvContour> mvShapeData::assignContours(const QList<mvContour> &sources, QMap<objId, mvContour> reuse)
{
    if (ShapeDataImpl *data = liveImpl())
        data->assignContours(sources, reuse);
    return reuse;
}

bool mvShapeData::removeContour(const mvContour &contour)
{
    ShapeDataImpl *data = liveImpl();
    return data && data->removeContour(contour);
}

void mvShapeData::clearContours()
{
    if (ShapeDataImpl *data = liveImpl())
        data->clearContours();
}

double mvShapeData::setSvgContent(const QByteArray &bytes, bool convert)
{
    ShapeDataImpl *data = liveImpl();
    return data ? data->setSvgContent(bytes, convert) : 0;
}

mvShapeList mvShapeData::includes() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->includes : mvShapeList(nullptr);
}

QList<mvShape> mvShapeData::includesList() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->includes.shapes() : QList<mvShape>();
}

bool mvShapeData::goUp(const mvShape &shape)
{
    ShapeDataImpl *data = liveImpl();
    return data && data->goUp(shape);
}

bool mvShapeData::goDown(const mvShape &shape)
{
    ShapeDataImpl *data = liveImpl();
    return data && data->goDown(shape);
}

bool mvShapeData::sendToFront(const mvShape &shape)
{
    ShapeDataImpl *data = liveImpl();
    return data && data->sendToFront(shape);
}

bool mvShapeData::sendToBack(const mvShape &shape)
{
    ShapeDataImpl *data = liveImpl();
    return data && data->sendToBack(shape);
}

int mvShapeData::referenceCount() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->referenceCount() : 0;
}
