#include "model/shapes/Shape.h"

#include "model/shapes/ImageDifference.h"
#include "model/shapes/ShapeExport.h"
#include "model/shapes/ShapeHandleAccess.h"

bool mvShape::renderToImage(QImage &image, QRectF &painted, bool stretch) const
{
    ShapeImpl *shape = liveImpl();
    return shape && shape->renderToImage(image, painted, stretch);
}

double mvShape::renderedDifference(const mvShape &other, int size, bool stretch) const
{
    if (size <= 0)
        return -1.0;
    QImage reference(size, size, QImage::Format_Mono);
    QRectF referenceRect;
    if (!other.renderToImage(reference, referenceRect, stretch))
        return -1.0;
    QImage rendered(size, size, QImage::Format_Mono);
    QRectF renderedRect;
    if (!renderToImage(rendered, renderedRect, stretch))
        return -1.0;
    return ::imageDifference(rendered, reference, renderedRect, referenceRect, stretch);
}

double mvShape::rasterDifference(const QImage &reference, const QRectF &referenceRect, bool stretch) const
{
    ShapeImpl *shape = liveImpl();
    return shape ? shape->rasterDifference(reference, referenceRect, stretch) : -1.0;
}

double mvShape::imageDifference(const QImage &rendered, const QImage &reference, const QRectF &renderedRect,
                                const QRectF &referenceRect, bool stretch)
{
    return ::imageDifference(rendered, reference, renderedRect, referenceRect, stretch);
}

bool mvShape::cutContour(const mvContour &knife, const QTransform &placement, QList<mvContour> *inner,
                         QList<mvContour> *outer)
{
    ShapeImpl *shape = liveImpl();
    return shape && shape->cutContour(knife, placement, inner, outer);
}

void mvShape::convertToBmShape(bm::Shape &target, int mode) const
{
    if (liveImpl())
        ::convertToBmShape(*this, target, mode);
}

void mvShape::copyToBmShape(bm::Shape &target) const
{
    if (const ShapeImpl *shape = liveImpl())
        shape->copyToBmShape(target);
}

bool mvShape::svgContentShapes(QList<mvShape> &out) const
{
    return liveImpl() && ::svgContentShapes(*this, out);
}
