#include "brelmark/geometry/strokes/StrokeTrack.h"

#include "brelmark/geometry/curves/Line.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

// Marks the first point appended from index first and the last point of out.
void strokeMarkRunEnds(std::vector<OutlinePoint> &out, size_t first, double mark)
{
    if (first >= out.size())
        return;
    out[first].mark = mark;
    out.back().mark = mark;
}

int strokeLastIndex(const std::vector<OutlinePoint> &out) { return static_cast<int>(out.size()) - 1; }

} // namespace

void StrokeTrack::appendJoin(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags, int before, int at,
                             int after, int &hint) const
{
    const Point a = points[before].point();
    const Point b = points[at].point();
    const Point c = points[after].point();
    const double s = points[at].scale;
    double found = 0;
    const int p = nib.supportIndex(s, a, b, hint, found);
    const int q = nib.supportIndex(s, b, c, p, found);
    hint = q;
    const Point u1 = (b - a).direction();
    const Point u2 = (c - b).direction();
    const double turn = cross(u1, u2);
    const double along = dot(u1, u2);
    const Point incoming = b + nib.scaledPoint(p, s);
    const Point outgoing = b + nib.scaledPoint(q, s);
    if (p == q) {
        const bool corner = (turn < 0 && std::fabs(turn) > innerCornerLimit) || turn > outerCornerLimit || along <= 0;
        out.emplace_back(incoming, corner ? kStrokeCorner : kStrokeSmooth);
    } else if (turn < 0) {
        // The turn folds this side: meet the two offset edges, each lengthened by a sixth.
        const double t = points[after].scale;
        const int r = nib.supportIndex(t, b, c, p, found);
        const Point next = c + nib.scaledPoint(r, t);
        const Point last = out.back().point();
        const Line first(last, incoming + (incoming - last) / 6);
        const Line second(outgoing - (next - outgoing) / 6, next);
        const double mark = std::fabs(turn) > innerCornerLimit || along < 0 ? kStrokeCorner : kStrokeSmooth;
        Point meet;
        if (!first.intersection(second, meet))
            meet = (incoming + outgoing) * 0.5;
        out.emplace_back(meet, mark);
    } else {
        const size_t arcStart = out.size();
        nib.appendArc(s, b, p, q, out, flags);
        if (turn > outerCornerLimit || along <= 0)
            strokeMarkRunEnds(out, arcStart, kStrokeCorner);
        else if (flags & BevelJoins)
            strokeMarkRunEnds(out, arcStart, kStrokeSmooth);
    }
}

void StrokeTrack::traceFirstSide(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags, int &hint) const
{
    const int n = static_cast<int>(points.size());
    double found = 0;
    const TrackedPoint &p0 = points[0];
    const int j = nib.supportIndex(p0.scale, p0.point(), points[1].point(), 0, found);
    out.emplace_back(p0.point() + nib.scaledPoint(j, p0.scale), kStrokeSmooth);
    const int sideStart = strokeLastIndex(out);
    hint = j;
    for (int i = 1; i <= n - 2; ++i)
        appendJoin(nib, out, flags, i - 1, i, i + 1, hint);
    removeLoops(out, sideStart, strokeLastIndex(out), false);
}

void StrokeTrack::traceSecondSide(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags, int &hint) const
{
    const int n = static_cast<int>(points.size());
    if (flags & SecondSideOnly) {
        double found = 0;
        const TrackedPoint &end = points[n - 1];
        hint = nib.supportIndex(end.scale, end.point(), points[n - 2].point(), 0, found);
        out.emplace_back(end.point() + nib.scaledPoint(hint, end.scale), kStrokeCorner);
    }
    const int sideStart = strokeLastIndex(out);
    for (int i = n - 2; i >= 1; --i)
        appendJoin(nib, out, flags, i + 1, i, i - 1, hint);
    removeLoops(out, sideStart, strokeLastIndex(out), true);
}

