#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeHandleAccess.h"
#include "model/shapes/ShapeImpl.h"

namespace shape_bounds_detail {

QRectF contoursBounds(const QList<mvContour> &contours)
{
    QRectF bounds;
    for (const mvContour &contour : contours) {
        const ContourImpl *impl = contour.contourImpl();
        if (impl && !impl->isReleased())
            bounds |= impl->transform.mapRect(contour.boundingBox());
    }
    return bounds;
}

} // namespace shape_bounds_detail

void ShapeDataImpl::updateBoundingRect()
{
    boundingRect = QRectF();
    ensureBoundingRect();
}

QRectF ShapeDataImpl::ensureBoundingRect()
{
    QSet<const ShapeDataImpl *> walk;
    return ensureBoundingRect(walk);
}

QRectF ShapeDataImpl::ensureBoundingRect(QSet<const ShapeDataImpl *> &walk)
{
    if (!boundingRect.isNull() || walk.contains(this))
        return boundingRect;
    walk.insert(this);
    boundingRect = contentBounds(walk);
    walk.remove(this);
    return boundingRect;
}

QRectF ShapeDataImpl::contentBounds(QSet<const ShapeDataImpl *> &walk)
{
    if (isCompositeContent()) {
        QRectF bounds;
        for (const mvShape &member : includes.shapes()) {
            ShapeImpl *shape = shape_handle::liveShape(member);
            if (shape && users.contains(shape))
                break;
            if (shape && shape->dataImpl)
                bounds |= shape->matrix().mapRect(shape->boundingBox(false, walk));
        }
        return bounds;
    }
    switch (shapeType) {
    case ShapeContours:
        return shape_bounds_detail::contoursBounds(contours);
    case ShapeImage:
        return pictureRect();
    default:
        // Stickers are not part of this build.
        return QRectF();
    }
}

QRectF ShapeDataImpl::ensureFullBoundingRect()
{
    if (!fullBoundingRect.isNull())
        return fullBoundingRect;
    QSet<const ShapeDataImpl *> walk{this};
    QRectF bounds = ensureBoundingRect();
    for (const mvShape &member : includes.shapes()) {
        ShapeImpl *shape = shape_handle::liveShape(member);
        if (shape && shape->dataImpl)
            bounds |= shape->matrix().mapRect(shape->boundingBox(false, walk));
    }
    fullBoundingRect = bounds;
    return fullBoundingRect;
}

QRectF ShapeDataImpl::pictureRect() const
{
    if (svgData.isEmpty())
        return QRectF(0, 0, image.width(), image.height());
    bm::Rect box;
    for (const bm::Shape &shape : svgRenderer.shapes())
        box.unite(shape.boundingBox(bm::Matrix(), false));
    if (!box.isValid())
        return QRectF();
    return QRectF(QPointF(box.x1, box.y1), QPointF(box.x2, box.y2));
}
