#include "brelmark/geometry/strokes/ParallelSegment.h"

#include "brelmark/geometry/strokes/ParallelGeometry.h"

#include <cmath>

namespace bm {

namespace {

// Handles this close to their node (on both axes) have collapsed onto it.
constexpr double kParallelCollapsedHandle = 0.3;

bool parallelHandleNear(const Point &p, const Point &q)
{
    return std::fabs(p.x - q.x) <= kParallelCollapsedHandle && std::fabs(p.y - q.y) <= kParallelCollapsedHandle;
}

// Both directions and offset ends from the handles already in place.
void setParallelOffsets(ParallelSegment &s, double dx, double dy)
{
    s.startDirection = (s.handle1 - s.start).direction();
    s.endDirection = (s.end - s.handle2).direction();
    s.offsetStart = bm_offsetPoint(s.start, s.start, s.handle1, dx, dy);
    s.offsetEnd = bm_offsetPoint(s.end, s.handle2, s.end, dx, dy);
}

} // namespace

ParallelSegment ParallelSegment::line(const Point &s, const Point &e, double dx, double dy)
{
    ParallelSegment seg;
    seg.start = s;
    seg.end = e;
    seg.handle1 = s + (e - s) / 3;
    seg.handle2 = e - (e - s) / 3;
    // A very short line still needs a direction: its handles go to the far ends.
    if (parallelHandleNear(seg.handle1, s))
        seg.handle1 = e;
    if (parallelHandleNear(seg.handle2, e))
        seg.handle2 = s;
    setParallelOffsets(seg, dx, dy);
    return seg;
}

ParallelSegment ParallelSegment::cubic(const Point &s, const Point &h1, const Point &h2, const Point &e, double dx,
                                       double dy)
{
    ParallelSegment seg;
    seg.curve = true;
    seg.start = s;
    seg.end = e;
    seg.startCollapsed = parallelHandleNear(h1, s);
    seg.endCollapsed = parallelHandleNear(h2, e);
    // A collapsed handle borrows the other one for the direction at its node.
    seg.handle1 = seg.startCollapsed ? h2 : h1;
    seg.handle2 = seg.endCollapsed ? h1 : h2;
    if (seg.startCollapsed && parallelHandleNear(seg.handle1, s))
        seg.handle1 = e;
    if (seg.endCollapsed && parallelHandleNear(seg.handle2, e))
        seg.handle2 = s;
    setParallelOffsets(seg, dx, dy);
    Point meeting;
    if (bm_intersectDirectedLines(s, seg.startDirection, e, seg.endDirection, meeting)) {
        seg.ratio1 = parallelHandleNear(meeting, s) ? 0 : (s - seg.handle1).len() / (s - meeting).len();
        seg.ratio2 = parallelHandleNear(meeting, e) ? 0 : (e - seg.handle2).len() / (e - meeting).len();
    }
    return seg;
}

Curve ParallelSegment::offsetCurve() const
{
    if (!curve)
        return Curve(offsetStart, offsetEnd);
    Curve c(offsetStart, Point(), Point(), offsetEnd);
    Point meeting;
    if (bm_intersectDirectedLines(offsetStart, startDirection, offsetEnd, endDirection, meeting)) {
        c.q1 = offsetStart + (meeting - offsetStart) * ratio1;
        c.q2 = offsetEnd + (meeting - offsetEnd) * ratio2;
    } else {
        c.q1 = offsetStart + (handle1 - start);
        c.q2 = offsetEnd + (handle2 - end);
    }
    if (startCollapsed)
        c.q1 = c.q0;
    if (endCollapsed)
        c.q2 = c.q3;
    return c;
}

void ParallelSegment::takeCut(const Curve &cut)
{
    if (curve)
        *this = cubic(cut.q0, cut.q1, cut.q2, cut.q3, 0, 0);
    else
        offsetStart = cut.q0;
}

} // namespace bm
