#include "model/shapes/ContourOrientation.h"

#include "model/contours/Contour.h"
#include "model/segments/ContourSegmentWalk.h"

#include <algorithm>

namespace contour_orientation {

namespace detail {

double cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// The derivative of the segment's Bezier form at t.
QPointF derivative(const CurveEx &segment, double t)
{
    const QPointF *p = segment.points;
    const double u = 1 - t;
    switch (segment.countPoints) {
    case 3:
        return 2 * (u * (p[1] - p[0]) + t * (p[2] - p[1]));
    case 4:
        return 3 * (u * u * (p[1] - p[0]) + 2 * u * t * (p[2] - p[1]) + t * t * (p[3] - p[2]));
    default:
        return p[1] - p[0];
    }
}

// Half the integral of x dy - y dx; the integrand has degree 5 at most, which three
// Gauss-Legendre points integrate exactly.
double segmentArea(const CurveEx &segment)
{
    if (segment.countPoints == 2)
        return cross(segment.points[0], segment.points[1]) / 2;
    static const double nodes[3] = {0.5 - 0.5 * 0.7745966692414834, 0.5, 0.5 + 0.5 * 0.7745966692414834};
    static const double weights[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += weights[i] * cross(segment.pointAt(nodes[i]), derivative(segment, nodes[i]));
    return sum / 2;
}
} // namespace detail

double signedArea(const mvContour &contour)
{
    if (contour.nodesCount() < 2)
        return 0;
    double area = 0;
    QPointF start, end;
    bool first = true;
    forEachContourSegment(contour, [&](const CurveEx &segment) {
        if (segment.countPoints < 2)
            return;
        if (first)
            start = segment.p0();
        first = false;
        end = segment.p1();
        area += detail::segmentArea(segment);
    });
    return first ? 0 : area + detail::cross(end, start) / 2;
}

QPainterPath outlinePath(const mvContour &contour)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    bool first = true;
    forEachContourSegment(contour, [&](const CurveEx &segment) {
        if (segment.countPoints < 2)
            return;
        if (first)
            path.moveTo(segment.p0());
        first = false;
        segment.appendToPath(path, false);
    });
    if (contour.closed())
        path.closeSubpath();
    return path;
}

bool containsOrCuts(const mvContour &outer, const mvContour &inner)
{
    const QPainterPath outerPath = outlinePath(outer);
    const QPainterPath innerPath = outlinePath(inner);
    if (outerPath.contains(innerPath))
        return true;
    return outerPath.intersects(innerPath) && !innerPath.contains(outerPath);
}

void reverse(const mvContour &contour)
{
    ContourImpl *impl = contour.contourImpl();
    if (!impl || impl->nodeCount() < 2)
        return;
    mvNodeList nodes = impl->nodeList();
    std::reverse(contour.closed() ? nodes.begin() + 1 : nodes.begin(), nodes.end());
    impl->replaceNodes(nodes);
    impl->invalidateGeometry();
}

} // namespace contour_orientation
