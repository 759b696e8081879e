#include "model/contours/SmartCorners.h"

#include "model/contours/Contour.h"

#include <cmath>

namespace smartcorners {

const QString radiusKey = QStringLiteral("radius");
const QString enabledFlagKey = QStringLiteral("__attr_is_smart_enbl");

mvObject radiusOf(const ObjectImpl &node)
{
    mvObject object;
    node.getAttribute(radiusKey, object);
    return object;
}

void attachNewRadius(ObjectImpl &node, double radius)
{
    mvPropertyDouble property(radius);
    property.update();
    node.addReference(property);
    node.setAttribute(radiusKey, static_cast<const mvObject &>(property));
}

// The unit vector from a to b; straight up when the two (nearly) coincide.
QPointF unitOrUp(const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    if (d.manhattanLength() < 1e-5)
        return QPointF(0, 1);
    return d / std::hypot(d.x(), d.y());
}

// The handle moves from its on-curve end toward the target, tension of the way.
void pullHandle(mvNode &handle, const QPointF &end, const QPointF &target, double tension)
{
    const QPointF direction = unitOrUp(end, target);
    const QPointF along = target - end;
    const double reach = tension * QPointF::dotProduct(along, direction);
    handle.setPosition(end + direction * reach, true);
}

// The on-curve node that starts the segment ending at the node: off-curve points do not
// use up the three steps. Null when there is none.
mvNode segmentStart(const mvContour &contour, int index)
{
    const int count = contour.nodesCount();
    int allowance = 3;
    for (int j = 0; j < allowance && allowance <= count; ++j) {
        mvNode look;
        const bool match = contour.getPrev(index - j, look, NodeType::On);
        if (look.isNull())
            return mvNode();
        if (match)
            return look;
        if (look.isOff())
            ++allowance;
    }
    return mvNode();
}

mvNode segmentEnd(const mvContour &contour, int index)
{
    for (int i = 0; i < 3; ++i) {
        mvNode look;
        if (contour.getNext(index + i, look, NodeType::On))
            return look;
    }
    return mvNode();
}

// Far handle `far` belongs to the on-curve node `anchor`, near handle `near` to the corner.
bool reshapeSide(mvNode &near, mvNode &far, const QPointF &anchor, const QPointF &corner, double tension)
{
    if ((far.position() - anchor).manhattanLength() == 0)
        return false;
    const QPointF target = anchor + 1.2 * (far.position() - anchor);
    pullHandle(near, corner, target, tension);
    pullHandle(far, anchor, target, tension);
    near.update();
    return true;
}

} // namespace smartcorners

double ConcreteNodeImpl::smartAngleR() const
{
    if (!isSmartAngle())
        return 0;
    const double radius = mvPropertyDouble(smartcorners::radiusOf(*this)).value();
    return std::isnan(radius) ? 0 : radius;
}

void ConcreteNodeImpl::setSmartAngleR(double radius)
{
    mvPropertyDouble property(smartcorners::radiusOf(*this));
    if (property.isNull())
        smartcorners::attachNewRadius(*this, radius);
    else
        property.setValue(radius);
    setSmartAngleEnbl(true, false);
}

bool ConcreteNodeImpl::setSmartAngleEnbl(bool enable, bool force)
{
    if (enable == hasState(NodeKind::SmartAngle) && !force)
        return false;
    setStateBits(NodeKind::SmartAngle, enable);
    mvObject radius = smartcorners::radiusOf(*this);
    if (radius.isNull() && enable) {
        smartcorners::attachNewRadius(*this, 0);
        radius = smartcorners::radiusOf(*this);
    }
    if (!radius.isNull()) {
        radius.setFlag(smartcorners::enabledFlagKey, enable);
        radius.update();
    }
    return true;
}

bool ConcreteNodeImpl::isSmartAngle() const
{
    const int mask = NodeKind::SmartAngle | NodeType::On;
    return (state & mask) == mask;
}

mvObject radiusObject(const mvNode &node)
{
    return node.isNull() ? mvObject() : smartcorners::radiusOf(*node.nodeImpl());
}

void setRadiusObject(mvNode &node, const mvObject &object)
{
    NodeImpl *impl = node.nodeImpl();
    impl->setAttribute(smartcorners::radiusKey, object);
    impl->setSmartAngleEnbl(true, false);
    impl->addReference(object);
}

mvPropertyDouble radiusProperty(const mvNode &node)
{
    return mvPropertyDouble(radiusObject(node));
}

bool setSmartSharp(mvNode &node, double tension)
{
    if (node.isNull() || !node.isOn())
        return false;
    const mvContour contour = node.contour();
    mvNode previous;
    mvNode next;
    const bool curveBefore = node.prevNode(previous, NodeType::Curve);
    const bool curveAfter = node.nextNode(next, NodeType::Curve);
    if (!curveBefore && !curveAfter)
        return false;
    const QPointF corner = node.position();
    bool reshaped = false;
    if (curveBefore) {
        mvNode start = smartcorners::segmentStart(contour, node.index());
        mvNode far;
        if (!start.isNull() && start.nextNode(far, NodeType::AnyNodeMask))
            reshaped = smartcorners::reshapeSide(previous, far, start.position(), corner, tension);
    }
    if (curveAfter) {
        mvNode end = smartcorners::segmentEnd(contour, node.index());
        mvNode far;
        if (!end.isNull() && end.prevNode(far, NodeType::AnyNodeMask) &&
            smartcorners::reshapeSide(next, far, end.position(), corner, tension))
            reshaped = true;
    }
    return reshaped;
}
