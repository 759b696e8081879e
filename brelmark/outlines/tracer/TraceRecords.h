#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/outlines/tracer/TraceList.h"

#include <cstdint>

namespace tracer {

// A grid point of the boundary walk.
struct TracePoint : ListItem<TracePoint> {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool inside = false; // the pixel there is ink

    TracePoint(std::int32_t x_, std::int32_t y_, bool inside_) : x(x_), y(y_), inside(inside_) {}
};

// Types of polygon vertices and of output points.
enum RecordType : std::int32_t {
    rtFresh = 0,
    rtFirst = 1, // output: starts a contour
    rtCorner = 2,
    rtTooCurved = 3, // curvature too strong for one arc
    rtSmooth = 4,
    rtControl = 14, // output: control point of a curve
    rtMaxY = 41,
    rtMaxX = 42,
    rtMinY = 43,
    rtMinX = 44,
};

inline bool isExtremeType(std::int32_t type) { return type >= rtMaxY && type <= rtMinX; }

// A polygon vertex or an output point.
struct Record : ListItem<Record> {
    double x = 0;
    double y = 0;
    std::int32_t type = rtFresh;
    std::int32_t inside = 0;

    Record(double x_, double y_, std::int32_t type_, std::int32_t inside_)
        : x(x_), y(y_), type(type_), inside(inside_) {}

    bm::Point point() const { return {x, y}; }
    void setPoint(const bm::Point &p)
    {
        x = p.x;
        y = p.y;
    }
};

// Edge kinds; the extreme kinds share the values of the vertex types rtMaxY..rtMinX.
enum EdgeKind : std::int32_t {
    ekUndecided = 0,
    ekCollinearStart = 1,
    ekCollinearEnd = 2,
    ekInflection = 3,
    ekStraight = 5,
};

// A polygon edge with its tangents: the curve's controls lie at start + startTangent and
// end + endTangent.
struct Edge : ListItem<Edge> {
    Record *start = nullptr;
    Record *end = nullptr;
    std::int32_t kind = ekUndecided;
    double length = 0;
    bm::Point startTangent;
    bm::Point endTangent;

    Edge(Record *start_, Record *end_) : start(start_), end(end_) { updateLength(); }

    bm::Point chord() const { return end->point() - start->point(); }
    void updateLength() { length = chord().len(); }
    bool isStraight() const { return kind == ekStraight; }
};

} // namespace tracer
