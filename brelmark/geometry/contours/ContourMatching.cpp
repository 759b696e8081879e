#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/geometry/fitting/ConvertCurve.h"
#include "brelmark/geometry/curves/Curve.h"

#include <iterator>

namespace bm {

namespace {

// One contour's place in a walk over the segments of several contours in step: the current
// node, the node before it, and whether the walk has come round to the first node again
// for the closing segment.
struct SegmentWalk {
    Contour *contour;
    NodeIter pos;
    NodeIter prev;
    bool wrapped = false;

    explicit SegmentWalk(Contour &c) : contour(&c), pos(c.nodes.begin()), prev(c.nodes.end()) {}

    NodeIter end() const { return contour->nodes.end(); }
    bool hasPrev() const { return prev != end(); }

    // The node after `it` along the walk: a closed contour comes round once more to its first
    // node. False past the walk's end.
    bool following(NodeIter &it, bool &wrap) const
    {
        ++it;
        if (it != end())
            return true;
        if (contour->open || wrap)
            return false;
        it = contour->nodes.begin();
        wrap = true;
        return true;
    }

    // Moves on by one node at the end of a step; false when this contour's walk is over.
    bool advance()
    {
        if (wrapped || pos == end())
            return false;
        prev = pos;
        return following(pos, wrapped);
    }

    // From a cubic's first handle on to its end node.
    void skipHandles()
    {
        if (following(pos, wrapped))
            following(pos, wrapped);
    }

    // The cubic whose first handle is the current node.
    bool cubicHere(Curve &out) const
    {
        if (!hasPrev())
            return false;
        NodeIter it = pos;
        bool wrap = wrapped;
        const Point h1 = it->point;
        if (!following(it, wrap))
            return false;
        const Point h2 = it->point;
        if (!following(it, wrap))
            return false;
        out = Curve(prev->point, h1, h2, it->point);
        return true;
    }
};

// Where nodes that come before `node` go: the closing segment's handles follow the last node.
NodeIter insertionPointBefore(Contour &c, NodeIter node)
{
    return node == c.nodes.begin() ? c.nodes.end() : node;
}

void insertHandles(Contour &c, NodeIter before, const Point &h1, const Point &h2)
{
    const NodeIter at = insertionPointBefore(c, before);
    c.nodes.insert(at, Node(bmCURVE, h1));
    c.nodes.insert(at, Node(bmCURVE, h2));
}

// The straight segment ending at the current node gets handles in the reference's proportions.
void addMatchingHandles(SegmentWalk &w, const Curve &reference)
{
    if (!w.hasPrev() || !w.prev->isOnCurve())
        return;
    double f1 = 0;
    double f2 = 0;
    const double l = 2 * reference.quickLength();
    if (l != 0) {
        f1 = (reference.q1 - reference.q0).len() / l;
        f2 = (reference.q3 - reference.q2).len() / l;
    }
    const Point a = w.prev->point;
    const Point b = w.pos->point;
    insertHandles(*w.contour, w.pos, a + (b - a) * f1, b - (b - a) * f2);
}

// Replaces the quadratic run starting at the current node by one cubic; the walk goes on
// from the run's end node.
void convertQuadraticRun(SegmentWalk &w)
{
    if (!w.hasPrev())
        return;
    NodeList &nodes = w.contour->nodes;
    NodeIter runEnd = w.pos;
    while (runEnd != nodes.end() && runEnd->kind == bmOFFCURVE)
        ++runEnd;
    const bool closesContour = runEnd == nodes.end();
    if (closesContour && (w.contour->open || w.wrapped))
        return;
    const NodeIter endNode = closesContour ? nodes.begin() : runEnd;
    const Point start = w.prev->point;
    ConvertCurve fitter;
    fitter.begin(start);
    for (NodeIter it = w.pos; it != runEnd;) {
        fitter.addPoint(it->point, false, true);
        it = nodes.erase(it);
    }
    fitter.addPoint(endNode->point, true, true);
    const Curve cubic = fitter.fitted ? fitter.curve : Curve(start, endNode->point);
    insertHandles(*w.contour, endNode, cubic.q1, cubic.q2);
    w.pos = endNode;
    w.wrapped = w.wrapped || closesContour;
}

// Makes the segment at the walk's position a cubic like the reference, by its own kind.
void bringToCubic(SegmentWalk &w, const Curve &reference)
{
    if (w.pos->kind == bmCURVE)
        w.skipHandles();
    else if (w.pos->kind == bmOFFCURVE)
        convertQuadraticRun(w);
    else
        addMatchingHandles(w, reference);
}

// When exactly one of the first and the last contour has a cubic here, every contour's segment
// becomes a cubic.
void matchSegmentStep(std::vector<SegmentWalk> &walks)
{
    SegmentWalk &first = walks.front();
    SegmentWalk &last = walks.back();
    const bool firstCubic = first.pos->kind == bmCURVE;
    if (firstCubic == (last.pos->kind == bmCURVE))
        return;
    Curve reference;
    if (!(firstCubic ? first : last).cubicHere(reference))
        return;
    for (SegmentWalk &w : walks)
        bringToCubic(w, reference);
}

void alignStartNodes(Contour &mine, Contour &other)
{
    Polyline a;
    Polyline b;
    mine.polyline(a, -1);
    other.polyline(b, -1);
    const int offset = bestStartOffset(a, b);
    if (offset > 0)
        other.setStartNode(other.onCurveNodeAt(offset), false);
}

} // namespace

void makeContoursCompatible(const std::vector<Contour *> &contours)
{
    if (contours.size() < 2)
        return;
    std::vector<SegmentWalk> walks;
    for (Contour *c : contours) {
        if (c->nodes.empty())
            return;
        walks.emplace_back(*c);
    }
    for (;;) {
        matchSegmentStep(walks);
        for (SegmentWalk &w : walks) {
            if (!w.advance())
                return;
        }
    }
}

void Contour::makeCompatible(Contour &other, bool alignStart, bool matchSegments)
{
    if (alignStart && !open && !other.open)
        alignStartNodes(*this, other);
    if (matchSegments)
        makeContoursCompatible({this, &other});
}

} // namespace bm
