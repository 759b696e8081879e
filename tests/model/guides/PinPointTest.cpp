#include "PinTestSupport.h"

#include "model/shapes/ShapeData.h"

namespace {

using pintest::namedPin;

class PinPoint : public pintest::PinTest {};

TEST_F(PinPoint, NewPinHasInitialValues)
{
    const mvPinPoint pin = mvPinPoint::createInstance();
    EXPECT_EQ(pin.style(), FreePosition);
    EXPECT_EQ(pin.appearance(), 0);
    EXPECT_TRUE(pin.cloudEnabled());
    EXPECT_FALSE(pin.anchor());
    EXPECT_TRUE(pin.expressionX().isNull());
    EXPECT_FALSE(pin.hasExpression());
    EXPECT_FALSE(pin.isLatch());
    EXPECT_EQ(pin.typeId(), ModelType::PinPoint);
}

TEST_F(PinPoint, HandleOverOtherObjectIsNull)
{
    EXPECT_TRUE(mvPinPoint(mvObject(mvExpression(QStringLiteral("a")))).isNull());
}

TEST_F(PinPoint, SetPointNotifiesOnlyRealMoves)
{
    mvPinPoint pin(QPointF(10, 20), FreePosition);
    pin.setPoint(QPointF(10 + 1e-13, 20));
    EXPECT_FALSE(notified(pin));
    pin.setPoint(QPointF(11, 20));
    EXPECT_TRUE(notified(pin));
    EXPECT_EQ(pin.point(), QPointF(11, 20));
}

TEST_F(PinPoint, PositionsRoundWhileTheSwitchIsOn)
{
    const CoordinateRoundingGuard rounding(true);
    mvPinPoint pin(QPointF(), FreePosition);
    pin.setPoint(QPointF(2.5, -2.5));
    EXPECT_EQ(pin.point(), QPointF(3, -3));
    pin.translate(QPointF(0.4, 0.6));
    EXPECT_EQ(pin.point(), QPointF(3, -2));
    pin.setExpressionX(QStringLiteral("7.6"));
    EXPECT_EQ(pin.point(), QPointF(8, -2));
}

TEST_F(PinPoint, PositionAttributeIsThePinsOwn)
{
    mvPinPoint pin(QPointF(1, 2), FreePosition);
    pin.setProperty(QStringLiteral("position"), QPointF(5, 6));
    QPointF out;
    EXPECT_TRUE(pin.getProperty(QStringLiteral("position"), out));
    EXPECT_EQ(out, QPointF(5, 6));
    EXPECT_EQ(pin.point(), QPointF(5, 6));
    pin.setProperty(QStringLiteral("other"), QPointF(9, 9));
    EXPECT_EQ(pin.point(), QPointF(5, 6));
}

struct ExpressionCase {
    const char *label;
    double startX;
    const char *startExpression; // nullptr: none
    const char *text;
    double endX;
    const char *endExpression;
    bool expressionObject;
    bool notifies;
};

TEST_F(PinPoint, HorizontalExpressionFromText)
{
    const ExpressionCase cases[] = {
        {"number moves the pin", 50, nullptr, "120", 120, "", false, true},
        {"number drops an expression", 50, "a+1", "120", 120, "", false, true},
        {"number equal to x becomes the text", 120, nullptr, "120", 120, "120", true, true},
        {"formula becomes the text", 50, nullptr, "w/2", 50, "w/2", true, true},
        {"empty text on none changes nothing", 50, nullptr, "", 50, "", false, false},
        {"empty text empties an expression", 50, "a+1", "", 50, "", true, true},
        {"same text changes nothing", 50, "a+1", "a+1", 50, "a+1", true, false},
    };
    for (const ExpressionCase &c : cases) {
        SCOPED_TRACE(c.label);
        mvPinPoint pin(QPointF(c.startX, 7), FreePosition);
        if (c.startExpression)
            pin.setExpressionX(QString::fromLatin1(c.startExpression));
        forgetChanges();
        pin.setExpressionX(QString::fromLatin1(c.text));
        EXPECT_EQ(pin.point(), QPointF(c.endX, 7));
        EXPECT_EQ(pin.expressionXText(), QString::fromLatin1(c.endExpression));
        EXPECT_EQ(!pin.expressionX().isNull(), c.expressionObject);
        EXPECT_EQ(notified(pin), c.notifies);
        EXPECT_TRUE(pin.expressionYText().isEmpty());
    }
}

TEST_F(PinPoint, VerticalExpressionWorksOnY)
{
    mvPinPoint pin(QPointF(3, 4), FreePosition);
    pin.setExpressionY(QStringLiteral("4"));
    EXPECT_EQ(pin.expressionYText(), QStringLiteral("4"));
    pin.setExpressionY(QStringLiteral("-12.5"));
    EXPECT_EQ(pin.point(), QPointF(3, -12.5));
    EXPECT_TRUE(pin.expressionX().isNull());
    EXPECT_FALSE(pin.hasExpression());
}

TEST_F(PinPoint, OwnerDecidesTheAnchorFlag)
{
    mvPinPoint pin = mvPinPoint::createInstance();
    pin.setAnchor(true);
    const mvShapeData data;
    pin.setOwnerObject(data);
    EXPECT_FALSE(pin.anchor());
    EXPECT_EQ(pin.ownerObject(), data);
    pin.setAnchor(true);
    pin.setOwnerObject(mvObject());
    EXPECT_TRUE(pin.anchor());
    EXPECT_TRUE(pin.ownerObject().isNull());
}

TEST_F(PinPoint, HolderIsNotKeptAliveByItsPin)
{
    mvPinPoint pin = mvPinPoint::createInstance();
    {
        const mvShapeData data;
        pin.setOwnerObject(data);
    }
    EXPECT_TRUE(pin.ownerObject().isNull());
}

TEST_F(PinPoint, LatchesAreNamedWithUnderscore)
{
    EXPECT_TRUE(namedPin(QStringLiteral("_top")).isLatch());
    EXPECT_FALSE(namedPin(QStringLiteral("top_")).isLatch());
    EXPECT_FALSE(mvPinPoint::createInstance().isLatch());
}

TEST_F(PinPoint, CloneOwnsItsExpressions)
{
    mvPinPoint source = namedPin(QStringLiteral("top"), QPointF(5, 6));
    source.setExpressionX(QStringLiteral("a+1"));
    source.setExpressionY(QStringLiteral("b"));
    source.setCloudEnabled(false);
    source.setAppearance(3);
    source.setAnchor(true);
    source.setOwnerObject(mvShapeData());
    const mvPinPoint copy(source.clone());
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(copy.name(), QStringLiteral("top"));
    EXPECT_EQ(copy.point(), QPointF(5, 6));
    EXPECT_FALSE(copy.cloudEnabled());
    EXPECT_EQ(copy.appearance(), 3);
    EXPECT_TRUE(copy.ownerObject().isNull());
    EXPECT_EQ(copy.expressionXText(), QStringLiteral("a+1"));
    EXPECT_NE(copy.expressionX(), source.expressionX());
    mvPinPoint(copy).setExpressionX(QStringLiteral("c*2"));
    EXPECT_EQ(source.expressionXText(), QStringLiteral("a+1"));
    EXPECT_EQ(copy.expressionYText(), QStringLiteral("b"));
}

TEST_F(PinPoint, ReleasedPinAnswersInitialValuesAndDropsItsHolder)
{
    mvPinPoint pin = namedPin(QStringLiteral("top"), QPointF(5, 6));
    const mvShapeData data;
    pin.setOwnerObject(data);
    pin.pinImpl()->release();
    EXPECT_EQ(pin.point(), QPointF());
    EXPECT_TRUE(pin.implAs<PinPointImpl>()->owner.isNull());
    pin.setPoint(QPointF(1, 1));
    EXPECT_EQ(pin.implAs<PinPointImpl>()->position, QPointF(5, 6));
}

struct NameCase {
    const char *name;
    std::vector<const char *> others;
    const char *expected;
};

TEST_F(PinPoint, UniqueNames)
{
    const NameCase cases[] = {
        {"top", {"top"}, "top.1"},
        {"top_3", {"top_3"}, "top.1"},
        {"top.x", {"top.x"}, "top.x.1"},
        {"top.", {"top."}, "top.1"},
        {"top.2", {"top.2", "top.1"}, "top.3"},
        {"free", {"top"}, "free"},
        {"top", {"top", "top.1", "top.2"}, "top.3"},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        const mvPinPoint pin = namedPin(QString::fromLatin1(c.name));
        QList<mvPinPoint> list{pin};
        for (const char *other : c.others)
            list.append(namedPin(QString::fromLatin1(other)));
        EXPECT_EQ(uniqueName(pin, pin.name(), list), QString::fromLatin1(c.expected));
    }
}

TEST_F(PinPoint, OwnEntryNeverClashes)
{
    const mvPinPoint pin = namedPin(QStringLiteral("top"));
    const QList<mvPinPoint> list{pin, pin};
    EXPECT_FALSE(isNameTaken(pin, QStringLiteral("top"), list));
    EXPECT_EQ(uniqueName(pin, QStringLiteral("top"), list), QStringLiteral("top"));
}

} // namespace