void StrokeTrack::outlinePoints(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags) const
{
    const int n = static_cast<int>(points.size());
    if (n == 0 || nib.size() == 0)
        return;
    const bool bothFlatCaps = (flags & (FlatStartCap | FlatEndCap)) == (FlatStartCap | FlatEndCap);
    if (n == 1) {
        const TrackedPoint &p = points[0];
        if (p.scale == 0 || bothFlatCaps)
            return;
        for (int k = 0; k < nib.size(); ++k)
            out.emplace_back(p.point() + nib.scaledPoint(k, p.scale), kStrokeSmooth);
        out.emplace_back(p.point() + nib.scaledPoint(0, p.scale), kStrokeSmooth);
        return;
    }
    int hint = 0;
    double found = 0;
    if (!(flags & SecondSideOnly)) {
        traceFirstSide(nib, out, flags, hint);
        const double s = points[n - 1].scale;
        const Point end = points[n - 1].point();
        const Point before = points[n - 2].point();
        const int l = nib.supportIndex(s, before, end, hint, found);
        const int k = nib.supportIndex(s, end, before, l, found);
        hint = k;
        const Point sideEnd = end + nib.scaledPoint(l, s);
        if ((flags & FirstSideOnly) && (flags & NoCaps)) {
            out.emplace_back(sideEnd, kStrokeCorner);
            return;
        }
        if (flags & ClosedStroke) {
            out.emplace_back(sideEnd, kStrokeContourEnd);
            out.emplace_back(end + nib.scaledPoint(k, s), kStrokeSmooth);
        } else if (flags & FlatEndCap) {
            const double e = nib.scaledPoint(l, s).len() * endCapExtension;
            const Point v = (sideEnd - out.back().point()).direction();
            out.emplace_back(sideEnd + v * e, kStrokeCorner);
            out.emplace_back(end + nib.scaledPoint(k, s) + v * e, kStrokeCorner);
        } else {
            const size_t arcStart = out.size();
            nib.appendArc(s, end, l, k, out, 0);
            strokeMarkRunEnds(out, arcStart, kStrokeCorner);
        }
        if (flags & FirstSideOnly)
            return;
    }
    traceSecondSide(nib, out, flags, hint);
    const double s = points[0].scale;
    const Point start = points[0].point();
    const int l = nib.supportIndex(s, points[1].point(), start, hint, found);
    const int k = nib.supportIndex(s, start, points[1].point(), l, found);
    const Point sideEnd = start + nib.scaledPoint(l, s);
    if ((flags & SecondSideOnly) && (flags & NoCaps)) {
        out.emplace_back(sideEnd, kStrokeCorner);
    } else if (flags & ClosedStroke) {
        out.emplace_back(sideEnd, kStrokeContourEnd);
    } else if (!(flags & FlatStartCap)) {
        const size_t arcStart = out.size();
        nib.appendArc(s, start, l, k, out, 0);
        strokeMarkRunEnds(out, arcStart, kStrokeCorner);
    } else {
        const double e = nib.scaledPoint(l, s).len() * startCapExtension;
        const Point v = (sideEnd - out.back().point()).direction();
        out.emplace_back(sideEnd + v * e, kStrokeCorner);
        if (startCapExtension > 0)
            out.emplace_back(start + nib.scaledPoint(k, s) + v * e, kStrokeCorner);
    }
}

void StrokeTrack::removeLoops(std::vector<OutlinePoint> &out, int first, int last, bool side)
{
    last = std::min(last, strokeLastIndex(out));
    int e = first + 3;
    while (e <= last) {
        bool cut = false;
        for (int i = std::max(e - 7, first + 1); i <= e - 2 && !cut; ++i) {
            const Line a(out[i - 1].point(), out[i].point());
            const Line b(out[e - 1].point(), out[e].point());
            Point x;
            if (!a.intersection(b, x) || loopOrientation(out, i, e, x) != side)
                continue;
            out.erase(out.begin() + i + 1, out.begin() + e);
            out[i] = OutlinePoint(x, kStrokeCorner);
            last -= e - 1 - i;
            cut = true;
        }
        e = cut ? first + 3 : e + 1;
    }
}

bool StrokeTrack::loopOrientation(const std::vector<OutlinePoint> &out, int i, int e, const Point &x)
{
    // Shoelace sum over the loop's edges X -> out[i] -> ... -> out[e - 1] -> X.
    double sum = 0;
    for (int k = i; k <= e; ++k) {
        const Point p = k == i ? x : out[k - 1].point();
        const Point q = k == e ? x : out[k].point();
        sum += p.x * q.y - p.y * q.x;
    }
    return sum < 0;
}

} // namespace bm
