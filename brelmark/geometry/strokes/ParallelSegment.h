#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Point.h"

namespace bm {

// One source segment of the parallel contour builder with its offset: the set-up values from
// which the offset piece is drawn. Joins move offsetStart and offsetEnd; the offset handles
// follow from the handle ratios when the piece is drawn.
struct ParallelSegment {
    Point start;   // source start S
    Point handle1; // source handles after the collapse rules
    Point handle2;
    Point end;     // source end E
    bool startCollapsed = false;
    bool endCollapsed = false;
    bool curve = false;
    Point startDirection; // unit vectors
    Point endDirection;
    Point offsetStart;
    Point offsetEnd;
    double ratio1 = 1;
    double ratio2 = 1;

    static ParallelSegment line(const Point &s, const Point &e, double dx, double dy);
    static ParallelSegment cubic(const Point &s, const Point &h1, const Point &h2, const Point &e, double dx,
                                 double dy);

    // The offset piece as a cubic; a line gives a straight cubic between its offset ends.
    Curve offsetCurve() const;
    // Takes an already offset piece (cut at a crossing) as the new offset piece.
    void takeCut(const Curve &cut);
};

} // namespace bm
