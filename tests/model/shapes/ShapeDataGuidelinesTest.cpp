#include "ShapeTestSupport.h"

#include "model/guides/GuideLine.h"

namespace shapedataguidelinestest {

using shapetest::ShapeTest;

TEST_F(ShapeTest, AddedGuideBecomesAShapeGuideOwnedByTheData)
{
    mvShapeData data;
    ShapeDataImpl *impl = data.shapeDataImpl();
    mvGuideLine guide(QPointF(0, 10), QPointF(100, 10), mvSnaps::Horizontal, gsPageGuideline);
    guide.setName(QStringLiteral("top"));

    impl->addGuideline(guide);
    EXPECT_TRUE(impl->guidelinesNotifier().isChanged());
    mvChangesController::instance()->flushChanges();
    impl->addGuideline(guide);

    EXPECT_EQ(impl->guidelineList(), QList<mvGuideLine>{guide});
    EXPECT_FALSE(impl->guidelinesNotifier().isChanged());
    EXPECT_FALSE(data.isChanged());
    EXPECT_EQ(guide.style(), gsShapeGuideline);
    EXPECT_EQ(guide.ownerObject(), data);
    EXPECT_TRUE(impl->refersTo(guide.impl()));
    EXPECT_TRUE(impl->hasGuideline(QStringLiteral("top")));
    EXPECT_FALSE(impl->hasGuideline(QStringLiteral("Top")));
}

TEST_F(ShapeTest, RemovedGuideLeavesTheListAndTheLinks)
{
    mvShapeData data;
    ShapeDataImpl *impl = data.shapeDataImpl();
    mvGuideLine first(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    mvGuideLine second(QPointF(), QPointF(0, 100), mvSnaps::Vertical);
    impl->appendGuidelines({first, second});
    mvChangesController::instance()->flushChanges();

    impl->removeGuideline(first);
    impl->removeGuideline(mvGuideLine(QPointF(), QPointF(1, 0)));

    EXPECT_EQ(impl->guidelineList(), QList<mvGuideLine>{second});
    EXPECT_FALSE(impl->refersTo(first.impl()));
    EXPECT_TRUE(impl->guidelinesNotifier().isChanged());

    impl->clearGuidelines();
    EXPECT_TRUE(impl->guidelineList().isEmpty());
    EXPECT_EQ(second.ownerObject(), data);
}

TEST_F(ShapeTest, BakingATransformMovesTheGuides)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 10));
    mvGuideLine guide(QPointF(0, 10), QPointF(100, 10), mvSnaps::Vector);
    data.shapeDataImpl()->addGuideline(guide);

    data.shapeDataImpl()->bakeTransform(QTransform::fromTranslate(5, 20), false);

    EXPECT_EQ(guide.centerPoint(), QPointF(5, 30));
    EXPECT_EQ(guide.vectorPoint(), QPointF(105, 30));
}

// The guide holds its data weakly, so the data goes with its last handle.
TEST_F(ShapeTest, GuideDoesNotKeepItsDataAlive)
{
    mvGuideLine guide(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    {
        mvShapeData data;
        data.shapeDataImpl()->addGuideline(guide);
        mvChangesController::instance()->flushChanges();
    }
    EXPECT_TRUE(guide.ownerObject().isNull());
}

// Readers fill data before any handle holds it.
TEST_F(ShapeTest, DataWithoutHandlesYetAdoptsGuides)
{
    auto *impl = new ShapeDataImpl;
    mvGuideLine guide(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    impl->addGuideline(guide);
    mvShapeData data(impl);
    EXPECT_EQ(data.referenceCount(), 0);
    EXPECT_EQ(guide.ownerObject(), data);
    EXPECT_EQ(impl->guidelineList().size(), 1);
}

} // namespace shapedataguidelinestest
