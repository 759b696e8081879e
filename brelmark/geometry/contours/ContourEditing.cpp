#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>
#include <iterator>

namespace bm {

namespace {

bool withinOnBothAxes(const Point &a, const Point &b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// The successor of one node while walking a contour for the automatic flags.
struct FlagSuccessor {
    NodeIter node;
    bool closingDuplicate = false; // the node repeats the sub-path start of a closed contour
};

// The node after `node`: the next one; after a sub-path's last node the sub-path start in a
// closed contour and the node itself in an open one; past a closing duplicate, the node after
// the sub-path start.
FlagSuccessor successorForFlags(NodeList &nodes, NodeIter node, NodeIter subPathStart, bool open)
{
    NodeIter next = std::next(node);
    const bool subPathEnds = next == nodes.end() || next->kind == bmMOVE;
    if (!subPathEnds)
        return {next, false};
    if (open)
        return {node, false};
    if (!withinOnBothAxes(node->point, subPathStart->point, kCoincidentTolerance))
        return {subPathStart, false};
    NodeIter afterStart = std::next(subPathStart);
    if (afterStart == nodes.end())
        afterStart = subPathStart;
    return {afterStart, true};
}

} // namespace

bool isSmoothJoin(const Point &a, const Point &b)
{
    return squaredLength(a) > 1 && squaredLength(b) > 1 && a.collinear(b);
}

void Contour::reverse()
{
    if (nodes.size() < 2)
        return;
    Node &first = nodes.front();
    bool changed;
    if (nodes.back().kind == bmLINE) {
        nodes.back().kind = bmMOVE;
        changed = !withinOnBothAxes(nodes.back().point, first.point, kCoincidentTolerance);
    } else {
        Node copy(bmMOVE, first.point);
        copy.name = first.name;
        nodes.push_back(std::move(copy));
        changed = true;
    }
    // A quadratic run leaving the first node would otherwise start after two coincident nodes.
    Node &last = nodes.back();
    const bool runLeavesStart = std::next(nodes.begin())->kind == bmOFFCURVE;
    if (runLeavesStart && withinOnBothAxes(first.point, last.point, kCoincidentTolerance)) {
        if (last.name.empty() && !first.name.empty())
            last.name = first.name;
        nodes.pop_front();
    } else {
        first.kind = bmLINE;
    }
    nodes.reverse();
    if (changed)
        removeClosingDuplicate(true);
}

bool Contour::removeClosingDuplicate(bool remove)
{
    const auto repeatsFirst = [this](const Node &n) {
        return n.isOnCurve() && withinOnBothAxes(n.point, nodes.front().point, kClosingDuplicateTolerance);
    };
    if (open || nodes.size() <= 2 || !repeatsFirst(nodes.back()))
        return false;
    if (!remove)
        return true;
    while (nodes.size() >= 2 && repeatsFirst(nodes.back()))
        nodes.pop_back();
    if (nodes.size() >= 2 && nodes.back().kind == bmCURVE && std::next(nodes.begin())->kind == bmCURVE) {
        Node &first = nodes.front();
        first.smooth = isSmoothJoin(first.point - nodes.back().point, std::next(nodes.begin())->point - first.point);
    }
    return true;
}

bool Contour::autoSmooth()
{
    if (nodes.size() < 2)
        return false;
    bool changed = false;
    NodeIter subPathStart = nodes.begin();
    NodeIter predecessor = open ? nodes.begin() : std::prev(nodes.end());
    for (NodeIter it = nodes.begin(); it != nodes.end(); predecessor = it++) {
        if (it != nodes.begin() && it->kind == bmMOVE)
            subPathStart = it;
        const FlagSuccessor successor = successorForFlags(nodes, it, subPathStart, open);
        bool smooth = false;
        if (it->isOnCurve() && (!predecessor->isOnCurve() || !successor.node->isOnCurve()))
            smooth = isSmoothJoin(it->point - predecessor->point, successor.node->point - it->point);
        changed = changed || smooth != it->smooth;
        it->smooth = smooth;
        if (successor.closingDuplicate)
            subPathStart->smooth = smooth;
    }
    return changed;
}

bool Contour::autoInterpolated()
{
    if (nodes.size() < 2)
        return false;
    bool marked = false;
    NodeIter subPathStart = nodes.begin();
    NodeIter predecessor = nodes.begin();
    for (NodeIter it = nodes.begin(); it != nodes.end(); predecessor = it++) {
        if (it != nodes.begin() && it->kind == bmMOVE)
            subPathStart = it;
        if (it->kind != bmLINE)
            continue;
        const FlagSuccessor successor = successorForFlags(nodes, it, subPathStart, open);
        const Point &before = predecessor->point;
        const Point &after = successor.node->point;
        if (predecessor->isOnCurve() || successor.node->isOnCurve())
            continue;
        std::uint32_t bit = 0;
        if (before.x == it->point.x && it->point.x == after.x)
            bit = nfInterpolatedY;
        else if (before.y == it->point.y && it->point.y == after.y)
            bit = nfInterpolatedX;
        if (bit == 0)
            continue;
        it->flags |= bit;
        if (successor.closingDuplicate)
            subPathStart->flags |= bit;
        marked = true;
    }
    return marked;
}

bool Contour::autoClose(double tolerance)
{
    if (!open || nodes.size() <= 1)
        return false;
    if (!withinOnBothAxes(nodes.front().point, nodes.back().point, tolerance))
        return false;
    open = false;
    return true;
}

bool Contour::setStartNode(NodeIter position, bool dropClosingDuplicate)
{
    if (open || nodes.size() < 2 || position == nodes.end() || position == nodes.begin() || !position->isOnCurve())
        return false;
    const Node &last = nodes.back();
    if (dropClosingDuplicate && last.isOnCurve()
        && std::fabs(last.point.x - nodes.front().point.x) < kCoincidentTolerance
        && std::fabs(last.point.y - nodes.front().point.y) < kCoincidentTolerance) {
        if (std::next(position) == nodes.end())
            return false;
        nodes.pop_back();
    }
    nodes.front().kind = bmLINE;
    nodes.splice(nodes.begin(), nodes, position, nodes.end());
    nodes.front().kind = bmMOVE;
    return true;
}

NodeIter Contour::lowerLeftNode()
{
    if (nodes.size() < 2)
        return nodes.end();
    const Point corner = boundingBox(Matrix()).bottomLeft();
    const auto nearest = [&](bool needOnCurvePredecessor) {
        NodeIter best = nodes.end();
        double bestDistance = 0;
        for (NodeIter prev = nodes.begin(), it = std::next(prev); it != nodes.end(); prev = it++) {
            if (!it->isOnCurve() || (needOnCurvePredecessor && !prev->isOnCurve()))
                continue;
            const double d = squaredDistance(it->point, corner);
            if (best == nodes.end() || d < bestDistance) {
                best = it;
                bestDistance = d;
            }
        }
        return best;
    };
    NodeIter best = nearest(true);
    if (best == nodes.end())
        best = nearest(false);
    return best == nodes.end() ? nodes.begin() : best;
}

bool Contour::nodeAtRunningIndex(NodeIter &out, int &runningIndex, int targetIndex)
{
    if (nodes.empty())
        return false;
    for (NodeIter it = nodes.begin(); it != nodes.end(); ++it, ++runningIndex) {
        if (runningIndex == targetIndex) {
            out = it;
            return true;
        }
    }
    return false;
}

bool Contour::nearestNode(NodeIter &out, const Node &probe, double &maxDistance)
{
    bool found = false;
    for (NodeIter it = nodes.begin(); it != nodes.end(); ++it) {
        const bool candidate = probe.isOnCurve() ? it->isOnCurve() : it->kind == probe.kind;
        if (!candidate)
            continue;
        const double d = (it->point - probe.point).len();
        if (d < maxDistance) {
            out = it;
            maxDistance = d;
            found = true;
        }
    }
    return found;
}

} // namespace bm
