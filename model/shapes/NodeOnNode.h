#pragma once

#include "model/contours/Node.h"
#include "model/shapes/Shape.h"

// A node bound to another node: it stands where its target stands and names the target,
// the target's contour and a shape over the data that holds them. The binding is gone
// once the target is null or released.
class NodeOnNodeImpl : public NodeImpl {
public:
    NodeOnNodeImpl(const mvNode &target, const mvShape &shape, int mode);

    int typeId() const override { return ModelType::NodeOnNode; }
    // Follows the target while the binding holds.
    bool update() override;
    bool isValid() const override;
    QString tag() const override { return QStringLiteral("node_on_node"); }
    mvObject clone() const override;

    bool isBound() const;

    mvNode target;
    mvShape shape;
    int mode = 0;
};

class mvNodeOnNode : public mvNode {
public:
    mvNodeOnNode() = default;
    // Null unless the object is a node on a node.
    explicit mvNodeOnNode(const mvObject &object);
    mvNodeOnNode(const mvNode &target, const mvShape &shape, int mode);

    NodeOnNodeImpl *nodeOnNodeImpl() const { return implAs<NodeOnNodeImpl>(); }
    mvNode targetNode() const;
    mvContour targetContour() const;
    mvShape shape() const;
    int mode() const;
    bool isBound() const;
};
