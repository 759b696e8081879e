#include "model/shapes/ContourOrientation.h"

#include "model/segments/ContourSegmentWalk.h"

#include <algorithm>
#include <cmath>

namespace contour_orientation {

namespace detail {

// The derivative of the Bézier segment at t, from the differences of its control points.
QPointF derivativeAt(const CurveEx &segment, double t)
{
    const QPointF *p = segment.points;
    const double s = 1 - t;
    switch (segment.countPoints) {
    case 2:
        return p[1] - p[0];
    case 3:
        return 2 * (s * (p[1] - p[0]) + t * (p[2] - p[1]));
    case 4:
        return 3 * (s * s * (p[1] - p[0]) + 2 * s * t * (p[2] - p[1]) + t * t * (p[3] - p[2]));
    default:
        return QPointF();
    }
}

// The integral of x dy - y dx over the segment. Its integrand has degree 5 at most, which
// three-point Gauss-Legendre integrates exactly.
double segmentCrossIntegral(const CurveEx &segment)
{
    static const double offset = std::sqrt(15.0) / 10;
    static const double nodes[3] = {0.5 - offset, 0.5, 0.5 + offset};
    static const double weights[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const QPointF p = segment.pointAt(nodes[i]);
        const QPointF d = derivativeAt(segment, nodes[i]);
        sum += weights[i] * (p.x() * d.y() - p.y() * d.x());
    }
    return sum;
}

} // namespace detail

QVector<CurveEx> segmentsOf(const mvContour &contour)
{
    QVector<CurveEx> out;
    forEachContourSegment(contour, [&out](const CurveEx &segment) { out.append(segment); });
    return out;
}

double signedArea(const mvContour &contour)
{
    const QVector<CurveEx> segments = segmentsOf(contour);
    if (segments.isEmpty())
        return 0;
    double sum = 0;
    for (const CurveEx &segment : segments)
        sum += detail::segmentCrossIntegral(segment);
    const QPointF end = segments.last().p1();
    const QPointF start = segments.first().p0();
    sum += end.x() * start.y() - end.y() * start.x();
    return sum / 2;
}

bool isPositive(const mvContour &contour)
{
    return signedArea(contour) > 0;
}

QPainterPath outlinePath(const mvContour &contour)
{
    QPainterPath path;
    const QVector<CurveEx> segments = segmentsOf(contour);
    if (segments.isEmpty())
        return path;
    path.moveTo(segments.first().p0());
    for (const CurveEx &segment : segments)
        segment.appendToPath(path, false);
    path.closeSubpath();
    return path;
}

bool containsPoint(const mvContour &contour, const QPointF &point)
{
    QPainterPath path = outlinePath(contour);
    path.setFillRule(Qt::WindingFill);
    return path.contains(point);
}

void reverse(const mvContour &contour)
{
    ContourImpl *impl = contour.contourImpl();
    if (!impl || impl->nodeCount() < 2)
        return;
    mvNodeList nodes = impl->nodeList();
    if (impl->isClosed())
        std::reverse(nodes.begin() + 1, nodes.end());
    else
        std::reverse(nodes.begin(), nodes.end());
    impl->replaceNodes(nodes);
}

} // namespace contour_orientation
