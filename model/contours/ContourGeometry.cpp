#include "model/contours/Contour.h"

#include "model/segments/ContourSegmentWalk.h"

#include <cmath>

namespace contour_geometry_detail {

// The exact derivative by parameter (ContourSegment's tangent is scaled by kind).
QPointF segmentDerivative(const CurveEx &segment, double t)
{
    const QPointF *p = segment.points;
    const double u = 1 - t;
    switch (segment.countPoints) {
    case 2:
        return p[1] - p[0];
    case 3:
        return 2 * u * (p[1] - p[0]) + 2 * t * (p[2] - p[1]);
    default:
        return 3 * u * u * (p[1] - p[0]) + 6 * u * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
    }
}

// Green's theorem over one segment: the integral of (x dy - y dx) / 2. The integrand of a
// cubic is of degree 5, which three Gauss-Legendre points integrate exactly.
double segmentArea(const CurveEx &segment)
{
    if (segment.countPoints < 2 || segment.countPoints > 4)
        return 0;
    static const double nodes[3] = {0.5 - 0.5 * std::sqrt(0.6), 0.5, 0.5 + 0.5 * std::sqrt(0.6)};
    static const double weights[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const QPointF p = segment.pointAt(nodes[i]);
        const QPointF d = segmentDerivative(segment, nodes[i]);
        sum += weights[i] * (p.x() * d.y() - p.y() * d.x());
    }
    return sum / 2;
}

// The part of one segment between two positions; nothing for an empty part.
void appendPiece(const CurveEx &segment, double from, double to, QVector<CurveEx> &out)
{
    if (to - from <= 1e-12)
        return;
    CurveEx piece = segment.subSegment(from, to);
    piece.leftIdx = segment.leftIdx;
    piece.rightIdx = segment.rightIdx;
    piece.contourIx = segment.contourIx;
    piece.paramT = segment.paramT;
    piece.subRangeStart = from;
    piece.subRangeEnd = to;
    out.append(piece);
}

// The pieces between two parameters with 0 <= from <= to <= segment count.
void appendForward(const QVector<CurveEx> &segments, double from, double to, QVector<CurveEx> &out)
{
    const int count = segments.size();
    const int first = int(from);
    for (int i = first; i < count && i <= to; ++i) {
        const double start = i == first ? from - first : 0;
        const double end = to - i < 1 ? to - i : 1;
        appendPiece(segments.at(i), start, end, out);
    }
}

} // namespace contour_geometry_detail

const QVector<CurveEx> &mvContour::segments() const
{
    ContourImpl *contour = contourImpl();
    if (contour->currentSegmentIndex >= 0)
        return contour->segments;
    contour->segments.clear();
    forEachContourSegment(*this, [contour](const CurveEx &segment) {
        contour->segments.append(segment);
        contour->segments.last().updateBRect();
    });
    contour->segmentCount = contour->segments.size();
    contour->currentSegment = contour->segments.isEmpty() ? CurveEx() : contour->segments.first();
    contour->currentSegmentIndex = 0;
    return contour->segments;
}

const QPainterPath &mvContour::path() const
{
    ContourImpl *contour = contourImpl();
    if (!contour->outlinePath.isEmpty())
        return contour->outlinePath;
    const QVector<CurveEx> &list = segments();
    if (list.isEmpty())
        return contour->outlinePath;
    QPainterPath path(list.first().p0());
    for (const CurveEx &segment : list)
        segment.appendToPath(path, false);
    if (contour->closed)
        path.closeSubpath();
    contour->outlinePath = path;
    return contour->outlinePath;
}

double mvContour::cachedArea() const
{
    ContourImpl *contour = contourImpl();
    if (contour->cachedAreaValid)
        return contour->cachedArea;
    double area = 0;
    if (contour->closed)
        for (const CurveEx &segment : segments())
            area += contour_geometry_detail::segmentArea(segment);
    contour->cachedArea = area;
    contour->cachedAreaValid = true;
    return area;
}

QRectF mvContour::boundingBox() const
{
    ContourImpl *contour = contourImpl();
    if (contour->bounds.isNull() && !segments().isEmpty()) {
        BoundsAccumulator bounds;
        for (const CurveEx &segment : segments())
            segment.addTransformedBounds(bounds, QTransform());
        contour->bounds = QRectF(QPointF(bounds.x1, bounds.y1), QPointF(bounds.x2, bounds.y2));
    }
    return contour->bounds;
}

QRectF mvContour::inkBox(const QTransform &transformation) const
{
    const QTransform placed = contourImpl()->transform * transformation;
    BoundsAccumulator bounds;
    for (const CurveEx &segment : segments())
        segment.addTransformedBounds(bounds, placed);
    if (bounds.empty)
        return QRectF();
    return QRectF(QPointF(bounds.x1, bounds.y1), QPointF(bounds.x2, bounds.y2));
}

void mvContour::appendStretch(double from, double to, QVector<CurveEx> &out) const
{
    const QVector<CurveEx> &list = segments();
    const double count = list.size();
    if (from > count)
        from -= count;
    if (to > count)
        to -= count;
    if (from < 0 || to < 0)
        return;
    if (from <= to) {
        contour_geometry_detail::appendForward(list, from, to, out);
        return;
    }
    contour_geometry_detail::appendForward(list, from, count, out);
    contour_geometry_detail::appendForward(list, 0, to, out);
}
