#include "model/contours/Contour.h"

#include <limits>

namespace {
const mvNodeList emptyContourNodes;
}

const mvNodeList &mvContour::nodes() const
{
    const ContourImpl *contour = contourImpl();
    return contour ? contour->nodeList() : emptyContourNodes;
}

int mvContour::nodesCount() const
{
    return nodes().size();
}

int mvContour::onCurveCount() const
{
    int count = 0;
    for (const mvNode &node : nodes())
        count += node.isCurve() ? 0 : 1;
    return count;
}

mvNode mvContour::first() const
{
    const mvNodeList &list = nodes();
    return list.isEmpty() ? mvNode() : list.first();
}

mvNode mvContour::last() const
{
    const mvNodeList &list = nodes();
    return list.isEmpty() ? mvNode() : list.last();
}

bool mvContour::isFirst(const mvNode &node) const
{
    return !closed() && !node.isCurve() && node.index() == 0;
}

bool mvContour::isLast(const mvNode &node) const
{
    return !closed() && !node.isCurve() && node.index() + 1 == nodesCount();
}

bool mvContour::findNode(const QString &name, mvNode &out) const
{
    for (const mvNode &node : nodes()) {
        if (node.name() == name) {
            out = node;
            return true;
        }
    }
    return false;
}

mvNode mvContour::findNode(objId id) const
{
    for (const mvNode &node : nodes()) {
        if (node.id() == id)
            return node;
    }
    return mvNode();
}

bool mvContour::getSelectedNodes(mvNodeList &out) const
{
    for (const mvNode &node : nodes()) {
        if (node.selected())
            out.append(node);
    }
    return !out.isEmpty();
}

QVector<bool> mvContour::selection() const
{
    QVector<bool> flags;
    flags.reserve(nodesCount());
    for (const mvNode &node : nodes())
        flags.append(node.selected());
    return flags;
}

bool mvContour::closed() const
{
    const ContourImpl *contour = contourImpl();
    return contour && contour->isClosed();
}

void mvContour::setClosed(bool flag, bool adjust)
{
    contourImpl()->setClosed(flag, adjust);
}

bool mvContour::isComplete() const
{
    return !isNull() && nodesCount() > 1;
}

bool mvContour::validateIndex(int &index) const
{
    const int count = nodesCount();
    if (count == 0)
        return false;
    if (closed())
        index = index < 0 ? index + count : index % count;
    return index >= 0 && index < count;
}

mvNode mvContour::at(int index) const
{
    return validateIndex(index) ? nodes().at(index) : mvNode();
}

QPointF mvContour::pointf(int index) const
{
    const mvNode node = at(index);
    return node.isNull() ? QPointF() : node.position();
}

mvNode mvContour::prevLast() const
{
    const mvNodeList &list = nodes();
    return list.size() < 2 ? mvNode() : list.at(list.size() - 2);
}

bool mvContour::getNodeAt(int index, mvNode &out, int mask) const
{
    if (!validateIndex(index))
        return false;
    const mvNode &node = nodes().at(index);
    if (!(node.nodeType() & mask))
        return false;
    out = node;
    return true;
}

bool mvContour::getPoint(int index, QPointF &out, int mask) const
{
    mvNode node;
    if (!getNodeAt(index, node, mask))
        return false;
    out = node.position();
    return true;
}

bool mvContour::getPrevPoint(int index, QPointF &out, int mask) const
{
    return index != std::numeric_limits<int>::min() && getPoint(index - 1, out, mask);
}

bool mvContour::getNextPoint(int index, QPointF &out, int mask) const
{
    return index != std::numeric_limits<int>::max() && getPoint(index + 1, out, mask);
}

bool mvContour::getNext(int index, mvNode &out, int mask) const
{
    if (index == std::numeric_limits<int>::max())
        return false;
    int next = index + 1;
    if (!validateIndex(next))
        return false;
    out = nodes().at(next);
    return (out.nodeType() & mask) != 0;
}

bool mvContour::getPrev(int index, mvNode &out, int mask) const
{
    if (index == std::numeric_limits<int>::min())
        return false;
    int previous = index - 1;
    if (!validateIndex(previous))
        return false;
    out = nodes().at(previous);
    return (out.nodeType() & mask) != 0;
}

bool mvContour::getNext(const mvNode &node, mvNode &out, int mask) const
{
    return getNext(node.index(), out, mask);
}

bool mvContour::getPrev(const mvNode &node, mvNode &out, int mask) const
{
    return getPrev(node.index(), out, mask);
}

mvNode mvContour::setPoint(int index, const QPointF &point)
{
    mvNode node = at(index);
    if (!node.isNull())
        node.setPosition(point, true);
    return node;
}

mvNode mvContour::setPrev(int index, const QPointF &point)
{
    return index == std::numeric_limits<int>::min() ? mvNode() : setPoint(index - 1, point);
}

mvNode mvContour::setNext(int index, const QPointF &point)
{
    return index == std::numeric_limits<int>::max() ? mvNode() : setPoint(index + 1, point);
}

// Scripts may hand in any integer; the most negative one has no magnitude in int.
QPointF mvContour::getFirstPoint(int n) const
{
    return n == std::numeric_limits<int>::min() ? QPointF() : pointf(std::abs(n));
}

QPointF mvContour::getLastPoint(int n) const
{
    return n == std::numeric_limits<int>::min() ? QPointF() : pointf(nodesCount() - std::abs(n) - 1);
}

bool mvContour::containsNode(const mvNode &node) const
{
    return nodes().contains(node);
}

QPolygonF mvContour::nodePolygon() const
{
    QPolygonF polygon;
    polygon.reserve(nodesCount());
    for (const mvNode &node : nodes())
        polygon.append(node.position());
    return polygon;
}

void mvContour::disableSmartCorners()
{
    for (mvNode node : nodes())
        node.setSmartAngleEnbl(false, false);
}

void mvContour::reserve(int count)
{
    contourImpl()->reserve(count);
}
