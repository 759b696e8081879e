#include "model/guides/SnapLineImpl.h"

#include "model/geometry/Rounding.h"
#include "model/guides/SnapLineMath.h"

#include <cmath>

double SnapLineImpl::extPosition() const
{
    const QPointF d = direction();
    if (extNode.isNull() || d.isNull())
        return 0;
    const QPointF e = extNode.position() - basePoint();
    return (e.y() * d.x() - e.x() * d.y()) / guidesdetail::norm(d);
}

double SnapLineImpl::setExtPosition(double distance, bool round)
{
    if (round)
        distance = roundHalfAwayValue(distance);
    if (distance == 0) {
        extNode = mvNode();
        extOffset = QPointF();
        return 0;
    }
    const double a = directionAngle() + M_PI_2;
    const QPointF b = basePoint();
    extNode = mvNode(b + QPointF(distance * std::cos(a), distance * std::sin(a)), NodeType::On);
    if (round)
        extNode.round();
    extOffset = extNode.position() - b;
    return extOffset.x();
}

double SnapLineImpl::setExtNodePosition(const QPointF &point, bool round)
{
    if (!extNode.isNull() && !isBoundNode(extNode))
        extNode.setPosition(point, round);
    else
        extNode = mvNode(point, NodeType::On);
    if (round)
        extNode.round();
    extOffset = extNode.position() - basePoint();
    return extOffset.x();
}

void SnapLineImpl::setExtNode(const mvNode &node)
{
    extNode = node;
    extOffset = node.isNull() ? QPointF() : node.position() - basePoint();
}

QPointF SnapLineImpl::extPoint() const
{
    return extNode.isNull() ? basePoint() : extNode.position();
}

QLineF SnapLineImpl::extLinef() const
{
    const double a = directionAngle() + M_PI_2;
    const double d = extPosition();
    const QPointF start = basePoint() + QPointF(d * std::cos(a), d * std::sin(a));
    return QLineF(start, start + direction());
}

double SnapLineImpl::extSide() const
{
    const QPointF d = direction();
    if (extNode.isNull() || d.isNull())
        return 0;
    const QPointF e = extNode.position() - basePoint();
    return e.y() * d.x() - e.x() * d.y();
}

void SnapLineImpl::setExpression(const QString &text, bool round)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!text.isEmpty() && isNumber && (isHorizontal() || isVertical())) {
        const QPointF b = basePoint();
        moveBy(isHorizontal() ? QPointF(0, value - b.y()) : QPointF(value - b.x(), 0), round);
        expression = mvExpression();
        return;
    }
    if (!expression.isNull() && expression.isSameExpression(text))
        return;
    if (expression.isNull())
        expression = mvExpression(text);
    else
        expression.setExpression(text);
    notifyChanged();
}

bool SnapLineImpl::hasExpression() const
{
    return (snapFlags & (mvSnaps::Horizontal | mvSnaps::Vertical)) && expression.hasExpression();
}
