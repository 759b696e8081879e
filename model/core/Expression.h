#pragma once

#include "model/core/Object.h"

// The text of a position formula held as an object of its own, so that the objects a
// formula drives can share it. The text is stored as given; its holder evaluates it.
class ExpressionImpl : public ObjectImpl {
public:
    explicit ExpressionImpl(const QString &text = QString()) : text_(text) {}

    int typeId() const override;
    mvObject clone() const override;
    bool isEqual(const mvObject &other) const override;

    const QString &text() const { return text_; }
    void setText(const QString &text) { text_ = text; }

private:
    QString text_;
};

// The handle of an ExpressionImpl; null over any other object.
class mvExpression : public mvObject {
public:
    mvExpression() = default;
    // A new expression object holding the text.
    explicit mvExpression(const QString &text);
    explicit mvExpression(const mvObject &object);

    static int instanceType();

    // Empty for a null or released handle.
    QString expression() const;
    // Nothing for a null handle.
    void setExpression(const QString &text);
    bool hasExpression() const { return !expression().isEmpty(); }
    // A null handle holds the empty text.
    bool isSameText(const QString &text) const { return expression() == text; }

private:
    ExpressionImpl *expressionImpl() const;
};
