#include "model/shapes/NodeSearch.h"

#include "model/shapes/Shape.h"
#include "model/shapes/ShapeData.h"
#include "model/shapes/ShapeDataImpl.h"

#include <QLineF>

mvNode nearestNodeOfType(const QList<mvContour> &contours, const QPointF &point, int type, double distance)
{
    mvNode found;
    double best = distance;
    for (const mvContour &contour : contours)
        if (contour.hitTest(point, found, type, best))
            best = QLineF(found.position(), point).length();
    return found;
}

bool ShapeDataImpl::hitTestContours(const QPointF &point, mvNode &out, int typeMask, double tolerance) const
{
    const mvNode found = nearestNodeOfType(contours, point, typeMask, tolerance);
    if (found.isNull())
        return false;
    out = found;
    return true;
}

bool mvShapeData::hitTestContours(const QPointF &point, mvNode &out, int typeMask, double tolerance) const
{
    const ShapeDataImpl *data = liveImpl();
    return data && data->hitTestContours(point, out, typeMask, tolerance);
}

bool mvShape::hitTestContours(const QPointF &point, mvNode &out, int typeMask, double tolerance) const
{
    return shapeData().hitTestContours(point, out, typeMask, tolerance);
}
