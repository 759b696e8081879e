#include "ShapeTestSupport.h"

#include "model/shapes/builders/GroupShapesBuilder.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;
using shapetest::squareShape;

TEST_F(ShapeTest, SelectAllAndUnselectThroughIncludes)
{
    mvShape group = squareShape(0, 0, 10);
    mvShape member = squareShape(20, 0, 10);
    group.shapeData().includeWithCode(member, 0);
    member.shapeData().includeWithCode(group, 0);
    group.selectAllData();
    member.selectAllData();
    EXPECT_TRUE(group.allSelectedData());
    EXPECT_TRUE(member.allSelectedData());
    mvChangesController::instance()->flushChanges();
    group.unselectAllNodes();
    EXPECT_FALSE(member.hasSelected(SelectionSome));
    EXPECT_FALSE(group.hasSelected(SelectionSome));
    EXPECT_TRUE(member.shapeData().isChanged());
    member.shapeData().removeInclude(group);
}

TEST_F(ShapeTest, TransferNodeNamesMatchesPlacedNodes)
{
    mvShape named = squareShape(0, 0, 10);
    named.setTransform(QTransform::fromTranslate(100, 0));
    named.contours().first().at(2).setName(QStringLiteral("corner"));
    mvShape other = squareShape(90, 0, 10);
    other.setTransform(QTransform::fromTranslate(10, 20));
    // The named corner lands at (100, -10) in the other shape: 10 from its node 1.
    mvShape far = squareShape(0, 0, 10);
    named.transferNodeNames(other);
    named.transferNodeNames(far);
    EXPECT_EQ(other.contours().first().at(1).name(), QStringLiteral("corner"));
    EXPECT_TRUE(other.contours().first().at(2).name().isEmpty());
    EXPECT_TRUE(far.findNode(QStringLiteral("corner")).isNull());
}

TEST_F(ShapeTest, ShapeMadeForABuilderIsItsDestination)
{
    const mvGroupShapesBuilder builder;
    const mvShape shape(builder);
    EXPECT_EQ(shape.shapeData().shapeBuilder(), builder);
    EXPECT_EQ(builder.builderImpl()->destShapeData, shape.shapeData());
    EXPECT_EQ(shape.shapeData().referenceCount(), 1);
}

TEST_F(ShapeTest, NamedNodesComeBackAfterTheOutlineChanged)
{
    mvShape shape = squareShape(0, 0, 100);
    shape.setTransform(QTransform::fromTranslate(50, 0));
    const mvContour contour = shape.contours().first();
    contour.at(0).setName(QStringLiteral("base"));
    contour.at(2).setName(QStringLiteral("top"));
    NamedNodeRecords records;
    shape.collectNamedNodes(records);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.first().position, QPointF(50, 0));

    contour.at(1).setName(QStringLiteral("stray"));
    contour.at(2).setPosition(QPointF(110, 120), false);
    contour.at(0).setPosition(QPointF(-40, 0), false);
    shape.restoreNamedNodes(records);
    EXPECT_EQ(contour.at(2).name(), QStringLiteral("top"));
    EXPECT_TRUE(contour.at(0).name().isEmpty());
    EXPECT_TRUE(contour.at(1).name().isEmpty());
}

} // namespace
