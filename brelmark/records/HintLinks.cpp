#include "brelmark/records/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace bm {

namespace {

constexpr int kHintFirstEdge = 0;
constexpr int kHintSecondEdge = 1;
constexpr double kCuspShortStepSquared = 10; // a previous point this close is skipped over
constexpr double kCuspMinLegSquared = 36;    // the leg after a cusp must be longer than 6
constexpr double kCuspTurnLimit = -0.25;     // unit vectors' dot product below this is a cusp
constexpr double kCuspNearFactor = 1.5;      // cusps within 1.5 hint widths outside still count

// One node of the layer in running order, with its links to hints. References are indexed
// [direction][edge], direction 0 for horizontal and 1 for vertical hints; -1 is unset.
struct HintLinkNode {
    Point point;
    Node *node = nullptr;
    int contour = 0;
    int prev = -1;
    int next = -1;
    int link[2][2] = {{-1, -1}, {-1, -1}};
    int mark[2][2] = {{-1, -1}, {-1, -1}}; // extent marks
};

struct HintLinkWork {
    std::vector<int> edge[2]; // nodes on the first and the second edge
    std::vector<int> candidates;
    double low = 0;
    double high = 0;
    bool extentSet = false;
};

int hintLinkDirection(const Hint &hint) { return hint.horizontal ? 0 : 1; }

// The coordinate a hint's edges are measured on, and the one along its extent.
double hintLinkAcross(const Hint &hint, const Point &p) { return hint.horizontal ? p.y : p.x; }
double hintLinkAlong(const Hint &hint, const Point &p) { return hint.horizontal ? p.x : p.y; }

class HintLinker {
public:
    HintLinker(Layer &layer, double tolerance) : layer_(layer), tolerance_(tolerance) {}

    void run(CuspPoints *cusps);

private:
    Layer &layer_;
    double tolerance_;
    std::vector<HintLinkNode> nodes_;
    std::vector<HintLinkWork> work_;
    int contourCount_ = 0;

    void buildNodeTable();
    void findActiveSets();
    void rangePass(const std::vector<int> &horizontalSet, const std::vector<int> &verticalSet, int first,
                   int last);
    bool takesPart(const HintLinkNode &entry, const Hint &hint) const;
    void collectEdgeNodes(int hintIndex, int first, int last);
    bool choosePair(int hintIndex, int &f, int &s) const;
    void linkHint(int hintIndex);
    void linkChosen(int hintIndex, int edge, int chosen);
    void markExtent(int hintIndex);
    void extendRuns(int hintIndex, int edge);
    void findCusps(CuspPoints &cusps) const;
    void placeCusp(CuspPoint &cusp, double &best, double &lowest);
};

void HintLinker::run(CuspPoints *cusps)
{
    buildNodeTable();
    work_.assign(layer_.hints.size(), HintLinkWork());
    for (Hint &hint : layer_.hints) {
        hint.point0.clear();
        hint.point1.clear();
    }
    findActiveSets();
    for (std::size_t h = 0; h < work_.size(); ++h)
        linkHint(static_cast<int>(h));
    for (std::size_t h = 0; h < work_.size(); ++h)
        markExtent(static_cast<int>(h));
    for (std::size_t h = 0; h < work_.size(); ++h) {
        extendRuns(static_cast<int>(h), kHintFirstEdge);
        extendRuns(static_cast<int>(h), kHintSecondEdge);
    }
    if (!cusps)
        return;
    findCusps(*cusps);
    double best = 0;
    double lowest = 0;
    for (CuspPoint &cusp : *cusps)
        placeCusp(cusp, best, lowest);
}

void HintLinker::buildNodeTable()
{
    for (Shape &shape : layer_.shapes) {
        const Matrix m = layer_.matrix.multiplied(shape.matrix);
        for (Contour &contour : shape.contours) {
            const int first = static_cast<int>(nodes_.size());
            for (Node &node : contour.nodes) {
                HintLinkNode entry;
                entry.point = m.map(node.point);
                entry.node = &node;
                entry.contour = contourCount_;
                const int index = static_cast<int>(nodes_.size());
                entry.prev = index - 1;
                entry.next = index + 1;
                nodes_.push_back(entry);
            }
            const int last = static_cast<int>(nodes_.size()) - 1;
            if (last >= first) {
                nodes_[first].prev = contour.open ? -1 : last;
                nodes_[last].next = contour.open ? -1 : first;
            }
            ++contourCount_;
        }
    }
}

void HintLinker::findActiveSets()
{
    const int lastNode = static_cast<int>(nodes_.size()) - 1;
    std::vector<int> horizontalSet;
    std::vector<int> verticalSet;
    if (layer_.hintsProgram.empty()) {
        for (std::size_t h = 0; h < layer_.hints.size(); ++h)
            (layer_.hints[h].horizontal ? horizontalSet : verticalSet).push_back(static_cast<int>(h));
        rangePass(horizontalSet, verticalSet, 0, lastNode);
        return;
    }
    const int hintCount = static_cast<int>(layer_.hints.size());
    int start = 0;
    for (const HintCommand &command : layer_.hintsProgram) {
        const bool validHint = command.index >= 0 && command.index < hintCount;
        if (command.code == hcHintH && validHint)
            horizontalSet.push_back(command.index);
        else if (command.code == hcHintV && validHint)
            verticalSet.push_back(command.index);
        else if (command.code == hcReplace) {
            if (command.index > 0 && (!horizontalSet.empty() || !verticalSet.empty()))
                rangePass(horizontalSet, verticalSet, start, command.index - 1);
            horizontalSet.clear();
            verticalSet.clear();
            start = command.index;
        }
    }
    if (!horizontalSet.empty() || !verticalSet.empty())
        rangePass(horizontalSet, verticalSet, start, lastNode);
}

void HintLinker::rangePass(const std::vector<int> &horizontalSet, const std::vector<int> &verticalSet,
                           int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(nodes_.size()) - 1);
    for (int h : horizontalSet)
        collectEdgeNodes(h, first, last);
    for (int h : verticalSet)
        if (!layer_.hints[static_cast<std::size_t>(h)].isGhost())
            collectEdgeNodes(h, first, last);
}

