#include "model/guides/PinPoint.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/geometry/Rounding.h"

namespace pinpoint_detail {

const QString positionAttribute = QStringLiteral("position");

QPointF roundedWhenSwitched(const QPointF &point)
{
    return coordinateRoundingSwitch() ? roundedPoint(point) : point;
}

bool isLiveOfType(const mvObject &object, int type)
{
    const ObjectImpl *held = object.impl();
    return held && !held->isReleased() && held->typeId() == type;
}

QString liveText(const mvExpression &expression)
{
    return isLiveObject(expression) ? expression.expression() : QString();
}

mvExpression ownCopy(const mvExpression &expression)
{
    return isLiveObject(expression) ? mvExpression(expression.expression()) : mvExpression();
}

double coordinate(const QPointF &point, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? point.x() : point.y();
}

QPointF withCoordinate(QPointF point, Qt::Orientation axis, double value)
{
    if (axis == Qt::Horizontal)
        point.setX(value);
    else
        point.setY(value);
    return point;
}

} // namespace pinpoint_detail

PinPointImpl::PinPointImpl(const QPointF &point, int style) : style(style), position(point) {}

void PinPointImpl::setAttribute(const QString &name, const QPointF &value)
{
    if (name == pinpoint_detail::positionAttribute)
        setPoint(value);
    else
        ObjectImpl::setAttribute(name, value);
}

bool PinPointImpl::getAttribute(const QString &name, QPointF &out) const
{
    if (name != pinpoint_detail::positionAttribute)
        return ObjectImpl::getAttribute(name, out);
    out = position;
    return true;
}

void PinPointImpl::release()
{
    ObjectImpl::release();
    owner = mvObject();
}

mvObject PinPointImpl::clone() const
{
    auto *copy = new PinPointImpl(position, style);
    mvObject handle(copy);
    copy->setName(name());
    copy->cloud = cloud;
    copy->anchor = anchor;
    copy->appearance = appearance;
    copy->expressionX = pinpoint_detail::ownCopy(expressionX);
    copy->expressionY = pinpoint_detail::ownCopy(expressionY);
    return handle;
}

void PinPointImpl::setPoint(const QPointF &point)
{
    const QPointF target = pinpoint_detail::roundedWhenSwitched(point);
    if (target == position)
        return;
    position = target;
    notifyChanged();
}

void PinPointImpl::setAxisExpression(mvExpression &expression, Qt::Orientation axis, const QString &text)
{
    bool isNumber = false;
    const double number = text.isEmpty() ? 0.0 : text.toDouble(&isNumber);
    if (isNumber && number != pinpoint_detail::coordinate(position, axis)) {
        setPoint(pinpoint_detail::withCoordinate(position, axis, number));
        expression = mvExpression();
        return;
    }
    if (expression.isSameExpression(text))
        return;
    if (isLiveObject(expression))
        expression.setExpression(text);
    else
        expression = mvExpression(text);
    notifyChanged();
}

void PinPointImpl::setExpressionX(const QString &text)
{
    setAxisExpression(expressionX, Qt::Horizontal, text);
}

void PinPointImpl::setExpressionY(const QString &text)
{
    setAxisExpression(expressionY, Qt::Vertical, text);
}

void PinPointImpl::setOwnerObject(const mvObject &holder)
{
    if (pinpoint_detail::isLiveOfType(holder, ModelType::Layer))
        anchor = true;
    else if (pinpoint_detail::isLiveOfType(holder, ModelType::ShapeData))
        anchor = false;
    owner = holder;
    owner.setWeak(true);
}

bool PinPointImpl::isAnchor() const
{
    return anchor || pinpoint_detail::isLiveOfType(owner, ModelType::Layer);
}

QString PinPointImpl::expressionXText() const
{
    return pinpoint_detail::liveText(expressionX);
}

QString PinPointImpl::expressionYText() const
{
    return pinpoint_detail::liveText(expressionY);
}

bool PinPointImpl::hasExpression() const
{
    return !expressionXText().isEmpty() || !expressionYText().isEmpty();
}

bool PinPointImpl::isLatch() const
{
    return name().startsWith(QLatin1Char('_'));
}
