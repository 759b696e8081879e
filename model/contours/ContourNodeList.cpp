#include "model/contours/Contour.h"

bool ContourImpl::adoptNode(const mvNode &node, bool round)
{
    NodeImpl *impl = node.nodeImpl();
    if (!impl || nodes.size() >= kMaxContourNodes)
        return false;
    impl->setOwner(this);
    impl->index = nodes.size();
    if (round)
        mvNode(node).round();
    nodes.append(node);
    return true;
}

bool ContourImpl::appendNode(const mvNode &node)
{
    ensureUnpacked();
    return adoptNode(node, true);
}

bool ContourImpl::appendNodeRaw(const mvNode &node)
{
    ensureUnpacked();
    return adoptNode(node, false);
}

bool ContourImpl::appendNodes(const mvNodeList &list)
{
    ensureUnpacked();
    if (nodes.size() + list.size() > kMaxContourNodes)
        return false;
    nodes.reserve(nodes.size() + list.size());
    for (const mvNode &node : list)
        adoptNode(node, true);
    renumberNodes();
    return true;
}

// New default nodes owned here fill up, surplus handles go from the end untouched.
void ContourImpl::resizeWithDefaultNodes(int count)
{
    while (nodes.size() > count)
        nodes.removeLast();
    nodes.reserve(count);
    while (nodes.size() < count) {
        mvNode node = mvNode::create();
        node.nodeImpl()->setOwner(this);
        node.setIndex(nodes.size());
        nodes.append(node);
    }
}

void ContourImpl::fitNodeCount(int count)
{
    while (nodes.size() > count) {
        if (NodeImpl *impl = nodes.last().nodeImpl())
            impl->clearOwner();
        nodes.removeLast();
    }
    resizeWithDefaultNodes(count);
}

void ContourImpl::setNodes(const mvNodeList &list, bool keepSelection)
{
    ensureUnpacked();
    const int count = std::min(list.size(), kMaxContourNodes);
    resizeWithDefaultNodes(count);
    for (int i = 0; i < count; ++i) {
        mvNode node = nodes.at(i);
        node.copyFrom(list.at(i), keepSelection);
        node.round();
        node.setIndex(i);
    }
    update();
}

bool ContourImpl::replaceNodes(const mvNodeList &list)
{
    if (list.size() > kMaxContourNodes)
        return false;
    packedNodes.clear();
    nodes = list;
    renumberNodes();
    notifyChanged();
    return true;
}

void ContourImpl::clearNodes()
{
    packedNodes.clear();
    for (const mvNode &node : nodes) {
        if (NodeImpl *impl = node.nodeImpl())
            impl->clearOwner();
    }
    nodes.clear();
    closed = false;
    segments.clear();
    segmentCount = 0;
    currentSegmentIndex = -1;
}

void ContourImpl::renumberNodes()
{
    for (int i = 0; i < nodes.size(); ++i) {
        if (NodeImpl *impl = nodes.at(i).nodeImpl()) {
            impl->setOwner(this);
            impl->index = i;
        }
    }
}

void ContourImpl::assignOwner()
{
    ensureUnpacked();
    nodes.detach();
    renumberNodes();
}

void ContourImpl::dropFirst()
{
    ensureUnpacked();
    if (!nodes.isEmpty())
        nodes.removeFirst();
}

void ContourImpl::dropLast()
{
    ensureUnpacked();
    if (!nodes.isEmpty())
        nodes.removeLast();
}

mvNode ContourImpl::takeFirst()
{
    ensureUnpacked();
    return nodes.isEmpty() ? mvNode() : nodes.takeFirst();
}

mvNode ContourImpl::takeLast()
{
    ensureUnpacked();
    return nodes.isEmpty() ? mvNode() : nodes.takeLast();
}

bool ContourImpl::removeOne(const mvNode &node)
{
    ensureUnpacked();
    return !node.mvObject::isNull() && nodes.removeOne(node);
}

namespace contour_moves {

// The other contour's nodes, which it gives up; empty, and the other contour left as it
// was, when there is nothing to take or the taker has no room for them.
mvNodeList takeNodesOf(const mvObject &contour, const ContourImpl *taker)
{
    ContourImpl *other = dynamic_cast<ContourImpl *>(contour.impl());
    if (!other || other == taker || other->isReleased())
        return mvNodeList();
    const mvNodeList taken = other->nodeList();
    if (taken.isEmpty() || taken.size() + taker->nodeCount() > kMaxContourNodes)
        return mvNodeList();
    other->clearNodes();
    return taken;
}

} // namespace contour_moves

void ContourImpl::append(const mvObject &contour)
{
    ensureUnpacked();
    const mvNodeList taken = contour_moves::takeNodesOf(contour, this);
    if (!taken.isEmpty())
        appendNodes(taken);
}

void ContourImpl::prependContour(const mvObject &contour)
{
    ensureUnpacked();
    const mvNodeList taken = contour_moves::takeNodesOf(contour, this);
    if (taken.isEmpty())
        return;
    nodes = taken + nodes;
    renumberNodes();
}

void ContourImpl::reserve(int count)
{
    ensureUnpacked();
    nodes.reserve(count);
}

void ContourImpl::setClosed(bool flag, bool adjust)
{
    ensureUnpacked();
    if (!adjust) {
        closed = flag;
        return;
    }
    if (flag == closed)
        return;
    if (nodes.isEmpty()) {
        closed = false;
        return;
    }
    if (flag) {
        const mvNode &last = nodes.last();
        if (last.isOn() && (nodes.first().position() - last.position()).manhattanLength() < 0.01)
            dropLast();
        closed = true;
        return;
    }
    closed = false;
    adoptNode(mvNode(nodes.first().clone()), false);
    renumberNodes();
}
