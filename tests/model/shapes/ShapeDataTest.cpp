#include "ShapeTestSupport.h"

namespace {

using shapetest::ShapeTest;

TEST_F(ShapeTest, EmptyDataIsUnsharedContours)
{
    mvShapeData data;
    EXPECT_EQ(data.shapeType(), ShapeContours);
    EXPECT_TRUE(data.contours().isEmpty());
    EXPECT_EQ(data.referenceCount(), 0);
    EXPECT_TRUE(data.includesList().isEmpty());
}

TEST_F(ShapeTest, TypedHandlesOfOtherObjectsAreNull)
{
    const mvShape shape = mvShape::createInstance();
    const mvShapeData data = shape.shapeData();
    EXPECT_TRUE(mvShapeData(mvObject(shape)).isNull());
    EXPECT_TRUE(mvShape(mvObject(data)).isNull());
    EXPECT_EQ(mvShapeData(mvObject(data)), data);
    EXPECT_TRUE(mvShape::isShape(shape));
    EXPECT_FALSE(mvShapeData::isShapeData(shape));
    EXPECT_EQ(mvShapeData(mvNull()).referenceCount(), 0);
    EXPECT_EQ(mvShape().shapeType(), ShapeUndefined);
}

TEST_F(ShapeTest, UsersFollowBindingDisposeAndDeletion)
{
    mvShapeData data;
    mvShape first(data);
    mvShape second(data);
    EXPECT_EQ(data.referenceCount(), 2);
    EXPECT_EQ(first.shapeData(), data);

    first.release();
    EXPECT_EQ(data.referenceCount(), 1);
    EXPECT_TRUE(first.shapeData().isNull());

    second.setShapeData(mvShapeData());
    EXPECT_EQ(data.referenceCount(), 0);
    EXPECT_EQ(second.shapeData().referenceCount(), 1);

    const mvShapeData other = second.shapeData();
    second.reset();
    EXPECT_EQ(other.referenceCount(), 0);
}

TEST_F(ShapeTest, ShapeWithoutDataUsesNone)
{
    const mvShape shape(new ShapeImpl(false));
    EXPECT_TRUE(shape.shapeData().isNull());
    EXPECT_EQ(shape.shapeImpl()->dataImpl, nullptr);
    EXPECT_EQ(shape.shapeType(), ShapeUndefined);
}

TEST_F(ShapeTest, RebindingDropsOwnerOfOldIncludes)
{
    const mvShape host = mvShape::createInstance();
    const mvShape member = mvShape::createInstance();
    ShapeDataImpl *data = host.shapeData().shapeDataImpl();
    data->includes.listImpl()->append(member);
    data->setIncludesOwner(data);
    EXPECT_EQ(member.shapeImpl()->ownerType, ModelType::ShapeData);
    EXPECT_EQ(member.shapeImpl()->ownerCode, 1);

    host.shapeImpl()->setShapeData(mvShapeData());
    EXPECT_EQ(member.shapeImpl()->owner, nullptr);
    EXPECT_EQ(member.shapeImpl()->ownerType, 0);
    EXPECT_EQ(member.shapeImpl()->ownerCode, 0);
}

TEST_F(ShapeTest, DisposingDataDisposesIncludesAndContours)
{
    mvShapeData data;
    const mvShape member = mvShape::createInstance();
    const mvContour contour = shapetest::square(0, 0, 10);
    data.addContour(contour);
    data.shapeDataImpl()->includes.listImpl()->append(member);
    mvShape user(data);

    data.release();
    EXPECT_TRUE(member.isReleased());
    EXPECT_TRUE(contour.isReleased());
    EXPECT_TRUE(data.shapeDataImpl()->contours.isEmpty());
    EXPECT_EQ(data.shapeDataImpl()->referenceCount(), 0);
}

TEST_F(ShapeTest, DestroyedDataDisownsContours)
{
    const mvContour contour = shapetest::square(0, 0, 10);
    {
        mvShapeData data;
        data.addContour(contour);
        EXPECT_EQ(contour.contourImpl()->ownerDataImpl(), data.impl());
    }
    // The pending change notification holds the data until it is flushed.
    mvChangesController::instance()->flushChanges();
    EXPECT_EQ(contour.contourImpl()->ownerDataImpl(), nullptr);
}

} // namespace
