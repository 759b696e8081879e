#pragma once

#include <QPointF>

#include <vector>

// Where two edges of a closed polygon cross. A parameter is the edge's index plus the
// fraction along it; edge i runs from vertex i to vertex (i + 1) mod n.
struct PolygonCrossing {
    double firstParam = 0;
    double secondParam = 0;
    QPointF point;
};

// Appends the crossings of the polygon's edges with each other. Edges are visited in order
// of their smallest x; pairs whose smallest or largest x agree within 1e-5 (neighbours
// sharing a vertex among them) and parallel pairs are not reported.
void polygonSelfIntersections(const std::vector<QPointF> &polygon,
                              std::vector<PolygonCrossing> &crossings);
inline void polygonSelfCrossings(const std::vector<QPointF> &polygon,
                                 std::vector<PolygonCrossing> &crossings)
{
    polygonSelfIntersections(polygon, crossings);
}
