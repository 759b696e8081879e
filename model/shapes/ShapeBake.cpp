// Baking a transformation into shape data, and a shape's matrix into its data.
#include "model/shapes/Shape.h"
#include "model/shapes/ShapeHandleAccess.h"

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
    shape_transform_access::resetInkBoxes(this, seen);
    const QTransform placed = matrix() * transform;
    ShapeDataImpl *data = shapeData.isValid() ? shapeData.shapeDataImpl() : nullptr;
    if (!data || data->shapeType != ShapeContours) {
        setMatrix(placed);
        return;
    }
    for (mvShape member : data->includes.shapes())
        member.setTransform(placed, true);
    data->bakeTransform(placed, roundPositions);
    brush = shapebake::mappedBrush(brush, placed);
    setMatrix(QTransform());
    transformObject.changed();
    notifyChanged();
}