// An off-curve node counts only when it lines up with its on-curve neighbour: a handle
// along a straight edge, not one that bulges out of it.
bool HintLinker::takesPart(const HintLinkNode &entry, const Hint &hint) const
{
    if (entry.node->isOnCurve())
        return true;
    const double c = hintLinkAcross(hint, entry.point);
    for (int neighbour : {entry.prev, entry.next})
        if (neighbour >= 0 && nodes_[static_cast<std::size_t>(neighbour)].node->isOnCurve())
            return c == hintLinkAcross(hint, nodes_[static_cast<std::size_t>(neighbour)].point);
    return true;
}

void HintLinker::collectEdgeNodes(int hintIndex, int first, int last)
{
    const Hint &hint = layer_.hints[static_cast<std::size_t>(hintIndex)];
    HintLinkWork &w = work_[static_cast<std::size_t>(hintIndex)];
    for (int i = first; i <= last; ++i) {
        const HintLinkNode &entry = nodes_[static_cast<std::size_t>(i)];
        if (!takesPart(entry, hint))
            continue;
        w.candidates.push_back(i);
        const int edge = hint.edgeOf(entry.point, tolerance_);
        if (edge == 1)
            w.edge[kHintFirstEdge].push_back(i);
        else if (edge == 2)
            w.edge[kHintSecondEdge].push_back(i);
    }
}

// The closest pair across the stem, measured along the hint; the earliest pair wins ties.
bool HintLinker::choosePair(int hintIndex, int &f, int &s) const
{
    const Hint &hint = layer_.hints[static_cast<std::size_t>(hintIndex)];
    const HintLinkWork &w = work_[static_cast<std::size_t>(hintIndex)];
    bool found = false;
    double bestDistance = 0;
    for (int a : w.edge[kHintFirstEdge]) {
        for (int b : w.edge[kHintSecondEdge]) {
            const HintLinkNode &na = nodes_[static_cast<std::size_t>(a)];
            const HintLinkNode &nb = nodes_[static_cast<std::size_t>(b)];
            if (a == b || !na.node->isOnCurve() || !nb.node->isOnCurve())
                continue;
            const double d = std::fabs(hintLinkAlong(hint, nb.point) - hintLinkAlong(hint, na.point));
            if (!found || d < bestDistance) {
                found = true;
                bestDistance = d;
                f = a;
                s = b;
            }
        }
    }
    return found;
}

