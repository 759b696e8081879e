#include "model/segments/AdvancedContour.h"

#include "model/segments/ContourSegmentWalk.h"

#include <cmath>

namespace segment_at_node_detail {

bool hasType(const mvNode &node, int mask) { return !node.isNull() && (node.nodeType() & mask) != 0; }

bool next(const mvNode &node, mvNode &out, int mask) { return node.nextNode(out, mask) && hasType(out, mask); }

bool prev(const mvNode &node, mvNode &out, int mask) { return node.prevNode(out, mask) && hasType(out, mask); }

bool cubicFrom(const mvNode &start, CurveEx &out)
{
    mvNode h0, h1, end;
    if (!next(start, h0, NodeType::Curve) || !next(h0, h1, NodeType::Curve) || !next(h1, end, NodeType::On))
        return false;
    out.countPoints = 4;
    out.points[0] = start.position();
    out.points[1] = h0.position();
    out.points[2] = h1.position();
    out.points[3] = end.position();
    out.rightIdx = end.index();
    return true;
}

// The quadratic whose control point is the node; implied on-curve ends are midpoints.
bool quadraticAround(const mvNode &control, CurveEx &out)
{
    mvNode before, after;
    const int mask = NodeType::On | NodeType::Off;
    if (!prev(control, before, mask) || !next(control, after, mask))
        return false;
    const QPointF c = control.position();
    out.countPoints = 3;
    out.points[0] = before.isOn() ? before.position() : (before.position() + c) / 2;
    out.points[1] = c;
    out.points[2] = after.isOn() ? after.position() : (c + after.position()) / 2;
    return true;
}

} // namespace segment_at_node_detail

bool segmentAtNode(const mvContour &contour, int k, CurveEx &out)
{
    using namespace segment_at_node_detail;
    const int n = contour.isNull() ? 0 : contour.nodesCount();
    if (n <= 1)
        return false;
    out.countPoints = 0;
    k = std::min(k, n - 1);
    mvNode node = contour.at(k);
    if (node.isNull())
        return false;
    const int segmentNumber = int(std::trunc(contourExToT(contour, k)));
    mvNode following;
    bool made = false;
    if (node.isOn() && next(node, following, NodeType::On)) {
        out.countPoints = 2;
        out.points[0] = node.position();
        out.points[1] = following.position();
        out.rightIdx = k + 1;
        made = true;
    } else {
        if (node.isCurve()) {
            mvNode start;
            if (!prev(node, start, NodeType::On | NodeType::Off))
                return false;
            node = start;
        }
        if (node.isOn() && cubicFrom(node, out)) {
            made = true;
        } else {
            mvNode control = node;
            if (node.isOn() && !next(node, control, NodeType::Off))
                return false;
            made = quadraticAround(control, out);
            out.rightIdx = k + 1;
        }
    }
    if (!made)
        return false;
    out.leftIdx = k;
    out.paramT = segmentNumber;
    out.updateBRect();
    return true;
}
