#include "model/segments/ContourSegment.h"

#include "model/contours/CurveEx.h"
#include "model/segments/LineCrossings.h"

#include <QLineF>

namespace segment_nearest_detail {

constexpr double kNoDistance = 1e10;
constexpr int kMaxPieceIterations = 200;

double squaredDistance(const QPointF &a, const QPointF &b)
{
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

} // namespace segment_nearest_detail

bool ContourSegment::nearestParam(const QPointF &p, double &t, double &distance, double tolerance)
{
    const int n = monotonicSplit();
    distance = segment_nearest_detail::kNoDistance;
    double best = segment_nearest_detail::kNoDistance;
    // From the end, so that on equal distances the later piece wins.
    for (int i = n - 2; i >= 0; --i) {
        double pieceT = 0, pieceDistance = 0;
        if (!nearestOnPiece(p, splitPoints_[i], splitPoints_[i + 1], splitParams_[i], splitParams_[i + 1], pieceT,
                            pieceDistance, tolerance))
            continue;
        if (pieceDistance < distance) {
            best = pieceT;
            distance = pieceDistance;
        }
    }
    if (best < 0 || best > 1)
        return false;
    t = best;
    return true;
}

bool ContourSegment::nearestOnPiece(const QPointF &p, QPointF a, QPointF b, double ta, double tb, double &t,
                                    double &distance, double tolerance) const
{
    // Each round keeps three quarters of the range, on the side where p projects onto the chord.
    const double limit = tolerance * tolerance;
    double gap = segment_nearest_detail::kNoDistance;
    bool evaluated = false;
    double m = ta;
    QPointF c = a;
    for (int iteration = 0; gap > limit && iteration <= segment_nearest_detail::kMaxPieceIterations; ++iteration) {
        const QPointF chord = b - a;
        const double squared = QPointF::dotProduct(chord, chord);
        const double r = squared <= 1e-12 ? 0 : QPointF::dotProduct(p - a, chord) / squared;
        if (r < -1 || r > 2)
            break;
        const QPointF projection = a + chord * r;
        if (r < 0.5) {
            m = ta + 0.75 * (tb - ta);
            c = pointAt(m);
            b = c;
            tb = m;
        } else {
            m = ta + 0.25 * (tb - ta);
            c = pointAt(m);
            a = c;
            ta = m;
        }
        evaluated = true;
        gap = segment_nearest_detail::squaredDistance(projection, c);
    }
    if (!evaluated)
        return false;
    distance = QLineF(p, c).length();
    t = m;
    return gap <= limit;
}

bool ContourSegment::nearestCrossing(const QPointF &p, const QPointF &l0, const QPointF &l1, double &t,
                                     double &distance) const
{
    if (count_ < 2 || count_ > 4)
        return false;
    LineHits hits;
    crossSegmentWithLine(CurveEx(points_, count_), l0, l1, hits);
    bool taken = false;
    for (int i = 0; i < hits.count; ++i) {
        const double u = hits.curveParams[i];
        if (u < 0 || u > 1)
            continue;
        const double d = QLineF(p, hits.points[i]).length();
        if (!taken || d < distance) {
            t = u;
            distance = d;
            taken = true;
        }
    }
    return taken;
}

bool ContourSegment::nearestParamHorizontal(const QPointF &p, double &t, double &distance) const
{
    return nearestCrossing(p, QPointF(p.x() - 10, p.y()), QPointF(p.x() + 10, p.y()), t, distance);
}

bool ContourSegment::nearestParamVertical(const QPointF &p, double &t, double &distance) const
{
    return nearestCrossing(p, QPointF(p.x(), p.y() - 10), QPointF(p.x(), p.y() + 10), t, distance);
}

bool ContourSegment::nearestWithin(const QPointF &p, double &t, double &distance, double radius)
{
    if (count_ < 2 || count_ > 4)
        return false;
    if (!controlRect().adjusted(-radius, -radius, radius, radius).contains(p))
        return false;
    const double d0 = QLineF(p, points_[0]).length();
    const double d1 = QLineF(p, points_[count_ - 1]).length();
    double found = 0, foundDistance = 0;
    if (nearestParam(p, found, foundDistance, 0.001) && foundDistance < d0 && foundDistance < d1) {
        t = found;
        distance = foundDistance;
        return radius > distance;
    }
    if (d1 > d0) {
        t = 0;
        distance = d0;
    } else {
        // Just short of 1, so that the parameter stays on this segment of a contour.
        t = 0.9999999999;
        distance = d1;
    }
    return radius > distance;
}
