#include "model/shapes/ShapeImpl.h"

#include "model/preferences/PreferenceValues.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeHandleAccess.h"

#include <QLineF>
#include <QPainterPathStroker>

#include <algorithm>

namespace shape_extent_detail {

// Half the stroke on each side, or the reach of a miter at a sharp corner.
double penMargin(const QPen &pen)
{
    const double width = pen.widthF();
    const double miter = pen.joinStyle() == Qt::MiterJoin ? pen.miterLimit() * width : 0;
    return std::max(0.75 * width, miter);
}

bool isPenVisible(const QPen &pen)
{
    return pen.style() != Qt::NoPen && pen.color().alpha() != 0;
}

} // namespace shape_extent_detail

QRectF ShapeImpl::boundingBox(bool ignorePen)
{
    QSet<const ShapeDataImpl *> walk;
    return boundingBox(ignorePen, walk);
}

QRectF ShapeImpl::boundingBox(bool ignorePen, QSet<const ShapeDataImpl *> &walk)
{
    ShapeDataImpl *data = shape_handle::liveData(this);
    if (!data)
        return QRectF();
    const QRectF bounds = data->ensureBoundingRect(walk);
    if (ignorePen || bounds.isNull() || !shape_extent_detail::isPenVisible(pen))
        return bounds;
    const double margin = shape_extent_detail::penMargin(pen);
    return bounds.adjusted(-margin, -margin, margin, margin);
}

QRectF ShapeImpl::inkBoxUnder(const QTransform &transformation, bool forMetrics, bool skipNonSpacing)
{
    QSet<const ShapeDataImpl *> walk;
    return inkBoxUnder(transformation, forMetrics, skipNonSpacing, walk);
}

// The stroked box is not cached: the pen may change without the box being reset.
QRectF ShapeImpl::inkBoxUnder(const QTransform &transformation, bool forMetrics, bool skipNonSpacing,
                              QSet<const ShapeDataImpl *> &walk)
{
    ShapeDataImpl *data = shape_handle::liveData(this);
    if (!data || walk.contains(data))
        return QRectF();
    const bool withStroke = !(forMetrics && pref::metricsToStroke);
    const bool stroked = strokesPen(withStroke);
    if (!inkBox.isNull() && !stroked && transformation == inkBoxTransform && withStroke == inkBoxWithStroke &&
        skipNonSpacing == inkBoxSkipNonSpacing)
        return inkBox;
    inkBoxTransform = transformation;
    inkBoxWithStroke = withStroke;
    inkBoxSkipNonSpacing = skipNonSpacing;
    inkBox = QRectF();
    const QTransform placement = matrix() * transformation;
    const bool contentIncludes = data->isCompositeContent();
    walk.insert(data);
    for (const mvShape &member : data->includes.shapes()) {
        ShapeImpl *shape = shape_handle::liveData(member) ? member.shapeImpl() : nullptr;
        if (!shape || (skipNonSpacing && shape->nonSpacing))
            continue;
        if (shape->dataImpl->shapeType == ShapeImage || contentIncludes || shape->dataImpl->isComposite())
            inkBox |= shape->inkBoxUnder(placement, forMetrics, skipNonSpacing, walk);
    }
    walk.remove(data);
    if (data->shapeType == ShapeImage) {
        inkBox = placement.mapRect(data->pictureRect());
        return inkBox;
    }
    if (contentIncludes)
        return inkBox;
    if (stroked)
        return inkBox | strokedBox(placement);
    for (const mvContour &contour : qAsConst(data->contours))
        if (!contour.isNull())
            inkBox |= contour.inkBox(placement);
    return inkBox;
}

bool ShapeImpl::strokesPen(bool withStroke) const
{
    const ShapeDataImpl *data = shape_handle::liveData(this);
    return withStroke && data && data->shapeType == ShapeContours && !data->isCompositeContent() &&
           shape_extent_detail::isPenVisible(pen) && pen.widthF() > 0;
}

QRectF ShapeImpl::strokedBox(const QTransform &placement) const
{
    ShapeDataImpl *data = dataImpl;
    data->ensurePaths();
    const QTransform linear(placement.m11(), placement.m12(), placement.m21(), placement.m22(), 0, 0);
    QPen scaled = pen;
    scaled.setWidthF(QLineF(QPointF(), linear.map(QPointF(pen.widthF(), 0))).length());
    const QPainterPathStroker stroker(scaled);
    return stroker.createStroke(placement.map(data->openedPath)).boundingRect() |
           stroker.createStroke(placement.map(data->closedPath)).boundingRect();
}
