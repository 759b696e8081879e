#pragma once

#include "model/contours/NodeTypes.h"
#include "model/core/Object.h"

#include <QPointF>

class ContourImpl;

// The plain record every node implementation carries.
struct NodeData {
    QPointF position;
    // Position in the owner's node list, kept current by the owner's renumbering;
    // 0 in a new node, -1 after reading a node on its own.
    int index = 0;
    quint16 state = NodeType::On;
    // Weak whenever it holds a live contour: the contour holds its nodes, never the
    // other way round, so a node may outlive its contour.
    mvObject owner;
};

// The common base of all node implementations, ordinary and bound.
class NodeImpl : public ObjectImpl, public NodeData {
public:
    NodeImpl() = default;
    NodeImpl(const QPointF &position, int state);

    // Adds the offset; rounds when asked and the rounding switch is on; no snapping.
    virtual void moveBy(const QPointF &offset, bool round);
    // Smart corners; a bound node answers 0, does nothing, false and false.
    virtual double smartAngleR() const;
    virtual void setSmartAngleR(double radius);
    virtual bool setSmartAngleEnbl(bool enable, bool force);
    virtual bool isSmartAngle() const;

    // The owner's implementation while it is live, without taking a reference.
    ContourImpl *ownerImpl() const;
    // Takes the contour as owner, weakly while it is live.
    void setOwner(const mvObject &contour);
    void setOwner(ContourImpl *contour);
    void clearOwner() { owner.reset(); }
    // The index backward lookups start from: a node standing after the last node
    // (negative index with ExtraLast) looks back from the owner's node count.
    int backIndex() const;

    int nodeType() const { return state & NodeType::AnyNodeMask; }
    bool hasState(int bits) const { return (state & bits) != 0; }
    void setStateBits(int bits, bool on);
};

// The ordinary node.
class ConcreteNodeImpl : public NodeImpl {
public:
    ConcreteNodeImpl() = default;
    ConcreteNodeImpl(const QPointF &position, int state) : NodeImpl(position, state) {}
    ~ConcreteNodeImpl() override;

    int typeId() const override;
    bool update() override;
    // Drops the owner link and nothing else: the node stays usable elsewhere.
    void release() override;
    // Takes the node out of its live owner's list (no renumbering).
    void remove() override;
    // Same position, state word, name and smart-corner radius; no owner, index or attributes.
    mvObject clone() const override;
    QString tag() const override;
    // The node's own block: name, state, point and smart-corner radius.
    void writeBlock(BlockWriter &writer) const override;
    bool readBlock(BlockReader &reader) override;
    // Exact equality: a node, positions equal within floating-point fuzz, same state word.
    bool isEqual(const mvObject &other) const override;

    double smartAngleR() const override;
    void setSmartAngleR(double radius) override;
    bool setSmartAngleEnbl(bool enable, bool force) override;
    bool isSmartAngle() const override;
};
