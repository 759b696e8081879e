#include "model/core/Expression.h"

mvObject ExpressionImpl::clone() const
{
    return mvObject(new ExpressionImpl(text));
}

mvExpression::mvExpression(const mvObject &other) : mvObject(dynamic_cast<ExpressionImpl *>(other.impl())) {}

mvExpression::mvExpression(const QString &text) : mvObject(new ExpressionImpl(text)) {}

QString mvExpression::expression() const
{
    const auto *object = implAs<ExpressionImpl>();
    return object ? object->text : QString();
}

void mvExpression::setExpression(const QString &text)
{
    if (auto *object = implAs<ExpressionImpl>())
        object->text = text;
}
