#include "ShapeTestSupport.h"

#include "model/shapes/builders/AutoShapeBuilder.h"
#include "model/shapes/builders/CompositeShapesBuilder.h"
#include "model/shapes/builders/GroupShapesBuilder.h"

namespace {

using shapetest::ShapeTest;

ShapeDataImpl &dataOf(const mvShape &shape)
{
    return *shape.shapeData().shapeDataImpl();
}

int ownerCode(const mvShape &shape)
{
    return shape.shapeImpl()->ownerCode;
}

mvShape groupOf(const QList<mvShape> &members)
{
    const mvShape group = mvShape::createInstance();
    dataOf(group).setBuilder(mvGroupShapesBuilder());
    dataOf(group).includeList(members, 0);
    return group;
}

TEST_F(ShapeTest, IncludingRecordsTheCodeAndTheOwner)
{
    const mvShapeData data;
    ShapeDataImpl &impl = *data.shapeDataImpl();
    const mvShape a = mvShape::createInstance();
    const mvShape b = mvShape::createInstance();
    EXPECT_EQ(impl.includeIndex(a), -1);

    impl.includeWithCode(a, 1000);
    impl.insertIncludeAt(0, b, 1000);
    EXPECT_EQ(data.includesList(), (QList<mvShape>{b, a}));
    EXPECT_EQ(ownerCode(a), 1003);
    EXPECT_EQ(ownerCode(b), 1004);
    EXPECT_EQ(a.owner(), mvObject(data));
    EXPECT_EQ(a.shapeImpl()->ownerType, ModelType::ShapeData);
    EXPECT_TRUE(impl.includes.impl()->refersTo(a.impl()));

    impl.includeList({a}, 700);
    EXPECT_EQ(ownerCode(a), 1003) << "an owner already in place keeps its code";
    EXPECT_EQ(data.includesList().size(), 3) << "a list include adds without looking";
    impl.includeListOnce({a, b}, 800);
    EXPECT_EQ(data.includesList().size(), 3);
    EXPECT_EQ(impl.includeIndex(a), 1);
    EXPECT_TRUE(impl.containsInInclude(a.id()));
    EXPECT_FALSE(impl.containsInInclude(data.id()));

    impl.removeInclude(b);
    EXPECT_FALSE(impl.containsInInclude(b));
    EXPECT_TRUE(b.owner().isNull());
    EXPECT_EQ(ownerCode(b), 0);
}

TEST_F(ShapeTest, AutomaticMemberLearnsItsOwnerData)
{
    const mvShape automatic = groupOf({mvShape::createInstance()});
    const mvAutoShapeBuilder builder;
    dataOf(automatic).setBuilder(builder);
    const mvShapeData data;
    data.shapeDataImpl()->includeWithCode(automatic, 0);
    EXPECT_EQ(static_cast<AutoShapeBuilderImpl *>(builder.builderImpl())->ownerShapeData, mvObject(data));
}

TEST_F(ShapeTest, CompositeNeedsALiveBuilder)
{
    const mvShapeData data;
    ShapeDataImpl &impl = *data.shapeDataImpl();
    impl.includeWithCode(mvShape::createInstance(), 0);
    EXPECT_FALSE(impl.isComposite());
    impl.setBuilder(mvGroupShapesBuilder());
    EXPECT_TRUE(impl.isComposite());
    EXPECT_FALSE(impl.isComponent());

    const mvShapeData component;
    component.shapeDataImpl()->setBuilder(mvCompositeShapesBuilder());
    EXPECT_TRUE(component.shapeDataImpl()->isComposite());
    EXPECT_TRUE(component.shapeDataImpl()->isComponent());
}

TEST_F(ShapeTest, EmptinessLooksAtNameUsersContentAndLiveMembers)
{
    mvShapeData data;
    ShapeDataImpl &impl = *data.shapeDataImpl();
    EXPECT_TRUE(impl.isEmptyData(false));

    const mvShape member = mvShape::createInstance();
    dataOf(member).addContour(shapetest::square(0, 0, 10));
    impl.includeWithCode(member, 0);
    EXPECT_TRUE(impl.isEmptyData(false)) << "members count only under a builder";
    impl.setBuilder(mvGroupShapesBuilder());
    EXPECT_FALSE(impl.isEmptyData(false));
    impl.deactivateBuilder(false);

    data.setName(QStringLiteral("named"));
    EXPECT_FALSE(impl.isEmptyData(false));
    EXPECT_TRUE(impl.isEmptyData(true));

    const mvShape first(data);
    const mvShape second(data);
    EXPECT_FALSE(impl.isEmptyData(false)) << "shared";
    impl.shapeType = ShapeUndefined;
    EXPECT_TRUE(impl.isEmptyData(false));
    impl.shapeType = ShapeSticker;
    EXPECT_TRUE(impl.isEmptyData(false));
    impl.sticker = mvShapeData();
    EXPECT_FALSE(impl.isEmptyData(false));
}

TEST_F(ShapeTest, WalksOverIncludesSurviveACycle)
{
    const mvShape shape = mvShape::createInstance();
    ShapeDataImpl &impl = dataOf(shape);
    impl.setBuilder(mvGroupShapesBuilder());
    impl.includeWithCode(shape, 0);
    EXPECT_TRUE(impl.isEmptyData(true));
    impl.clearIncludes();
    EXPECT_TRUE(impl.includes.shapes().isEmpty());
}

TEST_F(ShapeTest, ClearingEmptiesOnlyUnsharedCompositeMembers)
{
    const mvShape inner = mvShape::createInstance();
    const mvShape alone = groupOf({inner});
    const mvShape sharedInner = mvShape::createInstance();
    const mvShape shared = groupOf({sharedInner});
    const mvShape otherUser(shared.shapeData());
    const mvShape outer = groupOf({alone, shared});

    dataOf(outer).clearIncludes();
    EXPECT_TRUE(dataOf(outer).includes.shapes().isEmpty());
    EXPECT_TRUE(alone.owner().isNull());
    EXPECT_EQ(ownerCode(alone), 1);
    EXPECT_TRUE(dataOf(alone).includes.shapes().isEmpty());
    EXPECT_FALSE(dataOf(alone).builderActive);
    EXPECT_EQ(dataOf(shared).includes.shapes(), QList<mvShape>{sharedInner});
    EXPECT_TRUE(dataOf(shared).builderActive);
}

TEST_F(ShapeTest, EjectingMovesOrCopiesTheMembersOut)
{
    mvShape member = mvShape::createInstance();
    member.shapeImpl()->setMatrix(QTransform::fromTranslate(10, 0));
    member.setName(QStringLiteral("member"));
    const mvShape holder = groupOf({member});
    holder.shapeImpl()->setMatrix(QTransform::fromScale(2, 2));

    const QList<mvShape> out = dataOf(holder).ejectTo(holder, false, true);
    ASSERT_EQ(out.size(), 1);
    EXPECT_NE(out.first(), member);
    EXPECT_EQ(out.first().shapeData(), member.shapeData());
    EXPECT_EQ(out.first().name(), QStringLiteral("member"));
    EXPECT_EQ(out.first().shapeImpl()->matrix(), QTransform(2, 0, 0, 2, 20, 0));
    EXPECT_TRUE(dataOf(holder).includes.shapes().isEmpty());
    EXPECT_TRUE(member.owner().isNull());
}

TEST_F(ShapeTest, SingleMemberIsAbsorbedIntoItsHolder)
{
    const mvShape lone = groupOf({mvShape::createInstance(), mvShape::createInstance()});
    EXPECT_EQ(dataOf(lone).topCompositeTransform(QTransform::fromScale(3, 3)), QTransform::fromScale(3, 3));
    EXPECT_EQ(dataOf(lone).includes.shapes().size(), 2);

    const mvShape grandchild = mvShape::createInstance();
    const mvShape member = groupOf({grandchild});
    dataOf(member).addContour(shapetest::square(0, 0, 10));
    member.shapeImpl()->setMatrix(QTransform::fromTranslate(5, 0));
    const mvShapeBuilder memberBuilder = dataOf(member).builder;
    const mvShape holder = groupOf({member});

    const QTransform result = dataOf(holder).topCompositeTransform(QTransform::fromScale(2, 2));
    EXPECT_EQ(result, QTransform(2, 0, 0, 2, 10, 0));
    ShapeDataImpl &absorbed = dataOf(holder);
    ASSERT_EQ(absorbed.contours.size(), 1);
    EXPECT_NE(absorbed.contours.first(), dataOf(member).contours.value(0));
    EXPECT_EQ(absorbed.contours.first().nodesCount(), 4);
    EXPECT_EQ(absorbed.includes.shapes(), QList<mvShape>{grandchild});
    EXPECT_EQ(grandchild.owner(), mvObject(holder.shapeData()));
    EXPECT_EQ(absorbed.builder, memberBuilder);
    EXPECT_TRUE(absorbed.builderActive);
    EXPECT_EQ(memberBuilder.builderImpl()->destShapeData, holder.shapeData());
    EXPECT_TRUE(dataOf(member).builder.isNull());
    EXPECT_TRUE(dataOf(member).contours.isEmpty());
}

} // namespace

namespace {

class LayerStub : public ObjectImpl {
public:
    int typeId() const override { return ModelType::Layer; }
};

TEST_F(ShapeTest, OwnerLayersAreFoundThroughIncludingDataOnce)
{
    const mvObject layer(new LayerStub);
    const mvShapeData leaf;
    const mvShape direct(leaf);
    direct.shapeImpl()->setOwner(layer.impl(), 0);

    const mvShape holder = groupOf({mvShape(leaf)});
    holder.shapeImpl()->setOwner(layer.impl(), 0);
    // A data that includes a shape over itself, and the leaf inside it.
    const mvShape selfIncluded = mvShape::createInstance();
    dataOf(selfIncluded).includeWithCode(selfIncluded, 0);
    dataOf(selfIncluded).includeWithCode(mvShape(leaf), 0);

    QSet<mvObject> layers;
    leaf.shapeDataImpl()->ownerLayers(layers);
    EXPECT_EQ(layers, QSet<mvObject>{layer});

    QSet<mvObject> none;
    dataOf(selfIncluded).ownerLayers(none);
    EXPECT_TRUE(none.isEmpty());
    dataOf(selfIncluded).clearIncludes();
}

} // namespace
