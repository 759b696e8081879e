#include "brelmark/geometry/contours/Polyline.h"

#include <algorithm>

namespace bm {

namespace {

// The smallest x and the smallest y over the vertices.
Point polylineLowerLeft(const Polyline &polyline)
{
    if (polyline.empty())
        return {};
    Point corner = polyline.front().point();
    for (const PointU &v : polyline) {
        corner.x = std::min(corner.x, v.x);
        corner.y = std::min(corner.y, v.y);
    }
    return corner;
}

} // namespace

double alignmentCost(const Polyline &a, const Polyline &b, int offset, const Point &cornerA,
                     const Point &cornerB)
{
    if (a.size() != b.size())
        return -1;
    const int n = int(a.size());
    double cost = 0;
    for (int i = 0; i < n; ++i) {
        const int j = ((i + offset) % n + n) % n;
        cost += squaredLength((a[i].point() - cornerA) - (b[j].point() - cornerB));
    }
    return cost;
}

int bestStartOffset(const Polyline &a, const Polyline &b)
{
    const Point cornerA = polylineLowerLeft(a);
    const Point cornerB = polylineLowerLeft(b);
    int best = 0;
    double bestCost = alignmentCost(a, b, 0, cornerA, cornerB);
    if (bestCost < 0)
        return -1;
    for (int offset = 0; offset < int(b.size()); ++offset) {
        if (b[offset].u < 0)
            continue;
        const double cost = alignmentCost(a, b, offset, cornerA, cornerB);
        if (cost < bestCost) {
            bestCost = cost;
            best = offset;
        }
    }
    return best;
}

int nextNodeVertex(const Polyline &polyline, int index)
{
    for (int i = std::max(index + 1, 0); i < int(polyline.size()); ++i) {
        if (polyline[i].u >= 0)
            return i;
    }
    return -1;
}

} // namespace bm
