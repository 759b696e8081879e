#include "model/geometry/DevicePixels.h"

#include "model/geometry/Rounding.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>

QPointF snapToDevicePixel(const QPointF &p, const QTransform &view, const QTransform *inverse)
{
    const QPointF snapped = roundedPoint(view.map(p));
    return inverse ? inverse->map(snapped) : view.inverted().map(snapped);
}

void snapLineToDevicePixels(QLineF &line, const QTransform &view, const QTransform *inverse)
{
    const QTransform back = inverse ? *inverse : view.inverted();
    line = QLineF(snapToDevicePixel(line.p1(), view, &back), snapToDevicePixel(line.p2(), view, &back));
}

void snapPathToDevicePixels(QPainterPath &path, const QTransform &view)
{
    const QTransform back = view.inverted();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF snapped = snapToDevicePixel(path.elementAt(i), view, &back);
        path.setElementPositionAt(i, snapped.x(), snapped.y());
    }
}

void cleanTransform(QTransform &t, bool enabled)
{
    if (!enabled)
        return;
    const double dx = roundHalfAwayValue(t.dx()), dy = roundHalfAwayValue(t.dy());
    const bool plainScale = std::fabs(t.m12()) <= bm::kFuzzyTolerance
                            && std::fabs(t.m21()) <= bm::kFuzzyTolerance
                            && bm::fuzzyEqual(t.m11(), 1) && bm::fuzzyEqual(t.m22(), 1);
    if (plainScale)
        t = QTransform(1, 0, 0, 1, dx, dy);
    else
        t = QTransform(t.m11(), t.m12(), t.m21(), t.m22(), dx, dy);
}
