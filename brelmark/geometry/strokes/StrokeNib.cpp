#include "brelmark/geometry/strokes/StrokeNib.h"

#include "brelmark/geometry/curves/Angles.h"

#include <cmath>

namespace bm {

namespace {

// How far the forward climb looks past a run of equal extents: half the ellipse.
constexpr int kPlateauSteps = 72;

} // namespace

void StrokeNib::setEllipse(double radius, double ratio, double angle)
{
    const double phi = angle * kPi / 180;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    points.clear();
    points.reserve(kEllipsePoints);
    for (int i = 0; i < kEllipsePoints; ++i) {
        const double t = i * kPi / 72;
        const double lx = radius * std::cos(t);
        const double ly = radius * ratio * std::sin(t);
        points.emplace_back(lx * sinPhi - ly * cosPhi, lx * cosPhi + ly * sinPhi);
    }
}

StrokeNib StrokeNib::ellipse(double radius, double ratio, double angle)
{
    StrokeNib nib;
    nib.setEllipse(radius, ratio, angle);
    return nib;
}

double StrokeNib::extent(double s, const Point &a, const Point &b, int index) const
{
    const Point u = (b - a).direction();
    const Point &n = points[index];
    return s * (n.x * u.y - n.y * u.x);
}

int StrokeNib::supportIndex(double s, const Point &a, const Point &b, int hint, double &found) const
{
    const int n = size();
    double best = extent(s, a, b, hint);
    int c = nextIndex(hint);
    double d = extent(s, a, b, c);
    // An enlarged nib may show flat runs where neighbours tie; look past them.
    if (s > 1.0) {
        for (int steps = 0; steps < kPlateauSteps && d == best; ++steps) {
            c = nextIndex(c);
            d = extent(s, a, b, c);
        }
    }
    int result = hint;
    if (d > best) {
        for (int steps = 0; steps < n && d >= best; ++steps) {
            result = c;
            best = d;
            c = nextIndex(c);
            d = extent(s, a, b, c);
        }
        found = best;
        return result;
    }
    int k = previousIndex(hint);
    double v = extent(s, a, b, k);
    if (s > 1.0) {
        int steps = 1;
        for (; steps < n && v == best; ++steps) {
            k = previousIndex(k);
            v = extent(s, a, b, k);
        }
        // A whole turn without change: every point is as good as the hint.
        if (v == best) {
            found = best;
            return hint;
        }
    }
    if (v < best) {
        found = best;
        return hint;
    }
    for (int steps = 0; steps < n && v >= best; ++steps) {
        result = k;
        best = v;
        k = previousIndex(k);
        v = extent(s, a, b, k);
    }
    found = best;
    return result;
}

void StrokeNib::appendArc(double s, const Point &centre, int from, int to, std::vector<OutlinePoint> &out,
                          int flags) const
{
    const bool bevel = (flags & BevelJoins) != 0;
    const double mark = bevel && from != to ? kStrokeCorner : kStrokeSmooth;
    out.emplace_back(centre + scaledPoint(from, s), mark);
    int k = bevel ? previousIndex(to) : from;
    while (k != to) {
        k = nextIndex(k);
        out.emplace_back(centre + scaledPoint(k, s), mark);
    }
}

} // namespace bm

