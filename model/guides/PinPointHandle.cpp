#include "model/guides/PinPoint.h"

mvPinPoint::mvPinPoint(const QPointF &point, int style) : mvObject(new PinPointImpl(point, style)) {}

mvPinPoint::mvPinPoint(const mvObject &object) : mvObject(object.implAs<PinPointImpl>() ? object : mvObject()) {}

mvPinPoint mvPinPoint::createInstance()
{
    return mvPinPoint(QPointF(), FreePosition);
}

PinPointImpl *mvPinPoint::pinImpl() const
{
    auto *pin = implAs<PinPointImpl>();
    return pin && !pin->isReleased() ? pin : nullptr;
}

int mvPinPoint::style() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->style : FreePosition;
}

QPointF mvPinPoint::point() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->position : QPointF();
}

void mvPinPoint::setPoint(const QPointF &point)
{
    if (PinPointImpl *pin = pinImpl())
        pin->setPoint(point);
}

void mvPinPoint::translate(const QPointF &offset)
{
    if (PinPointImpl *pin = pinImpl())
        pin->setPoint(pin->position + offset);
}

bool mvPinPoint::cloudEnabled() const
{
    const PinPointImpl *pin = pinImpl();
    return !pin || pin->cloud;
}

void mvPinPoint::setCloudEnabled(bool on)
{
    if (PinPointImpl *pin = pinImpl())
        pin->cloud = on;
}

bool mvPinPoint::anchor() const
{
    const PinPointImpl *pin = pinImpl();
    return pin && pin->isAnchor();
}

void mvPinPoint::setAnchor(bool on)
{
    if (PinPointImpl *pin = pinImpl())
        pin->anchor = on;
}

int mvPinPoint::appearance() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->appearance : 0;
}

void mvPinPoint::setAppearance(int code)
{
    if (PinPointImpl *pin = pinImpl())
        pin->appearance = code;
}

mvObject mvPinPoint::ownerObject() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->owner : mvObject();
}

void mvPinPoint::setOwnerObject(const mvObject &holder)
{
    if (PinPointImpl *pin = pinImpl())
        pin->setOwnerObject(holder);
}

mvExpression mvPinPoint::expressionX() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->expressionX : mvExpression();
}

mvExpression mvPinPoint::expressionY() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->expressionY : mvExpression();
}

QString mvPinPoint::expressionXText() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->expressionXText() : QString();
}

QString mvPinPoint::expressionYText() const
{
    const PinPointImpl *pin = pinImpl();
    return pin ? pin->expressionYText() : QString();
}

void mvPinPoint::setExpressionX(const QString &text)
{
    if (PinPointImpl *pin = pinImpl())
        pin->setExpressionX(text);
}

void mvPinPoint::setExpressionY(const QString &text)
{
    if (PinPointImpl *pin = pinImpl())
        pin->setExpressionY(text);
}

bool mvPinPoint::hasExpression() const
{
    const PinPointImpl *pin = pinImpl();
    return pin && pin->hasExpression();
}

bool mvPinPoint::isLatch() const
{
    const PinPointImpl *pin = pinImpl();
    return pin && pin->isLatch();
}
