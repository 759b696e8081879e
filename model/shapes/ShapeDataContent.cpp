#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include <algorithm>

ShapeDataImpl *mvShapeData::liveImpl() const
{
    ShapeDataImpl *data = shapeDataImpl();
    return data && !data->isReleased() ? data : nullptr;
}

// Sorted by id: the users set has no order of its own.
QList<mvShape> mvShapeData::usingShapes() const
{
    QList<mvShape> shapes;
    if (const ShapeDataImpl *data = liveImpl())
        for (ShapeImpl *user : data->users)
            shapes.append(mvShape(user));
    std::sort(shapes.begin(), shapes.end(), [](const mvShape &a, const mvShape &b) { return a.id() < b.id(); });
    return shapes;
}

void mvShapeData::unpackContours()
{
    if (const ShapeDataImpl *data = liveImpl())
        for (const mvContour &contour : data->contours)
            if (const ContourImpl *impl = contour.contourImpl())
                impl->ensureUnpacked();
}

QImage mvShapeData::image() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->image : QImage();
}

void mvShapeData::setImage(const QImage &picture)
{
    ShapeDataImpl *data = liveImpl();
    if (!data)
        return;
    data->image = picture.copy();
    data->shapeType = ShapeImage;
    data->invalidateGeometry();
    data->notifyChanged();
}

QImage *mvShapeData::imagePtr() const
{
    ShapeDataImpl *data = liveImpl();
    return data ? &data->image : nullptr;
}

QByteArray mvShapeData::svgData() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->svgData : QByteArray();
}

SvgPicture *mvShapeData::svgRenderer() const
{
    ShapeDataImpl *data = liveImpl();
    return data ? &data->svgRenderer : nullptr;
}

bool mvShapeData::dataLocked() const
{
    const ShapeDataImpl *data = liveImpl();
    return data && data->dataLocked;
}

void mvShapeData::setDataLocked(bool locked)
{
    ShapeDataImpl *data = liveImpl();
    if (!data || data->dataLocked == locked)
        return;
    data->dataLocked = locked;
    data->notifyChanged();
}

mvObject mvShapeData::sticker() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->sticker : mvNull();
}

mvObject mvShapeData::builder() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->builder : mvNull();
}

QString mvShapeData::note() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->note : QString();
}

void mvShapeData::setNote(const QString &text)
{
    ShapeDataImpl *data = liveImpl();
    if (!data || data->note == text)
        return;
    data->note = text;
    data->notifyChanged();
}

bool mvShapeData::hasNote() const
{
    return !note().isEmpty();
}
