#include "brelmark/records/Shape.h"

#include "brelmark/geometry/contours/ContourOrder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace bm {

namespace {

// What the per-contour direction correction knows of one closed contour.
struct DirectionRecord {
    Contour *contour = nullptr;
    Rect box; // of the nodes, which holds the whole outline
    Point first;
    Point middle;
    bool positive = false; // signed area above 0
    bool wanted = false;
};

bool directionBoxHolds(const Rect &box, const Point &p)
{
    return p.x >= box.x1 && p.x <= box.x2 && p.y >= box.y1 && p.y <= box.y2;
}

// Whether outer holds both test points of inner; the box test spares most flattening.
bool directionHolds(const DirectionRecord &outer, const DirectionRecord &inner)
{
    return directionBoxHolds(outer.box, inner.first) && directionBoxHolds(outer.box, inner.middle)
           && outer.contour->contains(inner.first) && outer.contour->contains(inner.middle);
}

// The node n / 2 steps from the first, counting only nodes that are not cubic handles.
Point directionMiddlePoint(const Contour &c)
{
    std::vector<Point> points;
    for (const Node &n : c.nodes)
        if (n.kind != bmCURVE)
            points.push_back(n.point);
    return points.empty() ? c.nodes.front().point : points[points.size() / 2];
}

// Every named node of source searches the candidates for the nearest unnamed node of its
// kind class within distance and gives it its name.
template <typename Search>
void copyNamesOfContour(const Contour &source, double distance, Search &&search)
{
    for (const Node &n : source.nodes) {
        if (n.name.empty())
            continue;
        NodeIter found;
        double limit = distance;
        if (search(found, n, limit) && &*found != &n && found->name.empty())
            found->name = n.name;
    }
}

} // namespace

void Shape::checkContours()
{
    for (auto it = contours.begin(); it != contours.end(); ++it) {
        NodeList &nodes = it->nodes;
        if (nodes.empty())
            continue;
        const auto move = std::find_if(std::next(nodes.begin()), nodes.end(),
                                       [](const Node &n) { return n.kind == bmMOVE; });
        if (move == nodes.end())
            continue;
        Contour rest(it->open);
        rest.nodes.splice(rest.nodes.end(), nodes, move, nodes.end());
        contours.insert(std::next(it), std::move(rest));
    }
}

void Shape::sortContours()
{
    std::vector<std::pair<ContourOrderKey, ContourList::iterator>> order;
    for (auto it = contours.begin(); it != contours.end(); ++it)
        order.emplace_back(contourOrderKey(*it), it);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return orderKeySortsBefore(a.first, b.first); });
    for (const auto &entry : order)
        contours.splice(contours.end(), contours, entry.second);
}

bool Shape::correctDirection(bool positive, bool perContour)
{
    if (!perContour) {
        if ((area() > 0) == positive)
            return false;
        reverse();
        return true;
    }
    if (contours.size() == 1) {
        Contour &only = contours.front();
        if (only.open || (only.area() > 0) == positive)
            return false;
        only.reverse();
        return true;
    }
    std::vector<DirectionRecord> records;
    for (Contour &c : contours) {
        if (c.open || c.nodes.size() < 2)
            continue;
        records.push_back(
            {&c, c.boundingBox(Matrix(), false), c.nodes.front().point, directionMiddlePoint(c), c.area() > 0, positive});
    }
    for (const DirectionRecord &outer : records)
        for (DirectionRecord &inner : records)
            if (&outer != &inner && directionHolds(outer, inner))
                inner.wanted = !inner.wanted;
    bool reversed = false;
    for (const DirectionRecord &r : records) {
        if (r.positive != r.wanted) {
            r.contour->reverse();
            reversed = true;
        }
    }
    return reversed;
}

void Shape::removeNotches(double size)
{
    const bool positive = area() > 0;
    for (Contour &c : contours)
        c.removeNotches(size, positive);
}

bool Shape::removeClosingDuplicates()
{
    bool removed = false;
    for (Contour &c : contours)
        removed = c.removeClosingDuplicate(true) || removed;
    return removed;
}

bool Shape::findNode(NodeIter &out, int &runningIndex, int targetIndex)
{
    for (Contour &c : contours)
        if (c.nodeAtRunningIndex(out, runningIndex, targetIndex))
            return true;
    return false;
}

bool Shape::findNodeByName(NodeIter &out, int &runningIndex, const std::string &nodeName)
{
    for (Contour &c : contours)
        if (c.findNodeByName(out, runningIndex, nodeName))
            return true;
    return false;
}

bool Shape::nearestNode(NodeIter &out, const Node &probe, double &maxDistance)
{
    bool found = false;
    for (Contour &c : contours)
        found = c.nearestNode(out, probe, maxDistance) || found;
    return found;
}

void Shape::copyNodeNamesTo(Shape &other, double distance) const
{
    if (distance < 0 && contours.size() == other.contours.size()) {
        auto theirs = other.contours.begin();
        for (const Contour &mine : contours) {
            Contour &target = *theirs++;
            copyNamesOfContour(mine, -distance, [&target](NodeIter &found, const Node &n, double &limit) {
                return target.nearestNode(found, n, limit);
            });
        }
        return;
    }
    for (const Contour &mine : contours)
        copyNamesOfContour(mine, std::fabs(distance), [&other](NodeIter &found, const Node &n, double &limit) {
            return other.nearestNode(found, n, limit);
        });
}

void Shape::copyNodeNamesByIndex(Shape &other) const
{
    if (isCompatible(other, false) != 2)
        return;
    auto theirs = other.contours.begin();
    for (const Contour &mine : contours)
        mine.copyNodeNames(*theirs++);
}

void Shape::assignNodeNamesFrom(const NodeList &nodes, double distance)
{
    clearNodeNames();
    for (const Node &n : nodes) {
        if (n.name.empty())
            continue;
        NodeIter found;
        double limit = std::fabs(distance);
        if (nearestNode(found, n, limit))
            found->name = n.name;
    }
}

void Shape::clearNodeNames()
{
    for (Contour &c : contours)
        c.clearNodeNames();
}

void clearShapesNodeNames(std::list<Shape> &shapes)
{
    for (Shape &s : shapes)
        s.clearNodeNames();
}

} // namespace bm
