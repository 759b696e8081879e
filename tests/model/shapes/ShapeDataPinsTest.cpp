#include "ShapeTestSupport.h"

namespace {

class ShapeDataPins : public shapetest::ShapeTest {
protected:
    static mvPinPoint pin(const QString &name)
    {
        mvPinPoint made = mvPinPoint::createInstance();
        made.setName(name);
        return made;
    }
};

TEST_F(ShapeDataPins, AddedPinsGetUniqueNamesAndTheDataAsHolder)
{
    mvShapeData data;
    ShapeDataImpl *impl = data.shapeDataImpl();
    const mvPinPoint first = pin(QStringLiteral("top"));
    const mvPinPoint second = pin(QStringLiteral("top"));
    mvPinPoint unnamed = mvPinPoint::createInstance();
    unnamed.setAnchor(true);
    impl->addPinPoint(first);
    impl->addPinPoint(second);
    impl->addPinPoint(unnamed);
    ASSERT_EQ(impl->pinPoints.size(), 3);
    EXPECT_EQ(first.name(), QStringLiteral("top"));
    EXPECT_EQ(second.name(), QStringLiteral("top.1"));
    EXPECT_TRUE(unnamed.hasNoName());
    EXPECT_FALSE(unnamed.anchor());
    EXPECT_EQ(second.ownerObject(), data);
    EXPECT_TRUE(impl->refersTo(second.impl()));
    EXPECT_TRUE(mvChangesController::instance()->isListed(data));
}

TEST_F(ShapeDataPins, DataWithPinsIsFreedWithItsLastHandle)
{
    mvPinPoint kept = pin(QStringLiteral("top"));
    {
        mvShapeData data;
        data.shapeDataImpl()->addPinPoint(kept);
        mvChangesController::instance()->flushChanges();
    }
    EXPECT_TRUE(kept.ownerObject().isNull());
}

} // namespace
