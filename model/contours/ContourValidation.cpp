#include "model/contours/ContourImpl.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

bool ContourImpl::update()
{
    invalidateGeometry();
    segments.clear();
    segmentCount = 0;
    ensureUnpacked();
    if (nodes.size() <= 1)
        return true;
    renumberNodes();
    validateRadii();
    return true;
}

namespace radius_limits {

const QString validatedRadiusKey = QStringLiteral("validated_radius");

// Half the distance to a neighbouring corner, keeping the radius' sign.
double limitedTo(double radius, const mvNode &node, const mvNode &neighbour)
{
    const double half = node.distanceTo(neighbour) / 2;
    return std::fabs(radius) > half ? std::copysign(half, radius) : radius;
}

} // namespace radius_limits

void ContourImpl::validateRadii()
{
    ensureUnpacked();
    mvNodeList corners;
    for (const mvNode &node : nodes) {
        if (!node.isNull() && node.isSmartAngle() && node.smartAngleR() != 0)
            corners.append(node);
    }
    if (corners.isEmpty())
        return;
    const int k = corners.size();
    if (k == 1) {
        QPolygonF points;
        for (const mvNode &node : nodes)
            points.append(node.position());
        const QRectF box = points.boundingRect();
        const double half = std::min(box.width(), box.height()) / 2;
        mvNode corner = corners.first();
        const double radius = corner.smartAngleR();
        corner.setProperty(radius_limits::validatedRadiusKey, radius > half ? half : radius);
        return;
    }
    for (int i = 0; i < k; ++i) {
        mvNode corner = corners.at(i);
        double radius = corner.smartAngleR();
        radius = radius_limits::limitedTo(radius, corner, corners.at((i + 1) % k));
        radius = radius_limits::limitedTo(radius, corner, corners.at((i + k - 1) % k));
        corner.setProperty(radius_limits::validatedRadiusKey, radius);
    }
}
