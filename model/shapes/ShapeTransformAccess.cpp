#include "model/shapes/Shape.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/geometry/DevicePixels.h"
#include "model/geometry/Rounding.h"
#include "model/shapes/ShapeHandleAccess.h"

#include <QSet>

#include <cmath>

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

// A combining transformation goes into the content itself when only this shape shows
// plain, unlocked contours placed by the identity.
bool bakesCombined(const ShapeImpl *shape)
{
    const ShapeDataImpl *data = shape_handle::liveData(shape);
    return !shape->contentLocked && data && !data->dataLocked && !data->builder.locksContent()
           && !data->isComposite() && data->referenceCount() <= 1 && shape->matrix().isIdentity();
}

// Components within 1e-12 of 0 become 0.
QTransform withoutDust(const QTransform &m)
{
    const auto clean = [](double v) { return std::fabs(v) <= 1e-12 ? 0.0 : v; };
    return QTransform(clean(m.m11()), clean(m.m12()), clean(m.m21()), clean(m.m22()), clean(m.dx()), clean(m.dy()));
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
    if (combine && shape_transform_access::bakesCombined(shape)) {
        shape->applyTransform(matrix, true);
        resetInkBox();
        return;
    }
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

void mvShape::applyTransform(const QTransform &matrix, bool roundPositions)
{
    if (ShapeImpl *shape = liveImpl())
        shape->applyTransform(matrix, roundPositions);
}

void mvShape::moveOriginToBounds()
{
    ShapeImpl *shape = liveImpl();
    if (!shape || hasImage(false))
        return;
    shape->applyTransform(QTransform(), false);
    const QRectF box = shape->inkBoxUnder(QTransform(), false, false);
    shape->applyTransform(QTransform::fromTranslate(-box.left(), -box.top()), true);
    QPointF origin = box.topLeft();
    if (coordinateRoundingSwitch())
        origin = QPointF(roundHalfAwayValue(origin.x()), roundHalfAwayValue(origin.y()));
    shape->setMatrix(shape_transform_access::withoutDust(QTransform::fromTranslate(origin.x(), origin.y())));
    shape->transformObject.changed();
    shape->inkBox = QRectF();
    shape->notifyChanged();
}
