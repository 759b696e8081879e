#include "model/shapes/Shape.h"

#include "model/shapes/ShapeHandleAccess.h"

#include <QPainterPath>
#include <QSet>

namespace shape_geometry {

double squareOf(const ShapeImpl *shape, QSet<const ShapeDataImpl *> &walk)
{
    ShapeDataImpl *data = shape_handle::liveData(shape);
    if (!data || walk.contains(data))
        return 0;
    double sum = 0;
    if (data->isCompositeContent()) {
        walk.insert(data);
        for (const mvShape &member : data->includes.shapes())
            sum += squareOf(member.shapeImpl(), walk);
        walk.remove(data);
        return sum;
    }
    for (const mvContour &contour : qAsConst(data->contours))
        if (!contour.isNull() && contour.closed())
            sum += contour.cachedArea();
    return sum;
}

} // namespace shape_geometry

QRectF mvShape::boundingBox() const
{
    ShapeImpl *shape = liveImpl();
    return shape ? shape->boundingBox(false) : QRectF();
}

QRectF mvShape::fullBoundingBox() const
{
    ShapeDataImpl *data = shape_handle::liveData(*this);
    if (!data)
        return QRectF();
    return (boundingBox() | data->ensureFullBoundingRect()).adjusted(-1, -1, 1, 1);
}

QRectF mvShape::inkBox(const QTransform &matrix, bool forMetrics, bool skipNonSpacing) const
{
    ShapeImpl *shape = liveImpl();
    return shape ? shape->inkBoxUnder(matrix, forMetrics, skipNonSpacing) : QRectF();
}

double mvShape::getSquare() const
{
    QSet<const ShapeDataImpl *> walk;
    return shape_geometry::squareOf(liveImpl(), walk);
}

double mvShape::area() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data ? data->area() : 0;
}

bool mvShape::isComposite() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data && data->isComposite();
}

bool mvShape::isCompositeContent() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data && data->isCompositeContent();
}

bool mvShape::hasPath() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data && data->pathsValid;
}

void mvShape::ensurePaths()
{
    if (ShapeDataImpl *data = shape_handle::liveData(*this))
        data->ensurePaths();
}

QPainterPath mvShape::closedPath() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data ? data->closedPath : QPainterPath();
}

QPainterPath mvShape::openedPath() const
{
    const ShapeDataImpl *data = shape_handle::liveData(*this);
    return data ? data->openedPath : QPainterPath();
}

bool mvShape::contains(const QPointF &point) const
{
    ShapeDataImpl *data = shape_handle::liveData(*this);
    if (!data)
        return false;
    data->ensurePaths();
    return data->closedPath.contains(point);
}

QRectF mvShape::getCompositesBounding(const QTransform &matrix) const
{
    ShapeImpl *shape = liveImpl();
    return shape ? shape->inkBoxUnder(matrix, true, false) : QRectF();
}
