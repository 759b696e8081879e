#pragma once

#include "model/core/ModelType.h"
#include "model/core/ObjectImpl.h"

#include <QString>

// A formula text that drives a value (a guide's coordinate, a pin's position).
class ExpressionImpl : public ObjectImpl {
public:
    explicit ExpressionImpl(const QString &text = QString()) : text(text) {}

    int typeId() const override { return ModelType::Expression; }
    mvObject clone() const override;

    QString text;
};

// The handle of an expression. The reading operations treat a null handle as the empty text.
class mvExpression : public mvObject {
public:
    mvExpression() = default;
    // Shares the object when it is an expression; any other object gives the null handle.
    mvExpression(const mvObject &other);
    explicit mvExpression(const QString &text);

    static int instanceType() { return ModelType::Expression; }

    QString expression() const;
    // Nothing for a null handle.
    void setExpression(const QString &text);
    bool hasExpression() const { return !expression().isEmpty(); }
    bool isSameExpression(const QString &text) const { return expression() == text; }
};

Q_DECLARE_TYPEINFO(mvExpression, Q_MOVABLE_TYPE);
