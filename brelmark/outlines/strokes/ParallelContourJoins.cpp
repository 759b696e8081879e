#include "brelmark/outlines/strokes/ParallelContour.h"

#include "brelmark/geometry/strokes/ParallelGeometry.h"

namespace bm {

namespace {

// Turns sharper than this sine (or past a right angle) get a join of their own.
constexpr double kParallelSharpTurnSine = 0.7;
// Join style 2 mitres up to this sine even past a right angle.
constexpr double kParallelMiterSine = 0.5;
// Handle length of a quarter-circle arc per unit radius, scaled by (1 - cosine).
constexpr double kParallelArcHandle = 0.551915024494;

// The piece before a crossing at parameter t, its end moved onto the crossing.
Curve parallelPieceBefore(const Curve &c, double t, const Point &crossing)
{
    Curve kept = t <= 0 ? Curve(c.q0, c.q0, c.q0, c.q0) : c.segment(0, t < 1 ? t : 1);
    const Point shift = crossing - kept.q3;
    kept.q2 += shift;
    kept.q3 = crossing;
    return kept;
}

// The piece after a crossing at parameter t, its start moved onto the crossing.
Curve parallelPieceAfter(const Curve &c, double t, const Point &crossing)
{
    Curve kept = t >= 1 ? Curve(c.q3, c.q3, c.q3, c.q3) : c.segment(t > 0 ? t : 0, 1);
    const Point shift = crossing - kept.q0;
    kept.q1 += shift;
    kept.q0 = crossing;
    return kept;
}

} // namespace

void ParallelContour::joinNext(ParallelSegment current)
{
    const Point a = previous_.endDirection;
    const Point b = current.startDirection;
    const double sine = cross(a, b); // negative for a turn to the right: the offsets overlap
    const double cosine = dot(a, b);
    if (sine < 0)
        innerCorner(current);
    else if (cosine < 0 || sine > kParallelSharpTurnSine)
        outerCorner(current, sine, cosine);
    else
        gentleCorner(current);
    previous_ = current;
}

void ParallelContour::innerCorner(ParallelSegment &current)
{
    const Curve before = previous_.offsetCurve();
    const Curve after = current.offsetCurve();
    Point crossing;
    double tBefore = 0;
    double tAfter = 0;
    if (!bm_intersectCurves(before, after, crossing, tBefore, tAfter)) {
        flushPrevious();
        output->lineTo(current.offsetStart, 0);
        return;
    }
    current.takeCut(parallelPieceAfter(after, tAfter, crossing));
    if (pendingMove) {
        output->moveTo(crossing, 0);
        pendingMove = 0;
    } else {
        emitCurve(parallelPieceBefore(before, tBefore, crossing));
    }
}

void ParallelContour::outerCorner(ParallelSegment &current, double sine, double cosine)
{
    const Point a = previous_.endDirection;
    const Point b = current.startDirection;
    bool miter = false;
    switch (runJoin_) {
    case 0: {
        flushPrevious();
        const double k = (1 - cosine) * kParallelArcHandle;
        const Point from = previous_.offsetEnd;
        const Point to = current.offsetStart;
        output->curveTo(from + Point(k * runDx_ * a.x, k * runDy_ * a.y),
                        to - Point(k * runDx_ * b.x, k * runDy_ * b.y), to, 0);
        return;
    }
    case 1: miter = cosine > 0; break;
    case 2: miter = cosine > 0 || sine > kParallelMiterSine; break;
    default: flushPrevious(); return;
    }
    if (miter) {
        Point meeting;
        if (bm_intersectDirectedLines(previous_.offsetEnd, a, current.offsetStart, b, meeting))
            previous_.offsetEnd = current.offsetStart = meeting;
        flushPrevious();
        return;
    }
    // Extended bevel: both ends reach out along their tangents before the cut.
    previous_.offsetEnd += Point(sine * runDx_ * a.x, sine * runDy_ * a.y);
    current.offsetStart -= Point(sine * runDx_ * b.x, sine * runDy_ * b.y);
    flushPrevious();
    output->lineTo(current.offsetStart, 0);
}

void ParallelContour::gentleCorner(ParallelSegment &current)
{
    Point meeting;
    if (!bm_intersectDirectedLines(previous_.offsetEnd, previous_.endDirection, current.offsetStart,
                                   current.startDirection, meeting))
        meeting = (previous_.offsetEnd + current.offsetStart) / 2;
    previous_.offsetEnd = current.offsetStart = meeting;
    flushPrevious();
}

void ParallelContour::flushPrevious()
{
    if (pendingMove) {
        output->moveTo(previous_.offsetEnd, 0);
        pendingMove = 0;
    } else if (!previous_.curve) {
        output->lineTo(previous_.offsetEnd, 0);
    } else {
        emitCurve(previous_.offsetCurve());
    }
}

void ParallelContour::emitCurve(const Curve &c) { output->curveTo(c.q1, c.q2, c.q3, 0); }

} // namespace bm
