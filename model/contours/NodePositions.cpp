#include "model/contours/Node.h"

#include "model/contours/NodeRounding.h"

#include "brelmark/geometry/curves/Tolerances.h"

void mvNode::setPosition(const QPointF &position, bool round)
{
    NodeImpl *node = nodeImpl();
    QPointF p = position;
    if (round && coordinateRoundingSwitch())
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
    if (bm::fuzzyEqual(x, current))
        return;
    setPosition(QPointF(x, nodeImpl()->position.y()), round);
}

void mvNode::setY(double y, bool round)
{
    setPosition(QPointF(nodeImpl()->position.x(), y), round);
}

void mvNode::round()
{
    if (coordinateRoundingSwitch())
        nodeImpl()->position = node_rounding::rounded(nodeImpl()->position);
}

void mvNode::moveBy(const QPointF &offset, bool round)
{
    nodeImpl()->moveBy(offset, round);
}
