// Baking a transformation into shape data, and a shape's matrix into its data.
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include <QLinearGradient>

namespace shapebake {

// The contour's own matrix followed by the transformation goes into its nodes.
void bakeContour(const mvContour &contour, const QTransform &transform, bool roundPositions)
{
    ContourImpl *impl = contour.contourImpl();
    if (!impl || impl->isReleased())
        return;
    const QTransform placed = impl->transform * transform;
    for (mvNode node : impl->nodeList())
        node.setPosition(placed.map(node.position()), roundPositions);
    impl->transform = QTransform();
    impl->invalidateGeometry();
    impl->notifyChanged();
}

// Ink boxes and bounding rectangles of the shape and everything it includes; a shape met
// twice (a cycle of includes) is left after the first time.
void resetPlacedCaches(ShapeImpl *shape, QSet<const ShapeImpl *> &seen)
{
    if (!shape || seen.contains(shape))
        return;
    seen.insert(shape);
    shape->inkBox = QRectF();
    shape->inkBoxTransform = QTransform();
    ShapeDataImpl *data = shape->shapeData.isValid() ? shape->shapeData.shapeDataImpl() : nullptr;
    if (!data)
        return;
    data->boundingRect = QRectF();
    for (const mvShape &member : data->includes.shapes())
        resetPlacedCaches(member.shapeImpl(), seen);
}

// A linear gradient follows the outline it fills; other brushes stay as they are.
QBrush mappedBrush(const QBrush &brush, const QTransform &transform)
{
    const QGradient *gradient = brush.gradient();
    if (!gradient || gradient->type() != QGradient::LinearGradient)
        return brush;
    QLinearGradient mapped(*static_cast<const QLinearGradient *>(gradient));
    const QLinearGradient &source = *static_cast<const QLinearGradient *>(gradient);
    mapped.setStart(transform.map(source.start()));
    mapped.setFinalStop(transform.map(source.finalStop()));
    return QBrush(mapped);
}

// Stands in for the shape's combining matrix setter, which may bake a plain member
// directly; an included shape takes the placement into its matrix.
void combineIntoMatrix(ShapeImpl *shape, const QTransform &transform)
{
    if (shape && !shape->isReleased())
        shape->setMatrix(shape->matrix() * transform);
}

} // namespace shapebake

void ShapeDataImpl::bakeTransform(const QTransform &transform, bool roundPositions)
{
    if (transform.type() == QTransform::TxNone)
        return;
    boundingRect = QRectF();
    const QList<mvContour> before = contours;
    for (const mvContour &contour : before)
        if (!contour.isComplete())
            removeContour(contour);
    for (const mvContour &contour : qAsConst(contours))
        shapebake::bakeContour(contour, transform, roundPositions);
    for (mvGuideLine guide : qAsConst(guidelines))
        guide.applyTransform(transform);
    for (mvPinPoint pin : qAsConst(pinPoints))
        pin.setPoint(transform.map(pin.point()));
    invalidateGeometry();
    notifyChanged();
}

void ShapeImpl::applyTransform(const QTransform &transform, bool roundPositions)
{
    QSet<const ShapeImpl *> seen;
    shapebake::resetPlacedCaches(this, seen);
    const QTransform placed = matrix() * transform;
    ShapeDataImpl *data = shapeData.isValid() ? shapeData.shapeDataImpl() : nullptr;
    if (!data || data->shapeType != ShapeContours) {
        setMatrix(placed);
        return;
    }
    for (const mvShape &member : data->includes.shapes())
        shapebake::combineIntoMatrix(member.shapeImpl(), placed);
    data->bakeTransform(placed, roundPositions);
    brush = shapebake::mappedBrush(brush, placed);
    setMatrix(QTransform());
    transformObject.changed();
    notifyChanged();
}
