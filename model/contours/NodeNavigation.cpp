#include "model/contours/Contour.h"
#include "model/contours/Node.h"

bool mvNode::nextNode(mvNode &out, int mask) const
{
    const mvContour owner = contour();
    return !owner.isNull() && owner.getNext(index(), out, mask);
}

bool mvNode::prevNode(mvNode &out, int mask) const
{
    const mvContour owner = contour();
    return !owner.isNull() && owner.getPrev(nodeImpl()->backIndex(), out, mask);
}

bool mvNode::nextNode(mvNode &out, int mask, int depth) const
{
    const mvContour owner = contour();
    if (owner.isNull())
        return false;
    for (int k = 0; k < depth; ++k) {
        if (owner.getNext(index() + k, out, mask))
            return true;
    }
    return false;
}

// Quadratic off-curve points take no step: depth grows by one for each met.
bool mvNode::prevNode(mvNode &out, int mask, int depth) const
{
    const mvContour owner = contour();
    if (owner.isNull())
        return false;
    const int count = owner.nodesCount();
    int d = index();
    for (int steps = 0; steps < depth; ++steps) {
        if (owner.getPrev(d, out, mask))
            return true;
        if (out.isNull())
            return false;
        if (out.isOff())
            ++depth;
        --d;
        if (depth > count)
            return false;
    }
    return false;
}

bool mvNode::nextPoint(QPointF &out, int mask) const
{
    const mvContour owner = contour();
    return !owner.isNull() && owner.getNextPoint(index(), out, mask);
}

bool mvNode::prevPoint(QPointF &out, int mask) const
{
    const mvContour owner = contour();
    return !owner.isNull() && owner.getPrevPoint(nodeImpl()->backIndex(), out, mask);
}

bool mvNode::pointAfter(QPointF &out, int mask, int depth) const
{
    mvNode found;
    if (!nextNode(found, mask, depth))
        return false;
    out = found.position();
    return true;
}

bool mvNode::pointBefore(QPointF &out, int mask, int depth) const
{
    mvNode found;
    if (!prevNode(found, mask, depth))
        return false;
    out = found.position();
    return true;
}

bool mvNode::getOn(mvNode &out) const
{
    if (!isCurve())
        return false;
    return prevNode(out, NodeType::On) || nextNode(out, NodeType::On);
}

bool mvNode::isSelectedAlone() const
{
    const int onOrOff = NodeType::On | NodeType::Off;
    if (!selected() || !(nodeType() & onOrOff))
        return false;
    const mvContour owner = contour();
    if (owner.isNull())
        return false;
    mvNode next;
    bool foundNext = false;
    for (int k = 0; k < 3 && !foundNext; ++k)
        foundNext = owner.getNext(index() + k, next, onOrOff);
    if (!foundNext || next.selected())
        return false;
    mvNode previous;
    return prevNode(previous, onOrOff, 3) && !previous.selected();
}

bool mvNode::makeStart()
{
    if (!isOn())
        return false;
    ContourImpl *owner = ownerImpl();
    if (!owner || !owner->isClosed())
        return false;
    owner->renumberNodes();
    const int start = index();
    if (start <= 0)
        return false;
    const mvNodeList &nodes = owner->nodeList();
    mvNodeList rotated;
    rotated.reserve(nodes.size());
    rotated << nodes.mid(start) << nodes.mid(0, start);
    return owner->replaceNodes(rotated);
}
