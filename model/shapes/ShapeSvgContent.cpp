#include "model/shapes/Shape.h"

#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

// The offset goes into the matrix even where a combining transform would bake it: a
// picture has no nodes to take it.
void mvShape::setSvgContent(const QByteArray &bytes)
{
    ShapeImpl *shape = shapeImpl();
    if (!shape || shape->isReleased() || !shape->dataImpl || shape->dataImpl->isReleased())
        return;
    const QPointF origin = shape->dataImpl->loadSvgContent(bytes).viewBoxOrigin;
    if (origin.isNull())
        return;
    shape->setMatrix(shape->matrix() * QTransform::fromTranslate(origin.x(), origin.y()));
    shape->transformObject.changed();
    shape->inkBox = QRectF();
    shape->notifyChanged();
}