void HintLinker::linkHint(int hintIndex)
{
    Hint &hint = layer_.hints[static_cast<std::size_t>(hintIndex)];
    const HintLinkWork &w = work_[static_cast<std::size_t>(hintIndex)];
    if (w.edge[kHintFirstEdge].empty())
        return;
    const bool ghost = hint.isGhost();
    int f = w.edge[kHintFirstEdge].front();
    int s = -1;
    if (!ghost && !choosePair(hintIndex, f, s))
        return;
    hint.points0.clear();
    hint.points1.clear();
    linkChosen(hintIndex, kHintFirstEdge, f);
    if (ghost)
        nodes_[static_cast<std::size_t>(f)].link[hintLinkDirection(hint)][kHintSecondEdge] = hintIndex;
    else
        linkChosen(hintIndex, kHintSecondEdge, s);
}

// Names the chosen node and links it, then links the node nearest to it along the hint on
// each other contour that reaches the same edge.
void HintLinker::linkChosen(int hintIndex, int edge, int chosen)
{
    Hint &hint = layer_.hints[static_cast<std::size_t>(hintIndex)];
    const int dir = hintLinkDirection(hint);
    HintLinkNode &entry = nodes_[static_cast<std::size_t>(chosen)];
    if (entry.node->name.empty()) {
        char text[24];
        std::snprintf(text, sizeof text, "n%.02d", chosen);
        entry.node->name = text;
    }
    std::vector<std::int32_t> &points = edge == kHintFirstEdge ? hint.points0 : hint.points1;
    (edge == kHintFirstEdge ? hint.point0 : hint.point1) = entry.node->name;
    points.push_back(chosen);
    entry.link[dir][edge] = hintIndex;
    if (contourCount_ <= 1)
        return;
    // Contour ordinal -> (node, distance along the hint), ascending by contour.
    std::map<int, std::pair<int, double>> nearestPerContour;
    const double origin = hintLinkAlong(hint, entry.point);
    for (int i : work_[static_cast<std::size_t>(hintIndex)].edge[edge]) {
        const HintLinkNode &other = nodes_[static_cast<std::size_t>(i)];
        if (other.contour == entry.contour || !other.node->isOnCurve())
            continue;
        const double d = std::fabs(hintLinkAlong(hint, other.point) - origin);
        const auto known = nearestPerContour.emplace(other.contour, std::make_pair(i, d));
        if (!known.second && d < known.first->second.second)
            known.first->second = {i, d};
    }
    for (const auto &contourNode : nearestPerContour) {
        const int node = contourNode.second.first;
        points.push_back(node);
        nodes_[static_cast<std::size_t>(node)].link[dir][edge] = hintIndex;
    }
}

void HintLinker::markExtent(int hintIndex)
{
    Hint &hint = layer_.hints[static_cast<std::size_t>(hintIndex)];
    HintLinkWork &w = work_[static_cast<std::size_t>(hintIndex)];
    const int dir = hintLinkDirection(hint);
    const int edges = hint.isGhost() ? 1 : 2;
    for (int edge = 0; edge < edges; ++edge) {
        for (int i : w.edge[edge]) {
            HintLinkNode &entry = nodes_[static_cast<std::size_t>(i)];
            const double along = hintLinkAlong(hint, entry.point);
            entry.mark[dir][edge] = hintIndex;
            w.low = w.extentSet ? std::min(w.low, along) : along;
            w.high = w.extentSet ? std::max(w.high, along) : along;
            w.extentSet = true;
        }
    }
    hint.p0 = w.low;
    hint.p1 = w.high;
}

