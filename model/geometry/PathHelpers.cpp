#include "model/geometry/PathHelpers.h"

#include "model/geometry/LineHelpers.h"

#include "brelmark/geometry/curves/Curve.h"

#include <array>

namespace pathhelpersdetail {

bm::Point bmPoint(const QPointF &p) { return bm::Point(p.x(), p.y()); }

// The cubic from `from` through the three elements at index; `from` moves to its end.
bool cubicNearPoint(const QPainterPath &path, int index, QPointF &from, const QPointF &p, double r)
{
    const bm::Curve curve(bmPoint(from), bmPoint(path.elementAt(index)),
                          bmPoint(path.elementAt(index + 1)), bmPoint(path.elementAt(index + 2)));
    std::array<bm::Point, bm::kMaxRenderSamples> samples;
    const int count = curve.render(samples, 20);
    for (int i = 0; i < count; ++i) {
        const QPointF to(samples[i].x, samples[i].y);
        if (r > distanceToSegment(from, to, p))
            return true;
        from = to;
    }
    from = path.elementAt(index + 2);
    return false;
}

bool walkNearPoint(const QPointF &p, double r, const QPainterPath &path)
{
    QPointF current;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element &element = path.elementAt(i);
        if (element.isMoveTo()) {
            current = element;
        } else if (element.isLineTo()) {
            if (r > distanceToSegment(current, element, p))
                return true;
            current = element;
        } else if (element.isCurveTo() && i + 2 < count) {
            if (cubicNearPoint(path, i, current, p, r))
                return true;
            i += 2;
        }
    }
    return false;
}

} // namespace pathhelpersdetail

bool pathNearPoint(const QPointF &p, double r, const QPainterPath &path, bool exact)
{
    const QRectF around(p.x() - r, p.y() - r, 2 * r, 2 * r);
    const QRectF bounds = path.boundingRect().adjusted(-0.001, -0.001, 0.001, 0.001);
    if (!around.intersects(bounds))
        return false;
    if (exact) {
        QPainterPath circle;
        circle.addEllipse(p, r, r);
        return path.intersects(circle);
    }
    return pathhelpersdetail::walkNearPoint(p, r, path);
}

bool isPathAreaPositive(const QPainterPath &path)
{
    const auto cross = [](const QPointF &a, const QPointF &b) { return a.x() * b.y() - a.y() * b.x(); };
    double sum = 0;
    QPointF previous, subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element &element = path.elementAt(i);
        const QPointF point = element;
        if (element.isMoveTo()) {
            if (i > 0)
                sum += cross(previous, subpathStart);
            subpathStart = point;
        } else {
            sum += cross(previous, point);
        }
        previous = point;
    }
    return sum > 0;
}
