#include "brelmark/geometry/contours/Polyline.h"

#include "brelmark/geometry/curves/Curve.h"

#include <algorithm>
#include <array>

namespace bm {

void appendPolylinePoint(Polyline &polyline, const Point &p, int index) { polyline.emplace_back(p, index); }

namespace {

void appendEvenPolylineSamples(Polyline &polyline, const Curve &curve, int steps)
{
    for (int k = 1; k <= steps; ++k)
        polyline.emplace_back(curve.pointAt(double(k) / steps), -1);
}

// The first rendered sample is left out; later ones that repeat the last kept sample add nothing.
void appendRenderedPolylineSamples(Polyline &polyline, const Curve &curve, int quality)
{
    std::array<Point, kMaxRenderSamples> samples;
    const int count = curve.render(samples, quality);
    if (count == 0)
        return;
    Point kept = samples[0];
    for (int i = 1; i < count; ++i) {
        if (fuzzyEqualPoint(samples[i], kept))
            continue;
        polyline.emplace_back(samples[i], -1);
        kept = samples[i];
    }
}

} // namespace

void appendCurvePolyline(Polyline &polyline, const Curve &curve, int quality, int index)
{
    if (quality == 0)
        return;
    if (quality < 0)
        appendEvenPolylineSamples(polyline, curve, -quality);
    else
        appendRenderedPolylineSamples(polyline, curve, quality);
    // The piece's end stands for its node, whichever call appended that vertex.
    if (!polyline.empty())
        polyline.back().u = index;
}

bool pointInPolygon(const Point &p, const Polyline &polygon)
{
    const std::size_t n = polygon.size();
    bool inside = false;
    for (std::size_t i = 0; i < n; ++i) {
        const PointU &a = polygon[i == 0 ? n - 1 : i - 1];
        const PointU &b = polygon[i];
        if (a.y == b.y || p.y <= std::min(a.y, b.y) || p.y > std::max(a.y, b.y) || p.x > std::max(a.x, b.x))
            continue;
        if (a.x == b.x || p.x <= (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool pointInPolygonByRule(const Point &p, const Polyline &polygon, bool winding)
{
    if (polygon.empty())
        return false;
    const PointU *prev = &polygon.back();
    bool prevAbove = prev->y >= p.y;
    int count = 0;
    for (const PointU &cur : polygon) {
        const bool curAbove = cur.y >= p.y;
        if (prevAbove != curAbove) {
            bool right;
            if (prev->x >= p.x && cur.x >= p.x)
                right = true;
            else if (prev->x < p.x && cur.x < p.x)
                right = false;
            else
                right = cur.x - (cur.y - p.y) * (prev->x - cur.x) / (prev->y - cur.y) >= p.x;
            if (right)
                count += prevAbove ? -1 : 1;
        }
        prev = &cur;
        prevAbove = curAbove;
    }
    return winding ? count != 0 : (count & 1) != 0;
}

} // namespace bm