// Walks the contour on from each linked node and links further stretches of the same edge
// that other hints separate from it, such as the second bottom run of an E-like outline.
void HintLinker::extendRuns(int hintIndex, int edge)
{
    Hint &hint = layer_.hints[static_cast<std::size_t>(hintIndex)];
    const int dir = hintLinkDirection(hint);
    const int otherEdge = 1 - edge;
    std::vector<std::int32_t> &points = edge == kHintFirstEdge ? hint.points0 : hint.points1;
    const std::vector<std::int32_t> starts = points;
    const int nodeCount = static_cast<int>(nodes_.size());
    for (std::int32_t start : starts) {
        if (start < 0 || start >= nodeCount)
            continue;
        int pending = -1;
        bool armed = false;
        for (int i = nodes_[static_cast<std::size_t>(start)].next; i != -1 && i != start;
             i = nodes_[static_cast<std::size_t>(i)].next) {
            HintLinkNode &entry = nodes_[static_cast<std::size_t>(i)];
            if (!entry.node->isOnCurve())
                continue;
            const int link = entry.link[dir][edge];
            if ((link != -1 && link != hintIndex) || entry.link[dir][otherEdge] != -1) {
                if (pending != -1) {
                    points.push_back(pending);
                    nodes_[static_cast<std::size_t>(pending)].link[dir][edge] = hintIndex;
                    pending = -1;
                }
                armed = true;
            } else if (link == hintIndex) {
                pending = -1;
            }
            if (entry.mark[dir][edge] == hintIndex && armed) {
                pending = i;
                armed = false;
            }
        }
    }
}

void HintLinker::findCusps(CuspPoints &cusps) const
{
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const HintLinkNode &entry = nodes_[i];
        if (!entry.node->isOnCurve() || entry.prev < 0 || entry.next < 0)
            continue;
        const HintLinkNode *before = &nodes_[static_cast<std::size_t>(entry.prev)];
        if (squaredDistance(before->point, entry.point) < kCuspShortStepSquared) {
            if (before->prev < 0)
                continue;
            before = &nodes_[static_cast<std::size_t>(before->prev)];
        }
        const Point &after = nodes_[static_cast<std::size_t>(entry.next)].point;
        if (!(squaredDistance(after, entry.point) > kCuspMinLegSquared))
            continue;
        const Point outgoing = (after - entry.point).direction();
        const Point incoming = (entry.point - before->point).direction();
        if (dot(outgoing, incoming) < kCuspTurnLimit) {
            CuspPoint cusp;
            cusp.point = entry.point;
            cusp.node = static_cast<std::int32_t>(i);
            cusps.push_back(cusp);
        }
    }
}

// Gives the cusp the hints around it: one that holds it gets both slots of its direction,
// one just above gets the first slot and one just below the second. The running best and
// lowest values carry over from one cusp to the next.
void HintLinker::placeCusp(CuspPoint &cusp, double &best, double &lowest)
{
    for (std::size_t h = 0; h < layer_.hints.size(); ++h) {
        const Hint &hint = layer_.hints[h];
        const std::vector<int> &candidates = work_[h].candidates;
        // Only hints that got a node name take part.
        if (hint.point0.empty() || std::find(candidates.begin(), candidates.end(), cusp.node) == candidates.end())
            continue;
        std::array<std::int32_t, 2> &slots = hint.horizontal ? cusp.horizontal : cusp.vertical;
        const double c = hintLinkAcross(hint, cusp.point);
        const double low = hintLowEdge(hint);
        const double high = hintHighEdge(hint);
        const double middle = hint.isGhost() ? low : hint.v + hint.dv / 2;
        const double d = std::fabs(c - middle);
        const bool slotsDiffer = slots[0] != slots[1];
        const int index = static_cast<int>(h);
        if (low <= c && c <= high) {
            if (slots[0] != -1 && !slotsDiffer && d >= best)
                continue;
            slots = {{index, index}};
            best = d;
        } else if (d < kCuspNearFactor * (high - low)) {
            if (c > high && (slots[0] == -1 || slotsDiffer) && high > best) {
                slots[0] = index;
                best = high;
            } else if (c < low && (slots[0] == -1 || slotsDiffer) && (slots[1] == -1 || low < lowest)) {
                slots[1] = index;
                lowest = low;
            }
        }
    }
    for (const std::array<std::int32_t, 2> *slots : {&cusp.horizontal, &cusp.vertical}) {
        if ((*slots)[0] == -1 || (*slots)[1] == -1)
            continue;
        for (std::int32_t h : *slots) {
            if (h < 0 || h >= static_cast<std::int32_t>(layer_.hints.size()))
                continue;
            Hint &hint = layer_.hints[static_cast<std::size_t>(h)];
            const double along = hint.horizontal ? cusp.point.x : cusp.point.y;
            hint.p0 = std::min(hint.p0, along);
            hint.p1 = std::max(hint.p1, along);
        }
    }
}

} // namespace

void Layer::hints2links(double tolerance, CuspPoints *cusps)
{
    HintLinker(*this, tolerance).run(cusps);
}

} // namespace bm
