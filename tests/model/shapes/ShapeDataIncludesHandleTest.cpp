#include "ShapeTestSupport.h"

#include "model/shapes/builders/CompositeShapesBuilder.h"
#include "model/shapes/builders/GroupShapesBuilder.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;

// A group of three members whose first member is itself a group of one shape.
struct NestedGroup {
    mvShapeData data;
    mvShape inner = mvShape::createInstance();
    mvShape nestedMember = mvShape::createInstance();
    mvShape second = mvShape::createInstance();
    mvShape third = mvShape::createInstance();
    NestedGroup()
    {
        inner.shapeData().setBuilder(mvGroupShapesBuilder());
        inner.shapeData().includeWithCode(nestedMember, 0);
        data.setBuilder(mvGroupShapesBuilder());
        data.includeList({inner, second, third}, 0);
    }
};

TEST_F(ShapeTest, ReplaceIncludedShapeKeepsThePlace)
{
    NestedGroup group;
    const mvShape replacement = mvShape::createInstance();
    group.data.replaceIncludedShape(group.second, replacement);
    EXPECT_EQ(group.data.includesList(), (QList<mvShape>{group.inner, replacement, group.third}));
    EXPECT_EQ(replacement.shapeImpl()->ownerCode, 904);
    EXPECT_TRUE(group.second.owner().isNull());

    mvChangesController::instance()->flushChanges();
    group.data.replaceIncludedShape(group.second, mvShape::createInstance());
    EXPECT_EQ(group.data.includesList().size(), 3);
    EXPECT_FALSE(group.data.isChanged());
}

TEST_F(ShapeTest, TakeIncludesListHandsOverWholeMembers)
{
    NestedGroup group;
    const QList<mvShape> taken = group.data.takeIncludesList();
    EXPECT_EQ(taken, (QList<mvShape>{group.inner, group.second, group.third}));
    EXPECT_TRUE(group.data.includesList().isEmpty());
    EXPECT_TRUE(group.inner.owner().isNull());
    EXPECT_EQ(group.inner.shapeData().referenceCount(), 1);
    EXPECT_EQ(group.inner.shapeData().includesList(), QList<mvShape>{group.nestedMember});
    EXPECT_FALSE(group.data.shapeDataImpl()->includes.impl()->refersTo(group.second.impl()));
    EXPECT_TRUE(group.data.takeIncludesList().isEmpty());
}

TEST_F(ShapeTest, CompositeAndComponentQueries)
{
    NestedGroup group;
    const mvShapeData plain;
    const mvShapeData component;
    mvShapeData(component).setBuilder(mvCompositeShapesBuilder());
    const struct {
        const char *name;
        mvShapeData data;
        bool composite, component;
    } cases[]{
        {"plain", plain, false, false},
        {"group", group.data, true, false},
        {"component", component, true, true},
        {"null", mvShapeData(mvNull()), false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.data.isComposite(), c.composite) << c.name;
        EXPECT_EQ(c.data.isComponent(), c.component) << c.name;
        EXPECT_TRUE(c.data.componentGlyph().isEmpty()) << c.name;
    }
    mvShapeData(plain).setComponentGlyph(QStringLiteral("a"));
    EXPECT_TRUE(plain.componentGlyph().isEmpty());

    const mvShape componentShape(component);
    EXPECT_TRUE(componentShape.contentLocked());
    EXPECT_FALSE(componentShape.shapeImpl()->contentLocked);
    EXPECT_TRUE(componentShape.hasComponents());
    EXPECT_TRUE(componentShape.isUniform());
    const mvShape holder(group.data);
    EXPECT_FALSE(holder.hasComponents());
    group.second.setShapeData(component);
    EXPECT_TRUE(holder.hasComponents());
}

TEST_F(ShapeTest, ClearGuidelinesAnswersWhetherThereWereAny)
{
    mvShapeData data;
    EXPECT_FALSE(data.clearGuidelines());
    data.guidelinesHost()->addGuideline(mvGuideLine(0, QPointF(0, 100)));
    EXPECT_EQ(data.guidelines().size(), 1);
    EXPECT_TRUE(data.clearGuidelines());
    EXPECT_TRUE(data.guidelines().isEmpty());
    EXPECT_EQ(mvShapeData(mvNull()).guidelinesHost(), nullptr);
}

TEST_F(ShapeTest, SegmentsCarryTheirContourIndex)
{
    mvShapeData data;
    data.addContours({square(0, 0, 10), square(20, 0, 10)});
    const QVector<CurveEx> segments = data.segments();
    ASSERT_EQ(segments.size(), 8);
    EXPECT_EQ(segments.first().contourIx, 0);
    EXPECT_EQ(segments.last().contourIx, 1);
    data.contourToBack(data.contours().last());
    EXPECT_EQ(data.segments().first().p0(), QPointF(20, 0));
}

TEST_F(ShapeTest, ResetTransformationDataClearsMemberProcessingMatrices)
{
    NestedGroup group;
    group.second.shapeImpl()->processingTransform = QTransform::fromScale(2, 2);
    mvChangesController::instance()->flushChanges();
    group.data.resetTransformationData();
    EXPECT_TRUE(group.second.shapeImpl()->processingTransform.isIdentity());
    EXPECT_TRUE(group.data.isChanged());
}


} // namespace
