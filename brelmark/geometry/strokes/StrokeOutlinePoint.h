#pragma once

#include "brelmark/geometry/curves/Point.h"

namespace bm {

// Marks of the outline points of a stroke.
constexpr double kStrokeSmooth = 0;     // a smooth point
constexpr double kStrokeCorner = 1;     // a corner: curve fitting breaks here
constexpr double kStrokeContourEnd = 2; // the last point of a contour

// A point of a stroke outline with its mark (a whole number, see above).
struct OutlinePoint {
    double x = 0;
    double y = 0;
    double mark = kStrokeSmooth;

    constexpr OutlinePoint() = default;
    constexpr OutlinePoint(double x_, double y_, double mark_) : x(x_), y(y_), mark(mark_) {}
    OutlinePoint(const Point &p, double mark_) : x(p.x), y(p.y), mark(mark_) {}
    Point point() const { return {x, y}; }
};

// Bits of the outline flags of a stroke.
enum StrokeOutlineFlag : int {
    FlatStartCap = 0x1,   // otherwise round
    FlatEndCap = 0x2,     // otherwise round
    ThroughBuilder = 0x4, // makeOutline: fit curves between the corners
    BevelJoins = 0x8,     // outer joins cut straight across instead of following the nib
    ClosedStroke = 0x10,  // closed polyline: two closed contours, no caps
    NoCaps = 0x20,        // with a one-side flag: no cap at the end of that side
    FirstSideOnly = 0x100,
    SecondSideOnly = 0x200,
};

} // namespace bm
