#include "model/core/Expression.h"

#include "model/core/ModelType.h"

int ExpressionImpl::typeId() const { return ModelType::Expression; }

mvObject ExpressionImpl::clone() const { return mvObject(new ExpressionImpl(text_)); }

bool ExpressionImpl::isEqual(const mvObject &other) const
{
    const auto *expression = other.implAs<ExpressionImpl>();
    return expression && expression->text_ == text_;
}

mvExpression::mvExpression(const QString &text) : mvObject(new ExpressionImpl(text)) {}

mvExpression::mvExpression(const mvObject &object) : mvObject(object.implAs<ExpressionImpl>() ? object : mvObject())
{
}

int mvExpression::instanceType() { return ModelType::Expression; }

QString mvExpression::expression() const
{
    const ExpressionImpl *held = expressionImpl();
    return held ? held->text() : QString();
}

void mvExpression::setExpression(const QString &text)
{
    if (ExpressionImpl *held = expressionImpl())
        held->setText(text);
}

ExpressionImpl *mvExpression::expressionImpl() const
{
    auto *held = implAs<ExpressionImpl>();
    return held && !held->isReleased() ? held : nullptr;
}
