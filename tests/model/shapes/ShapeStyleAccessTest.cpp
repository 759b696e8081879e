#include "ShapeTestSupport.h"

#include "model/geometry/CoordinateRounding.h"

#include <functional>

namespace {

using shapetest::ShapeTest;

TEST_F(ShapeTest, PenColourMakesAnInvisiblePenVisible)
{
    mvShape shape = mvShape::createInstance();
    shape.setPenIndex(4);
    shape.setPenColor(QColor(255, 0, 0, 0));
    EXPECT_EQ(shape.pen().style(), Qt::NoPen);
    EXPECT_EQ(shape.pen().color(), QColor(255, 0, 0, 0));
    EXPECT_EQ(shape.shapeImpl()->penIndex, -1);

    shape.setPenColor(Qt::blue);
    const QPen pen = shape.pen();
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.widthF(), 1.0);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);

    QPen dashed(QBrush(Qt::black), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    shape.setPen(dashed);
    shape.setPenColor(Qt::green);
    EXPECT_EQ(shape.pen().style(), Qt::DashLine);
    EXPECT_EQ(shape.pen().widthF(), 3.0);
    EXPECT_EQ(shape.pen().capStyle(), Qt::RoundCap);
}

TEST_F(ShapeTest, StyleSettersNotifyOnlyOnChange)
{
    struct Case {
        const char *name;
        std::function<void(mvShape &)> sameValue;
        std::function<void(mvShape &)> newValue;
        bool notifies;
    };
    const std::vector<Case> cases{
        {"selected", [](mvShape &s) { s.setSelected(false); }, [](mvShape &s) { s.setSelected(true); }, true},
        {"opacity", [](mvShape &s) { s.setOpacity(1.0); }, [](mvShape &s) { s.setOpacity(0.5); }, true},
        {"excluded", [](mvShape &s) { s.setExcluded(false); }, [](mvShape &s) { s.setExcluded(true); }, true},
        {"brush", [](mvShape &s) { s.setBrush(QBrush(Qt::black)); }, [](mvShape &s) { s.setBrush(QBrush(Qt::red)); },
         true},
        {"non-spacing", [](mvShape &s) { s.setNonSpacing(false); }, [](mvShape &s) { s.setNonSpacing(true); }, true},
        {"active", [](mvShape &s) { s.setActive(false); }, [](mvShape &s) { s.setActive(true); }, false},
        {"reflection", [](mvShape &s) { s.setReflected(false, false); }, [](mvShape &s) { s.setReflected(true, false); },
         false},
    };
    for (const Case &c : cases) {
        mvShape shape = mvShape::createInstance();
        mvChangesController::instance()->flushChanges();
        c.sameValue(shape);
        EXPECT_FALSE(shape.isChanged()) << c.name;
        c.newValue(shape);
        EXPECT_EQ(shape.isChanged(), c.notifies) << c.name;
        mvChangesController::instance()->flushChanges();
    }
}

TEST_F(ShapeTest, ContentLockComesFromShapeOrData)
{
    mvShape shape = mvShape::createInstance();
    EXPECT_FALSE(shape.contentLocked());
    shape.shapeData().setDataLocked(true);
    EXPECT_TRUE(shape.contentLocked());
    shape.shapeData().setDataLocked(false);
    shape.setContentLocked(true);
    EXPECT_TRUE(shape.contentLocked());
    EXPECT_FALSE(shape.shapeData().dataLocked());
    EXPECT_FALSE(mvShape().contentLocked());
}

TEST_F(ShapeTest, SetTransformCombinesAndCleans)
{
    CoordinateRoundingGuard rounding(true);
    mvShape shape = mvShape::createInstance();
    shape.setTransform(QTransform::fromTranslate(10.4, -3.6));
    EXPECT_EQ(shape.transform(), QTransform::fromTranslate(10, -4));
    shape.setTransform(QTransform::fromScale(2, 2), true);
    EXPECT_EQ(shape.transform(), QTransform(2, 0, 0, 2, 20, -8));
    {
        CoordinateRoundingGuard exact(false);
        shape.setTransform(QTransform::fromTranslate(0.25, 0));
        EXPECT_EQ(shape.transform(), QTransform::fromTranslate(0.25, 0));
    }
}

TEST_F(ShapeTest, ResetInkBoxReachesIncludedShapesAndDataBounds)
{
    mvShape group = mvShape::createInstance();
    mvShape member = mvShape::createInstance();
    group.shapeData().includes().listImpl()->append(member);
    member.shapeData().includes().listImpl()->append(group);
    for (const mvShape &shape : {group, member}) {
        shape.shapeImpl()->inkBox = QRectF(0, 0, 1, 1);
        shape.shapeImpl()->inkBoxTransform = QTransform::fromScale(2, 2);
        shape.shapeData().shapeDataImpl()->boundingRect = QRectF(0, 0, 1, 1);
    }
    group.resetInkBox();
    for (const mvShape &shape : {group, member}) {
        EXPECT_TRUE(shape.shapeImpl()->inkBox.isNull());
        EXPECT_TRUE(shape.shapeImpl()->inkBoxTransform.isIdentity());
        EXPECT_TRUE(shape.shapeData().shapeDataImpl()->boundingRect.isNull());
    }
    member.shapeData().includes().listImpl()->clear();
    group.shapeData().includes().listImpl()->clear();
}

TEST_F(ShapeTest, ReplacingTheTransformElementMovesItsLink)
{
    mvShape shape = mvShape::createInstance();
    const mvTransform old = shape.mv_transform();
    shape.setMvTransform(old);
    const mvTransform next(QTransform::fromTranslate(5, 5));
    shape.shapeImpl()->inkBox = QRectF(0, 0, 1, 1);
    shape.setMvTransform(next);
    EXPECT_EQ(shape.mv_transform(), next);
    EXPECT_EQ(shape.transform(), QTransform::fromTranslate(5, 5));
    EXPECT_TRUE(shape.impl()->refersTo(next.impl()));
    EXPECT_FALSE(shape.impl()->refersTo(old.impl()));
    EXPECT_TRUE(shape.shapeImpl()->inkBox.isNull());
}

} // namespace
