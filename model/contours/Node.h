#pragma once

#include "model/contours/NodeImpl.h"
#include "model/core/ModelType.h"

#include <QVector>

class mvContour;

// The handle of a node. A new node holds one reference through its handle; a contour
// holds its nodes through a list of handles.
class mvNode : public mvObject {
public:
    mvNode() = default;
    // Shares the object when it is a node; any other object gives the null handle.
    mvNode(const mvObject &other);
    explicit mvNode(NodeImpl *impl);
    // A free node (no owner, index 0) with state type | kind.
    mvNode(const QPointF &position, int type, int kind = NodeKind::None);
    mvNode(double x, double y, int type, int kind = NodeKind::None);
    // The default node: on, at (0, 0), free.
    static mvNode create();

    static int instanceType() { return ModelType::Node; }

    NodeImpl *nodeImpl() const { return static_cast<NodeImpl *>(impl()); }
    // Also true for a released node.
    bool isNull() const;

    int nodeType() const;
    // Replaces the type bits and the flags Smooth, First, Selected and Preview by type;
    // bits 7 to 15 stay.
    void setType(int type);
    int nodeState() const;
    void setState(int state);
    void setState(int type, int kind) { setState(type | kind); }
    bool isOn() const { return (nodeType() & NodeType::On) != 0; }
    bool isOff() const { return (nodeType() & NodeType::Off) != 0; }
    bool isCurve() const { return (nodeType() & NodeType::Curve) != 0; }
    bool isSmooth() const { return (nodeState() & NodeKind::Smooth) != 0; }

    double x() const;
    double y() const;
    QPointF position() const;
    QPointF pointf() const { return position(); }

    int index() const;
    void setIndex(int index);

    // The owner, or the null handle.
    mvContour contour() const;
    ContourImpl *ownerImpl() const;
    void setContour(const mvContour &contour);

    bool selected() const;
    // Returns whether the bit changed; tells a live owner that its selection changed.
    bool setSelected(bool on);
    bool preview() const;
    void setPreview(bool on);
    // Only on-curve nodes follow their neighbours.
    bool interpolatedX() const;
    bool interpolatedY() const;
    bool setInterpolatedX(bool on);
    bool setInterpolatedY(bool on);
    bool setInterpolated(bool x, bool y);
    bool scv() const;
    bool setScv(bool on);
    void setExtraLast(bool on);

    // The owner's answers for this node; false without a live owner.
    bool isFirst() const;
    bool isLast() const;
    bool isTerminal() const { return isFirst() || isLast(); }

    double distanceTo(const mvNode &other) const;
    double distanceTo(const QPointF &point) const;
    // Same type bits and this position plus offset within tolerance of the other's.
    bool isEqualTo(const mvNode &other, double tolerance = 0.1, const QPointF &offset = QPointF()) const;
    // The direction from the node to the point, in radians.
    double angleTo(const QPointF &point) const;

    // Positions. Rounding happens only when asked and the rounding switch is on;
    // setPosition, setXY, setX and setY then snap near-integer coordinates.
    void setPosition(const QPointF &position, bool round);
    void setXY(double x, double y, bool round);
    // Nothing at all happens when x equals the current x within floating-point fuzz.
    void setX(double x, bool round);
    void setY(double y, bool round);
    void round();
    void moveBy(const QPointF &offset, bool round);

    // Neighbours through the owner, wrapping around on a closed contour: out is set to
    // the neighbour whatever its type, the result tells whether the type matches mask.
    bool nextNode(mvNode &out, int mask) const;
    bool prevNode(mvNode &out, int mask) const;
    // The first match within depth steps; backwards, off-curve points take no step.
    bool nextNode(mvNode &out, int mask, int depth) const;
    bool prevNode(mvNode &out, int mask, int depth) const;
    bool nextPoint(QPointF &out, int mask) const;
    bool prevPoint(QPointF &out, int mask) const;
    bool pointAfter(QPointF &out, int mask, int depth) const;
    bool pointBefore(QPointF &out, int mask, int depth) const;
    // For a curve handle: its on-curve node, the previous one first.
    bool getOn(mvNode &out) const;
    bool isSelectedAlone() const;
    // Makes this on-curve node the first of its closed contour.
    bool makeStart();

    // State word (keeping the own Selected bit unless takeSelected), position and name
    // of the source; the smart corner goes off and the attributes are emptied.
    void copyFrom(const mvNode &source, bool takeSelected = false);

    double smartAngleR() const;
    void setSmartAngleR(double radius);
    bool setSmartAngleEnbl(bool enable, bool force = false);
    bool isSmartAngle() const;
};

Q_DECLARE_TYPEINFO(mvNode, Q_MOVABLE_TYPE);

using mvNodeList = QVector<mvNode>;
