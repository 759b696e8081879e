#include "model/contours/CurveEx.h"

#include "brelmark/geometry/curves/Curve.h"

#include <QTransform>

#include <cmath>

namespace curve_detail {

bm::Curve toCubic(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d)
{
    return bm::Curve(bm::Point(a.x(), a.y()), bm::Point(b.x(), b.y()), bm::Point(c.x(), c.y()),
                     bm::Point(d.x(), d.y()));
}

bool insideSpan(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

double roundAway(double v) { return v > 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5); }

} // namespace curve_detail

void CurveEx::addTransformedBounds(BoundsAccumulator &acc, const QTransform &tx) const
{
    if (countPoints < 2)
        return;
    const QPointF start = tx.map(points[0]);
    const QPointF end = tx.map(p1());
    if (countPoints > 2) {
        QPointF h0 = tx.map(bcp0()), h1 = tx.map(bcp1());
        if (countPoints == 3) {
            const QPointF control = h0;
            h0 = (start + 2 * control) / 3;
            h1 = (2 * control + end) / 3;
        }
        const auto inBox = [&](const QPointF &q) {
            return curve_detail::insideSpan(q.x(), start.x(), end.x()) &&
                   curve_detail::insideSpan(q.y(), start.y(), end.y());
        };
        if (!inBox(h0) || !inBox(h1)) {
            const bm::Curve cubic = curve_detail::toCubic(start, h0, h1, end);
            for (const bool horizontal : {true, false}) {
                double roots[2];
                const int n = cubic.extrema(horizontal, roots);
                for (int i = 0; i < n; ++i) {
                    if (roots[i] > 0 && roots[i] < 1) {
                        const bm::Point q = cubic.pointAt(roots[i]);
                        acc.addPoint(QPointF(q.x, q.y));
                    }
                }
            }
        }
    }
    acc.addPoint(start);
    acc.addPoint(end);
}

void CurveEx::snapToDevicePixels(bool enabled, const QTransform &tx)
{
    if (!enabled)
        return;
    const QTransform inverse = tx.inverted();
    for (int i = 0; i < countPoints && i < 4; ++i) {
        const QPointF device = tx.map(points[i]);
        points[i] = inverse.map(QPointF(curve_detail::roundAway(device.x()), curve_detail::roundAway(device.y())));
    }
}

double CurveEx::nearestSpecialParam(double t, bool withInflections) const
{
    if (countPoints != 4)
        return -1;
    const bm::Curve cubic = curve_detail::toCubic(points[0], points[1], points[2], points[3]);
    double found[6];
    int n = cubic.extrema(true, found);
    n += cubic.extrema(false, found + n);
    if (withInflections)
        n += cubic.inflections(found + n);
    double best = -1;
    for (int i = 0; i < n; ++i) {
        if (found[i] <= 0.01 || found[i] >= 0.99)
            continue;
        if (best < 0 || std::fabs(found[i] - t) < std::fabs(best - t))
            best = found[i];
    }
    return best;
}
