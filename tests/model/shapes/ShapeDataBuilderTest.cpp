#include "ShapeTestSupport.h"

#include "model/shapes/builders/CompositeShapesBuilder.h"
#include "model/shapes/builders/GroupShapesBuilder.h"

namespace {

using shapetest::ShapeTest;

struct BoundData {
    mvShapeData data;
    mvShapeBuilder builder;
    mvShape member = mvShape::createInstance();

    explicit BoundData(const mvShapeBuilder &kind) : builder(kind)
    {
        data.shapeDataImpl()->includeWithCode(member, 0);
        data.shapeDataImpl()->builder = builder;
    }
    ShapeDataImpl &impl() const { return *data.shapeDataImpl(); }
    ShapeBuilderImpl &builderImpl() const { return *builder.builderImpl(); }
    bool linkedToIncludes() const { return builderImpl().refersTo(impl().includes.impl()); }
};

TEST_F(ShapeTest, ActivationBindsOnceAndLinksTheMembers)
{
    BoundData bound{mvGroupShapesBuilder()};
    bound.builderImpl().setIgnoreChanges(true);
    bound.impl().activateBuilder();
    EXPECT_TRUE(bound.impl().builderActive);
    EXPECT_TRUE(bound.impl().refersTo(&bound.builderImpl()));
    EXPECT_TRUE(bound.linkedToIncludes());
    EXPECT_FALSE(bound.builderImpl().ignoresChanges());
    EXPECT_EQ(bound.builderImpl().destShapeData, bound.data);
    EXPECT_TRUE(mvChangesController::instance()->isListed(bound.builder));

    const int held = bound.data.refCnt();
    bound.impl().activateBuilder();
    EXPECT_EQ(bound.data.refCnt(), held) << "a second activation changes nothing";
}

TEST_F(ShapeTest, ComponentBuilderIsNotLinkedToTheMembers)
{
    BoundData bound{mvCompositeShapesBuilder()};
    bound.impl().activateBuilder();
    EXPECT_TRUE(bound.impl().builderActive);
    EXPECT_FALSE(bound.linkedToIncludes());
    EXPECT_TRUE(bound.impl().isComponent());
    EXPECT_TRUE(bound.member.shapeImpl()->owner == nullptr || bound.member.owner() == mvObject(bound.data));
}

TEST_F(ShapeTest, DeactivationUnbindsAndOptionallyDropsMembers)
{
    for (const bool keepIncludes : {true, false}) {
        SCOPED_TRACE(keepIncludes);
        BoundData bound{mvGroupShapesBuilder()};
        bound.impl().activateBuilder();
        bound.impl().deactivateBuilder(keepIncludes);
        EXPECT_FALSE(bound.impl().builderActive);
        EXPECT_EQ(bound.impl().builder, bound.builder) << "the handle stays";
        EXPECT_FALSE(bound.impl().refersTo(&bound.builderImpl()));
        EXPECT_FALSE(bound.linkedToIncludes());
        EXPECT_TRUE(bound.builderImpl().ignoresChanges());
        EXPECT_TRUE(bound.builderImpl().destShapeData.isNull());
        EXPECT_EQ(bound.data.includesList().size(), keepIncludes ? 1 : 0);

        mvChangesController::instance()->flushChanges();
        bound.builderImpl().notifyChanged();
        EXPECT_FALSE(mvChangesController::instance()->isListed(bound.builder)) << "an unbound builder is quiet";
    }
}

TEST_F(ShapeTest, ReplacingTheBuilderKeepsTheMembers)
{
    BoundData bound{mvGroupShapesBuilder()};
    bound.impl().activateBuilder();
    const mvShapeBuilder next = mvGroupShapesBuilder();
    bound.impl().setBuilder(next);
    EXPECT_EQ(bound.impl().builder, next);
    EXPECT_TRUE(bound.impl().builderActive);
    EXPECT_TRUE(bound.builderImpl().destShapeData.isNull());
    EXPECT_EQ(next.builderImpl()->destShapeData, bound.data);
    EXPECT_EQ(bound.data.includesList().size(), 1);

    bound.impl().setBuilder(mvShapeBuilder());
    EXPECT_TRUE(bound.impl().builder.isNull());
    EXPECT_FALSE(bound.impl().builderActive);
    EXPECT_TRUE(next.builderImpl()->destShapeData.isNull());
}

TEST_F(ShapeTest, BuilderAfterAReleasedOneIsActivated)
{
    BoundData bound{mvGroupShapesBuilder()};
    bound.impl().activateBuilder();
    bound.builder.release();
    EXPECT_FALSE(bound.impl().isComposite());
    const mvShapeBuilder next = mvGroupShapesBuilder();
    bound.impl().setBuilder(next);
    EXPECT_TRUE(bound.impl().builderActive);
    EXPECT_EQ(next.builderImpl()->destShapeData, bound.data);
}

TEST_F(ShapeTest, DataAndBuilderHoldEachOtherUntilUnbound)
{
    for (const bool byRelease : {false, true}) {
        SCOPED_TRACE(byRelease);
        mvShapeData data;
        mvObject watch(data);
        watch.setWeak(true);
        data.shapeDataImpl()->setBuilder(mvGroupShapesBuilder());
        data.reset();
        mvChangesController::instance()->flushChanges();
        ASSERT_FALSE(watch.isNull()) << "the builder holds the data";

        ShapeDataImpl *impl = mvShapeData(watch).shapeDataImpl();
        if (byRelease)
            impl->release();
        else
            impl->deactivateBuilder(true);
        mvChangesController::instance()->flushChanges();
        EXPECT_TRUE(watch.isNull());
    }
}

} // namespace
