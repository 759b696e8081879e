#include "model/shapes/ShapeImpl.h"

#include "model/shapes/ImageDifference.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeHandleAccess.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

bool ShapeImpl::renderToImage(QImage &image, QRectF &painted, bool stretch)
{
    ShapeDataImpl *data = shape_handle::liveData(this);
    if (image.isNull() || !data)
        return false;
    const QRectF area = data->ensureFullBoundingRect().adjusted(-1, -1, 1, 1);
    double scaleX = image.width() / area.width();
    double scaleY = image.height() / area.height();
    const double smaller = std::min(scaleX, scaleY);
    if (!(std::fabs(smaller) > 1e-12))
        return false;
    if (!stretch)
        scaleX = scaleY = smaller;
    const QTransform fit = QTransform::fromTranslate(-area.left(), -area.top()) * QTransform::fromScale(scaleX, scaleY);
    image.fill(0);
    painted = QRectF();
    QPainter painter(&image);
    QSet<const ShapeDataImpl *> walk;
    paintSilhouette(painter, fit, painted, walk);
    return !painted.isEmpty();
}

// A composite paints its members depth first, each under its own matrix first.
void ShapeImpl::paintSilhouette(QPainter &painter, const QTransform &placement, QRectF &painted,
                                QSet<const ShapeDataImpl *> &walk)
{
    ShapeDataImpl *data = dataImpl;
    if (!data || data->isReleased() || walk.contains(data))
        return;
    if (data->isComposite()) {
        walk.insert(data);
        for (const mvShape &member : data->includes.shapes()) {
            ShapeImpl *shape = member.shapeImpl();
            if (shape && !shape->isReleased())
                shape->paintSilhouette(painter, shape->matrix() * placement, painted, walk);
        }
        walk.remove(data);
        return;
    }
    data->ensurePaths();
    painter.fillPath(placement.map(data->closedPath), Qt::white);
    const QRectF bounds = data->closedPath.boundingRect();
    painted |= QRectF(0, 0, std::ceil(bounds.width() * std::fabs(placement.m11())),
                      std::ceil(bounds.height() * std::fabs(placement.m22())));
}

double ShapeImpl::rasterDifference(const QImage &reference, const QRectF &referenceRect, bool stretch)
{
    QImage rendered(reference.size(), QImage::Format_Mono);
    QRectF painted;
    if (!renderToImage(rendered, painted, stretch))
        return -1;
    return imageDifference(rendered, reference, painted, referenceRect, stretch);
}
