#include "brelmark/geometry/contours/Contour.h"

#include <cmath>
#include <iterator>

namespace bm {

namespace {

// Legs shorter than 6 units say nothing about a corner's turn.
constexpr double kMinCornerLegSquared = 36;
// Legs of 8 units or more count as long when corners are compared for folding back.
constexpr double kLongCornerLegSquared = 64;

int compatSign(double x) { return x >= 0 ? 1 : -1; }

int compatNonHandleCount(const NodeList &nodes)
{
    int n = 0;
    for (const Node &node : nodes)
        n += node.kind != bmCURVE;
    return n;
}

bool compatSameKinds(const NodeList &a, const NodeList &b)
{
    auto j = b.begin();
    for (const Node &node : a) {
        if (node.kind != (j++)->kind)
            return false;
    }
    return true;
}

NodeConstIter compatSkipToOnCurve(NodeConstIter it, NodeConstIter end)
{
    while (it != end && !it->isOnCurve())
        ++it;
    return it;
}

// Visits the on-curve nodes of both contours in step until either runs out or visit answers true.
template <class Visit>
bool anyOnCurvePair(const Contour &a, const Contour &b, Visit visit)
{
    auto i = compatSkipToOnCurve(a.nodes.begin(), a.nodes.end());
    auto j = compatSkipToOnCurve(b.nodes.begin(), b.nodes.end());
    for (; i != a.nodes.end() && j != b.nodes.end(); i = compatSkipToOnCurve(std::next(i), a.nodes.end()),
                                                     j = compatSkipToOnCurve(std::next(j), b.nodes.end())) {
        if (visit(i, j))
            return true;
    }
    return false;
}

struct CornerValues {
    double cross = 0;
    double dot = 0;
    double in = 0;
    double out = 0;
};

// Opposite turns, or one corner folding back where the other goes on.
bool cornersConflict(const CornerValues &c1, const CornerValues &c2)
{
    if (std::fabs(c1.cross) > 0.2 && std::fabs(c2.cross) > 0.2 && compatSign(c1.cross) != compatSign(c2.cross) &&
        (c1.dot > -0.8 || c2.dot > -0.8))
        return true;
    const auto legsAlike = [](const CornerValues &c) {
        return compatSign(c.out - kLongCornerLegSquared) * compatSign(c.in - kLongCornerLegSquared) >= 0;
    };
    return legsAlike(c1) && legsAlike(c2) && std::fabs(c1.cross) > 0.1 && std::fabs(c2.cross) > 0.1 &&
           compatSign(c1.dot) != compatSign(c2.dot) && std::fabs(c1.cross) < 0.4 && std::fabs(c2.cross) < 0.4;
}

// Opposite turns or a fold at any pair of corners that both have usable legs.
bool cornersConflictAnywhere(const Contour &a, const Contour &b)
{
    return anyOnCurvePair(a, b, [&a, &b](NodeConstIter i, NodeConstIter j) {
        CornerValues c1;
        CornerValues c2;
        return a.cornerInfo(i, c1.cross, c1.dot, c1.in, c1.out) && b.cornerInfo(j, c2.cross, c2.dot, c2.in, c2.out) &&
               cornersConflict(c1, c2);
    });
}

} // namespace

int Contour::compatibility(const Contour &other, bool deep) const
{
    if (open != other.open)
        return 0;
    const int count = compatNonHandleCount(nodes);
    if (count != compatNonHandleCount(other.nodes))
        return 0;
    if (count == 0)
        return 2;
    int code = 1;
    if (nodes.size() == other.nodes.size())
        code = compatSameKinds(nodes, other.nodes) ? 2 : 1;
    // A move against a line breaks the correspondence.
    if (anyOnCurvePair(*this, other, [](NodeConstIter i, NodeConstIter j) { return i->kind != j->kind; }))
        return 0;
    if (!deep)
        return code;

    Contour turned;
    const Contour *them = &other;
    if (compatSign(area()) != compatSign(other.area())) {
        turned = other;
        turned.reverse();
        them = &turned;
    }
    Polyline mine;
    Polyline theirs;
    polyline(mine, -1);
    them->polyline(theirs, -1);
    if (!open && bestStartOffset(mine, theirs) >= 1)
        return 1;
    return cornersConflictAnywhere(*this, *them) ? 0 : code;
}

bool Contour::cornerInfo(NodeConstIter node, double &crossValue, double &dotValue, double &incomingSquared,
                         double &outgoingSquared) const
{
    if (node == nodes.end())
        return false;
    NodeConstIter prev;
    if (node == nodes.begin()) {
        if (open)
            return false;
        prev = std::prev(nodes.end());
    } else {
        prev = std::prev(node);
    }
    NodeConstIter next = std::next(node);
    if (next == nodes.end()) {
        if (open)
            return false;
        next = nodes.begin();
    }
    const Point incoming = node->point - prev->point;
    const Point outgoing = next->point - node->point;
    const double in = squaredLength(incoming);
    const double out = squaredLength(outgoing);
    if (in < kMinCornerLegSquared || out < kMinCornerLegSquared)
        return false;
    const Point u = outgoing.direction();
    const Point v = incoming.direction();
    crossValue = cross(u, v);
    dotValue = dot(u, v);
    incomingSquared = in;
    outgoingSquared = out;
    return true;
}

} // namespace bm
