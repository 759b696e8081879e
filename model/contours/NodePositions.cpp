#include "model/contours/Node.h"

#include "model/contours/NodeRounding.h"

void mvNode::setPosition(const QPointF &position, bool round)
{
    NodeImpl *node = nodeImpl();
    QPointF p = position;
    if (round && node_rounding::switchOn())
        p = node_rounding::rounded(p);
    node->position = node_rounding::snapped(p);
}

void mvNode::setXY(double x, double y, bool round)
{
    setPosition(QPointF(x, y), round);
}

void mvNode::setX(double x, bool round)
{
    const double current = nodeImpl()->position.x();
    // Fuzzy as QPointF compares: relative 1e-12, and absolute against zero.
    const bool same = (x == 0 || current == 0) ? qFuzzyIsNull(x - current) : qFuzzyCompare(x, current);
    if (same)
        return;
    setPosition(QPointF(x, nodeImpl()->position.y()), round);
}

void mvNode::setY(double y, bool round)
{
    setPosition(QPointF(nodeImpl()->position.x(), y), round);
}

void mvNode::round()
{
    if (node_rounding::switchOn())
        nodeImpl()->position = node_rounding::rounded(nodeImpl()->position);
}

void mvNode::moveBy(const QPointF &offset, bool round)
{
    nodeImpl()->moveBy(offset, round);
}
