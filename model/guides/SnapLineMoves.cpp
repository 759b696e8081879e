#include "model/guides/SnapLineImpl.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/geometry/Rounding.h"
#include "model/guides/SnapLineMath.h"

namespace snaplinemovesdetail {

bool isFreeLive(const mvNode &node)
{
    return !node.isNull() && !isBoundNode(node);
}

void moveNode(mvNode &node, const QPointF &offset, bool round)
{
    node.moveBy(offset, round);
    node.changed();
}

} // namespace snaplinemovesdetail

void SnapLineImpl::moveTo(const QPointF &point, bool keepVectorPoint, bool round)
{
    const QPointF b = basePoint();
    if (guidesdetail::samePoint(point, b))
        return;
    QPointF target = point;
    const int baseType = baseNode.typeId();
    if (baseType == ModelType::VectorNode || baseType == ModelType::GuidelineIntersectionNode) {
        baseNode.nodeImpl()->moveBy(point - b, round);
    } else {
        if (!isSmartGuideStyle(style)) {
            if (isVertical())
                target.setY(0);
            else if (isHorizontal())
                target.setX(0);
        }
        if (!guidesdetail::samePoint(target, b)) {
            if (keepVectorPoint && !vectorNode.isNull())
                snaplinemovesdetail::moveNode(vectorNode, b - target, round);
            baseNode.setPosition(target, round);
            baseNode.changed();
        }
    }
    if (snaplinemovesdetail::isFreeLive(extNode))
        snaplinemovesdetail::moveNode(extNode, target - b, round);
}

void SnapLineImpl::moveBy(const QPointF &offset, bool round)
{
    if (baseNode.isNull())
        return;
    baseNode.moveBy(offset, round);
    if (!extNode.isNull() && isBoundNode(extNode))
        snaplinemovesdetail::moveNode(extNode, offset, round);
    baseNode.changed();
    vectorNode.changed();
}

void SnapLineImpl::setCoordinate(double value, bool round)
{
    if (baseNode.isNull())
        return;
    if (snapFlags & mvSnaps::Horizontal)
        baseNode.setY(value, round);
    else if (snapFlags & mvSnaps::Vertical)
        baseNode.setX(value, round);
    else
        return;
    notifyChanged();
}

void SnapLineImpl::attachBaseNode(const mvNode &node, bool keepVectorPoint)
{
    if (node.isNull() || node == baseNode)
        return;
    if (!baseNode.isNull()) {
        const QPointF oldBase = baseNode.position();
        const QPointF offset = node.position() - oldBase;
        const bool moved = !guidesdetail::samePoint(node.position(), oldBase);
        if (keepVectorPoint && moved && !vectorNode.isNull())
            snaplinemovesdetail::moveNode(vectorNode, -offset, false);
        if (moved && snaplinemovesdetail::isFreeLive(extNode))
            snaplinemovesdetail::moveNode(extNode, offset, false);
        removeReference(baseNode);
    }
    baseNode = node;
    addReference(baseNode);
}

void SnapLineImpl::setVectorNode(const mvNode &node, bool makeRelative)
{
    if (node.isNull() || node == vectorNode)
        return;
    if (!vectorNode.isNull())
        removeReference(vectorNode);
    vectorNode = node;
    addReference(vectorNode);
    if (makeRelative && vectorNode.typeId() == ModelType::Node)
        vectorNode.setPosition(vectorNode.position() - basePoint(), false);
}

void SnapLineImpl::setVectorByPoint(const QPointF &point, bool lengthOnly, bool round)
{
    const QPointF b = basePoint();
    length = guidesdetail::norm(point - b);
    if (lengthOnly) {
        notifyChanged();
        return;
    }
    QPointF vector = point - b;
    const double extDistance = snaplinemovesdetail::isFreeLive(extNode) ? extPosition() : 0;
    if (round && coordinateRoundingSwitch())
        roundPoint(vector);
    if (!vectorNode.isNull() && vectorNode.position() == vector)
        return;
    if (!vectorNode.isNull())
        vectorNode.setPosition(vector, false);
    else
        vectorNode = mvNode(vector, NodeType::On);
    vectorNode.changed();
    if (extDistance != 0)
        setExtPosition(extDistance, false);
    if (!isAngleRelative())
        angle = linef().angle();
    notifyChanged();
}

void SnapLineImpl::setLinef(const QLineF &line, bool round)
{
    const QPointF b = basePoint();
    if (!baseNode.isNull() && !guidesdetail::samePoint(line.p1(), b)) {
        baseNode.setPosition(line.p1(), round);
        if (snaplinemovesdetail::isFreeLive(extNode))
            extNode.moveBy(line.p1() - b, round);
    }
    setVectorByPoint(line.p2(), false, round);
}

void SnapLineImpl::assignGeometry(const SnapLineImpl &other)
{
    setLinef(QLineF(other.basePoint(), other.vectorPoint()), false);
}

void SnapLineImpl::setAngle(double radians, bool round)
{
    const double degrees = -radians * 180 / M_PI;
    QLineF line(QPointF(), direction());
    line.setAngle(degrees);
    if (vectorNode.isNull())
        vectorNode = mvNode(line.p2(), NodeType::On);
    else
        vectorNode.setPosition(line.p2(), round);
    angle = degrees;
    length = line.length();
}

void SnapLineImpl::setLength(double newLength, bool round)
{
    const QPointF d = direction();
    const double size = guidesdetail::norm(d);
    const QPointF vector = size != 0 ? d * (newLength / size) : QPointF(newLength, 0);
    if (vectorNode.isNull())
        vectorNode = mvNode(vector, NodeType::On);
    else
        vectorNode.setPosition(vector, round);
}

void SnapLineImpl::setAngleMode(int mode)
{
    if (mode == angleMode)
        return;
    if (mode == mvSnaps::AngleVector && baseNode.typeId() != ModelType::VectorNode)
        return;
    if (mode == mvSnaps::AngleAbsolute)
        angle = linef().angle();
    angleMode = mode;
    notifyChanged();
}
