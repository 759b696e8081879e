#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/geometry/contours/ContourOrder.h"
#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/pens/PathPen.h"
#include "brelmark/geometry/contours/SegmentPoints.h"

#include <cmath>
#include <iterator>

namespace bm {

namespace {

// Centres closer than this in height lie in one row of the reading order.
constexpr double kOrderRowHeight = 200;
// Notch removal: the edges around a step must be this many times longer than the limit,
// and both corners must turn by more than this sine.
constexpr double kNotchEdgeFactor = 5;
constexpr double kNotchTurn = 0.8;

bool contourAreaCountsPositive(double area) { return area >= 0; }

bool contourNameMatches(const std::string &name, const std::string &wanted)
{
    if (name.empty())
        return false;
    if (name == wanted)
        return true;
    const std::size_t comma = name.find(',');
    return comma != std::string::npos && comma > 0 && name.compare(0, comma, wanted) == 0;
}

} // namespace

double pointsLength(const std::vector<Point> &points)
{
    if (points.size() < 2)
        return 0;
    if (points.size() == 4)
        return Curve(points[0], points[1], points[2], points[3]).length(10);
    return (points.back() - points.front()).len();
}

double turnBetween(const std::vector<Point> &p, const std::vector<Point> &q)
{
    if (p.size() < 2 || q.size() < 2)
        return 0;
    const Point u = (p[p.size() - 1] - p[p.size() - 2]).direction();
    const Point v = (q[1] - q[0]).direction();
    return cross(u, v);
}

ContourOrderKey contourOrderKey(const Contour &contour)
{
    ContourOrderKey key;
    key.empty = contour.nodes.empty();
    key.open = contour.open;
    key.area = contour.open ? 0 : contour.area();
    const Rect box = contour.boundingBox(Matrix(), false);
    key.centre = Point((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
    return key;
}

bool orderKeySortsBefore(const ContourOrderKey &a, const ContourOrderKey &b)
{
    if (a.empty)
        return false;
    if (b.empty)
        return true;
    if (a.open != b.open)
        return !a.open;
    if (!a.open && contourAreaCountsPositive(a.area) != contourAreaCountsPositive(b.area))
        return a.area > 0;
    if (std::fabs(a.centre.y - b.centre.y) < kOrderRowHeight)
        return a.centre.x < b.centre.x;
    if (a.centre.y > 0 && b.centre.y > 0)
        return a.centre.y < b.centre.y;
    if (a.centre.y < 0 && b.centre.y < 0)
        return a.centre.y > b.centre.y;
    return a.centre.y > 0;
}

bool Contour::sortsBefore(const Contour &a, const Contour &b)
{
    return orderKeySortsBefore(contourOrderKey(a), contourOrderKey(b));
}

int Contour::segmentPoints(NodeConstIter node, std::vector<Point> &points) const
{
    points.clear();
    if (nodes.empty())
        return 0;
    if (nodes.size() == 1) {
        points.push_back(nodes.front().point);
        return 1;
    }
    if (!node->isOnCurve() || (node == nodes.begin() && open))
        return 0;
    const auto before = [this](NodeConstIter it) { return std::prev(it == nodes.begin() ? nodes.end() : it); };
    const NodeConstIter pred = before(node);
    if (pred->isOnCurve()) {
        points = {pred->point, node->point};
        return 2;
    }
    if (pred->kind != bmCURVE)
        return 0;
    NodeConstIter start = pred;
    for (std::size_t steps = 0; !start->isOnCurve(); ++steps) {
        if (steps == nodes.size() || (start == nodes.begin() && open))
            return 0;
        start = before(start);
    }
    const NodeConstIter afterStart = std::next(start) == nodes.end() ? nodes.begin() : std::next(start);
    points = {start->point, afterStart->point, pred->point, node->point};
    return 4;
}

bool Contour::nextOnCurve(NodeIter from, NodeIter &found)
{
    NodeIter it = from;
    for (std::size_t steps = 0; steps < nodes.size(); ++steps) {
        if (++it == nodes.end()) {
            if (open)
                return false;
            it = nodes.begin();
        }
        if (it->isOnCurve()) {
            found = it;
            return true;
        }
    }
    return false;
}

bool Contour::previousOnCurve(NodeIter from, NodeIter &found)
{
    if (nodes.empty() || (from == nodes.begin() && open))
        return false;
    NodeIter it = std::prev(from == nodes.begin() ? nodes.end() : from);
    for (std::size_t steps = 0; steps < nodes.size(); ++steps) {
        if (it->isOnCurve()) {
            found = it;
            return true;
        }
        if (it == nodes.begin())
            return false;
        --it;
    }
    return false;
}

void Contour::removeNotches(double size, bool positive)
{
    if (nodes.size() < 3)
        return;
    std::vector<Point> a;
    std::vector<Point> b;
    std::vector<Point> c;
    const auto after = [this](NodeIter it) { return std::next(it) == nodes.end() ? nodes.begin() : std::next(it); };
    const auto before = [this](NodeIter it) { return std::prev(it == nodes.begin() ? nodes.end() : it); };
    for (NodeIter n = nodes.begin(); n != nodes.end(); ++n) {
        if (!n->isOnCurve() || segmentPoints(n, a) < 2 || !(pointsLength(a) < size))
            continue;
        NodeIter p;
        NodeIter q;
        if (!previousOnCurve(n, p) || !nextOnCurve(n, q) || p == n || q == n || p == q)
            continue;
        if (segmentPoints(p, b) < 2 || segmentPoints(q, c) < 2)
            continue;
        if (!(pointsLength(b) > kNotchEdgeFactor * size) || !(pointsLength(c) > kNotchEdgeFactor * size))
            continue;
        const double sign = positive ? -1 : 1;
        if (!(sign * turnBetween(b, a) > kNotchTurn) || !(sign * turnBetween(a, c) > kNotchTurn))
            continue;
        // N moves to the middle of the step; the handles next to it follow their ends.
        const Point h = (a.back() - a.front()) / 2;
        n->point -= h;
        if (b.size() > 2)
            before(p)->point += h;
        if (c.size() > 2)
            after(n)->point -= h;
        nodes.erase(p, n == nodes.begin() ? nodes.end() : n);
        if (nodes.front().isOnCurve())
            nodes.front().kind = bmMOVE;
    }
}

Contour::Contour(const std::vector<Point> &points, double tolerance)
{
    if (!points.empty())
        writeFittedPoints(*this, points, tolerance);
    autoSmooth();
}

void Contour::appendFittedPoints(const std::vector<Point> &points, double tolerance)
{
    Contour fitted(points, tolerance);
    if (fitted.nodes.empty())
        return;
    fitted.nodes.front().kind = bmLINE;
    nodes.splice(nodes.end(), fitted.nodes);
}

bool Contour::findNodeByName(NodeIter &out, int &runningIndex, const std::string &nodeName)
{
    for (NodeIter it = nodes.begin(); it != nodes.end(); ++it, ++runningIndex) {
        if (contourNameMatches(it->name, nodeName)) {
            out = it;
            return true;
        }
    }
    return false;
}

void Contour::copyNodeNames(Contour &other) const
{
    if (nodes.size() != other.nodes.size())
        return;
    auto theirs = other.nodes.begin();
    for (const Node &n : nodes)
        (theirs++)->name = n.name;
}

void Contour::clearNodeNames()
{
    for (Node &n : nodes)
        n.name.clear();
}

} // namespace bm
