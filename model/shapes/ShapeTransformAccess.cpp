#include "model/shapes/Shape.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/geometry/DevicePixels.h"
#include "model/shapes/ShapeHandleAccess.h"

#include <QSet>

namespace shape_transform_access {

void resetInkBoxes(ShapeImpl *shape, QSet<const ShapeImpl *> &seen)
{
    if (!shape || seen.contains(shape))
        return;
    seen.insert(shape);
    shape->inkBox = QRectF();
    shape->inkBoxTransform = QTransform();
    ShapeDataImpl *data = shape_handle::liveData(shape);
    if (!data)
        return;
    data->boundingRect = QRectF();
    for (const mvShape &member : data->includes.shapes())
        resetInkBoxes(member.shapeImpl(), seen);
}

} // namespace shape_transform_access

QTransform mvShape::transform() const
{
    const ShapeImpl *shape = liveImpl();
    return shape ? shape->matrix() : QTransform();
}

mvTransform mvShape::mv_transform() const
{
    const ShapeImpl *shape = liveImpl();
    return shape ? shape->transformObject : mvTransform();
}

void mvShape::setMvTransform(const mvTransform &transform)
{
    ShapeImpl *shape = liveImpl();
    if (!shape || shape->transformObject == transform)
        return;
    shape->removeReference(shape->transformObject);
    shape->transformObject = transform;
    shape->addReference(transform);
    shape->inkBox = QRectF();
    shape->notifyChanged();
}

void mvShape::setTransform(const QTransform &matrix, bool combine)
{
    ShapeImpl *shape = liveImpl();
    if (!shape)
        return;
    QTransform next = combine ? shape->matrix() * matrix : matrix;
    cleanTransform(next, coordinateRoundingSwitch());
    shape->setMatrix(next);
    shape->transformObject.changed();
    resetInkBox();
    shape->notifyChanged();
}

void mvShape::resetInkBox()
{
    QSet<const ShapeImpl *> seen;
    shape_transform_access::resetInkBoxes(liveImpl(), seen);
}
