#include "model/geometry/PolygonCrossings.h"

#include <algorithm>
#include <cmath>

namespace polygoncrossingsdetail {

// An edge with its ends ordered by x.
struct SortedEdge {
    int index = 0;
    bool reversed = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double yMin = 0, yMax = 0;
};

std::vector<SortedEdge> sortedEdges(const std::vector<QPointF> &polygon)
{
    const int n = static_cast<int>(polygon.size());
    std::vector<SortedEdge> edges(n);
    for (int i = 0; i < n; ++i) {
        const QPointF &from = polygon[i];
        const QPointF &to = polygon[(i + 1) % n];
        SortedEdge &edge = edges[i];
        edge.index = i;
        edge.reversed = !(from.x() < to.x());
        const QPointF &left = edge.reversed ? to : from;
        const QPointF &right = edge.reversed ? from : to;
        edge.x1 = left.x();
        edge.y1 = left.y();
        edge.x2 = right.x();
        edge.y2 = right.y();
        edge.yMin = std::min(edge.y1, edge.y2);
        edge.yMax = std::max(edge.y1, edge.y2);
    }
    std::stable_sort(edges.begin(), edges.end(),
                     [](const SortedEdge &a, const SortedEdge &b) { return a.x1 < b.x1; });
    return edges;
}

bool worthTesting(const SortedEdge &a, const SortedEdge &b)
{
    if (a.yMin >= b.yMax || b.yMin >= a.yMax)
        return false;
    return std::fabs(a.x2 - b.x2) >= 1e-5 && std::fabs(a.x1 - b.x1) >= 1e-5;
}

double polygonParam(const SortedEdge &edge, double fraction)
{
    return edge.index + (edge.reversed ? 1 - fraction : fraction);
}

void addCrossing(const SortedEdge &a, const SortedEdge &b, std::vector<PolygonCrossing> &out)
{
    const double den = (b.y1 - b.y2) * (a.x2 - a.x1) - (b.x1 - b.x2) * (a.y2 - a.y1);
    if (std::fabs(den) <= 1e-12)
        return;
    const double t = ((b.x1 - a.x1) * (b.y1 - b.y2) - (b.y1 - a.y1) * (b.x1 - b.x2)) / den;
    const double u = ((b.y1 - a.y1) * (a.x2 - a.x1) - (b.x1 - a.x1) * (a.y2 - a.y1)) / den;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return;
    const QPointF point(a.x1 + t * (a.x2 - a.x1), a.y1 + t * (a.y2 - a.y1));
    out.push_back({polygonParam(a, t), polygonParam(b, u), point});
}

} // namespace polygoncrossingsdetail

void polygonSelfIntersections(const std::vector<QPointF> &polygon,
                              std::vector<PolygonCrossing> &crossings)
{
    // The sort by x needs comparable coordinates.
    const auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    if (!std::all_of(polygon.begin(), polygon.end(), finite))
        return;
    const auto edges = polygoncrossingsdetail::sortedEdges(polygon);
    for (auto a = edges.begin(); a != edges.end(); ++a) {
        for (auto b = a + 1; b != edges.end(); ++b) {
            if (!polygoncrossingsdetail::worthTesting(*a, *b))
                continue;
            if (a->x2 <= b->x1)
                break; // later edges start further right still
            polygoncrossingsdetail::addCrossing(*a, *b, crossings);
        }
    }
}
