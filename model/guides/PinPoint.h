#pragma once

#include "model/core/Expression.h"
#include "model/core/ModelType.h"
#include "model/core/Object.h"

#include <QList>
#include <QPointF>

// Where a pin's position comes from.
enum PinPointStyle : int { FreePosition = 1, ShapeBound = 2 };

// A named mark on an outline, held by a layer (among its anchors) or by shape data. Its
// position is free or driven by one expression per axis that the holder evaluates. A pin
// has no history of its own: its holder saves and restores it.
class PinPointImpl : public ObjectImpl {
public:
    explicit PinPointImpl(const QPointF &point = QPointF(), int style = FreePosition);

    int typeId() const override { return ModelType::PinPoint; }
    // Only "position" is the pin's own; other names are plain attributes.
    void setAttribute(const QString &name, const QPointF &value) override;
    bool getAttribute(const QString &name, QPointF &out) const override;
    using ObjectImpl::getAttribute;
    using ObjectImpl::setAttribute;
    void release() override;
    // The copy owns copies of the expressions and has no holder.
    mvObject clone() const override;
    void writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const override;
    bool readXml(const bm::XmlElement &element, ObjectIOContext &context) override;
    void writeBlock(BlockWriter &writer) const override;
    bool readLegacy(LegacyStreamReader &reader) override;
    bool readBlock(BlockReader &reader) override;

    // Rounds when the coordinate rounding switch is on; notifies when it moved.
    void setPoint(const QPointF &point);
    // A number different from the coordinate moves the pin and drops the expression;
    // any other text becomes the expression's text.
    void setExpressionX(const QString &text);
    void setExpressionY(const QString &text);
    // Layers set the anchor flag, shape data clears it. The holder is held weakly: it
    // keeps its pins, so a strong handle back would keep both alive.
    void setOwnerObject(const mvObject &holder);
    bool isAnchor() const;
    // Empty for none or a released one.
    QString expressionXText() const;
    QString expressionYText() const;
    bool hasExpression() const;
    bool isLatch() const;

    int style;
    int appearance = 0;
    QPointF position;
    bool cloud = true;
    bool anchor = false;
    mvObject owner;
    mvExpression expressionX;
    mvExpression expressionY;

private:
    void setAxisExpression(mvExpression &expression, Qt::Orientation axis, const QString &text);
    // The texts of a block's "exprX"/"exprY" (or of an older position property) applied.
    void applyReadExpressions(QString textX, QString textY);
    void readPositionProperty(BlockReader &reader, QString &textX, QString &textY);
    void readLegacyPositionProperty(LegacyStreamReader &reader);
};

// The handle of a pin point; null over any other object.
class mvPinPoint : public mvObject {
public:
    mvPinPoint() = default;
    mvPinPoint(const QPointF &point, int style);
    explicit mvPinPoint(const mvObject &object);

    static mvPinPoint createInstance();
    static int instanceType() { return ModelType::PinPoint; }

    PinPointImpl *pinImpl() const;

    // Null handles answer the initial values.
    int style() const;
    QPointF point() const;
    void setPoint(const QPointF &point);
    void translate(const QPointF &offset);
    bool cloudEnabled() const;
    void setCloudEnabled(bool on);
    bool anchor() const;
    void setAnchor(bool on);
    int appearance() const;
    void setAppearance(int code);
    mvObject ownerObject() const;
    void setOwnerObject(const mvObject &holder);
    mvExpression expressionX() const;
    mvExpression expressionY() const;
    QString expressionXText() const;
    QString expressionYText() const;
    void setExpressionX(const QString &text);
    void setExpressionY(const QString &text);
    bool hasExpression() const;
    bool isLatch() const;
};

Q_DECLARE_TYPEINFO(mvPinPoint, Q_MOVABLE_TYPE);

// Whether an object of the list other than the pin bears exactly that name.
bool isNameTaken(const mvObject &pin, const QString &name, const QList<mvPinPoint> &list);
// The name, or when another object of the list has it, the first free "base.n".
QString uniqueName(const mvObject &pin, const QString &name, const QList<mvPinPoint> &list);
