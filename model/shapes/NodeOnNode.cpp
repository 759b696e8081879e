#include "model/shapes/NodeOnNode.h"

NodeOnNodeImpl::NodeOnNodeImpl(const mvNode &targetNode, const mvShape &onShape, int bindMode)
    : NodeImpl(targetNode.isNull() ? QPointF() : targetNode.position(),
               targetNode.isNull() ? int(NodeType::On) : targetNode.nodeType()),
      target(targetNode), shape(onShape), mode(bindMode)
{
}

bool NodeOnNodeImpl::isBound() const
{
    return !target.isNull();
}

bool NodeOnNodeImpl::update()
{
    if (isBound())
        position = target.position();
    return true;
}

bool NodeOnNodeImpl::isValid() const
{
    return isBound();
}

mvObject NodeOnNodeImpl::clone() const
{
    return mvNodeOnNode(target, shape, mode);
}

mvNodeOnNode::mvNodeOnNode(const mvObject &object) : mvNode(object.implAs<NodeOnNodeImpl>()) {}

mvNodeOnNode::mvNodeOnNode(const mvNode &target, const mvShape &shape, int mode)
    : mvNode(new NodeOnNodeImpl(target, shape, mode))
{
}

mvNode mvNodeOnNode::targetNode() const
{
    const NodeOnNodeImpl *node = nodeOnNodeImpl();
    return node && node->isBound() ? node->target : mvNode();
}

mvContour mvNodeOnNode::targetContour() const
{
    return targetNode().contour();
}

mvShape mvNodeOnNode::shape() const
{
    const NodeOnNodeImpl *node = nodeOnNodeImpl();
    return node ? node->shape : mvShape();
}

int mvNodeOnNode::mode() const
{
    const NodeOnNodeImpl *node = nodeOnNodeImpl();
    return node ? node->mode : 0;
}

bool mvNodeOnNode::isBound() const
{
    const NodeOnNodeImpl *node = nodeOnNodeImpl();
    return node && node->isBound();
}
