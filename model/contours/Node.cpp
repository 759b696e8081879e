#include "model/contours/Node.h"

#include "model/contours/Contour.h"

#include <QtMath>

#include <cmath>

mvNode::mvNode(const mvObject &other) : mvObject(dynamic_cast<NodeImpl *>(other.impl())) {}

mvNode::mvNode(NodeImpl *impl) : mvObject(impl) {}

mvNode::mvNode(const QPointF &position, int type, int kind)
    : mvObject(new ConcreteNodeImpl(position, type | kind))
{
}

mvNode::mvNode(double x, double y, int type, int kind) : mvNode(QPointF(x, y), type, kind) {}

mvNode mvNode::create()
{
    return mvNode(QPointF(0, 0), NodeType::On);
}

bool mvNode::isNull() const
{
    const ObjectImpl *object = impl();
    return !object || object->isReleased();
}

int mvNode::nodeType() const
{
    return nodeImpl()->nodeType();
}

void mvNode::setType(int type)
{
    NodeImpl *node = nodeImpl();
    node->state = static_cast<quint16>((node->state & 0xFF80) | type);
}

int mvNode::nodeState() const
{
    return nodeImpl()->state;
}

void mvNode::setState(int state)
{
    nodeImpl()->state = static_cast<quint16>(state);
}

double mvNode::x() const
{
    return nodeImpl()->position.x();
}

double mvNode::y() const
{
    return nodeImpl()->position.y();
}

QPointF mvNode::position() const
{
    return nodeImpl()->position;
}

int mvNode::index() const
{
    return nodeImpl()->index;
}

void mvNode::setIndex(int index)
{
    nodeImpl()->index = index;
}

mvContour mvNode::contour() const
{
    return mvContour(ownerImpl());
}

ContourImpl *mvNode::ownerImpl() const
{
    return nodeImpl()->ownerImpl();
}

void mvNode::setContour(const mvContour &contour)
{
    nodeImpl()->setOwner(contour.contourImpl());
}

bool mvNode::selected() const
{
    const NodeImpl *node = nodeImpl();
    return node && node->hasState(NodeKind::Selected);
}

bool mvNode::setSelected(bool on)
{
    NodeImpl *node = nodeImpl();
    if (!on)
        node->removeAttribute(QStringLiteral("__smart_selected"));
    if (node->hasState(NodeKind::Selected) == on)
        return false;
    node->setStateBits(NodeKind::Selected, on);
    if (ContourImpl *contour = node->ownerImpl())
        contour->selectionChanged();
    return true;
}

bool mvNode::preview() const
{
    return nodeImpl()->hasState(NodeKind::Preview);
}

void mvNode::setPreview(bool on)
{
    nodeImpl()->setStateBits(NodeKind::Preview, on);
}

namespace node_flags {

bool hasAll(const NodeImpl *node, int mask)
{
    return (node->state & mask) == mask;
}

// Sets or clears a flag; false when it already had that value.
bool change(NodeImpl *node, int bit, bool on)
{
    if (node->hasState(bit) == on)
        return false;
    node->setStateBits(bit, on);
    return true;
}

} // namespace node_flags

bool mvNode::interpolatedX() const
{
    return node_flags::hasAll(nodeImpl(), NodeKind::InterpolatedX | NodeType::On);
}

bool mvNode::interpolatedY() const
{
    return node_flags::hasAll(nodeImpl(), NodeKind::InterpolatedY | NodeType::On);
}

bool mvNode::setInterpolatedX(bool on)
{
    return node_flags::change(nodeImpl(), NodeKind::InterpolatedX, on);
}

bool mvNode::setInterpolatedY(bool on)
{
    return node_flags::change(nodeImpl(), NodeKind::InterpolatedY, on);
}

bool mvNode::setInterpolated(bool x, bool y)
{
    const bool changedX = setInterpolatedX(x);
    const bool changedY = setInterpolatedY(y);
    return changedX || changedY;
}

bool mvNode::scv() const
{
    return nodeImpl()->hasState(NodeKind::SCV);
}

bool mvNode::setScv(bool on)
{
    return node_flags::change(nodeImpl(), NodeKind::SCV, on);
}

void mvNode::setExtraLast(bool on)
{
    nodeImpl()->setStateBits(NodeKind::ExtraLast, on);
}

bool mvNode::isFirst() const
{
    const mvContour owner = contour();
    return !owner.isNull() && owner.isFirst(*this);
}

bool mvNode::isLast() const
{
    const mvContour owner = contour();
    return !owner.isNull() && owner.isLast(*this);
}

double mvNode::distanceTo(const mvNode &other) const
{
    return distanceTo(other.position());
}

double mvNode::distanceTo(const QPointF &point) const
{
    const QPointF d = point - position();
    return std::hypot(d.x(), d.y());
}

bool mvNode::isEqualTo(const mvNode &other, double tolerance, const QPointF &offset) const
{
    if (other.isNull() || other.nodeType() != nodeType())
        return false;
    const QPointF d = other.position() - (position() + offset);
    return std::hypot(d.x(), d.y()) <= tolerance;
}

double mvNode::angleTo(const QPointF &point) const
{
    const QPointF d = point - position();
    if (d.x() == 0)
        return d.y() < 0 ? -M_PI / 2 : M_PI / 2;
    const double angle = std::atan(d.y() / d.x());
    return d.x() < 0 ? angle + M_PI : angle;
}

double mvNode::smartAngleR() const
{
    return nodeImpl()->smartAngleR();
}

void mvNode::setSmartAngleR(double radius)
{
    nodeImpl()->setSmartAngleR(radius);
}

bool mvNode::setSmartAngleEnbl(bool enable, bool force)
{
    return nodeImpl()->setSmartAngleEnbl(enable, force);
}

bool mvNode::isSmartAngle() const
{
    return nodeImpl()->isSmartAngle();
}

void mvNode::copyFrom(const mvNode &source, bool takeSelected)
{
    NodeImpl *node = nodeImpl();
    const NodeImpl *from = source.nodeImpl();
    int state = from->state;
    if (!takeSelected)
        state = (state & ~NodeKind::Selected) | (node->state & NodeKind::Selected);
    node->state = static_cast<quint16>(state);
    node->setSmartAngleEnbl(false, true);
    node->setStateBits(NodeKind::SmartAngle, false);
    node->clearAttributes();
    node->position = from->position;
    if (from->hasName())
        node->setName(from->name());
}
