#include "ShapeFormTestSupport.h"

#include "model/core/Visitor.h"
#include "model/shapes/NodeOnNode.h"
#include "model/shapes/ShapeFormContext.h"

namespace {

using shapeform_test::ShapeFormTest;
using shapeform_test::standIn;

class TypeRecorder : public Visitor {
public:
    void visit(mvObject &object) override { types.append(object.typeId()); }
    QList<int> types;
};

class ShapeHistory : public ShapeFormTest {
protected:
    static QList<int> visitedTypes(mvObject object)
    {
        TypeRecorder recorder;
        object.accept(recorder);
        return recorder.types;
    }

    // A square, a guide, a pin, an anchor, two included shapes and a builder of the type.
    static mvShapeData composite(int builderType)
    {
        mvShapeData data;
        ShapeDataImpl &impl = *data.shapeDataImpl();
        impl.addContour(shapetest::square(0, 0, 10));
        impl.addGuideline(mvGuideLine::createInstance());
        impl.addPinPoint(mvPinPoint::createInstance());
        impl.hostReadAnchor(standIn(ModelType::AnchorNodeToGuidelineCoords));
        impl.includeWithCode(mvShape::createInstance(), 0);
        impl.includeWithCode(mvShape::createInstance(), 0);
        impl.setBuilder(createShapeBuilder(builderType));
        return data;
    }
};

TEST_F(ShapeHistory, VisitsDataThroughShapesAndMembersOnlyOutsideComposites)
{
    using T = ModelType::Id;
    const QList<int> content{T::Contour, T::Node, T::Node, T::Node, T::Node};
    const QList<int> hosted{T::GuideLine, T::Node, T::Node, T::PinPoint, T::AnchorNodeToGuidelineCoords};
    // The list, then each member with its own (empty) list.
    const QList<int> members{T::ObjectsList, T::Shape,       T::ShapeData,  T::ObjectsList,
                             T::Shape,       T::ShapeData, T::ObjectsList};

    const mvShape compositeShape(composite(ModelType::ShapeBuilderComposite));
    const QList<int> top{T::Shape, T::ShapeData};
    EXPECT_EQ(visitedTypes(compositeShape), top + content + hosted + QList<int>{ModelType::ShapeBuilderComposite});

    const mvShape group(composite(T::ShapeBuilderGroup));
    EXPECT_EQ(visitedTypes(group), top + content + members + hosted + QList<int>{T::ShapeBuilderGroup});
}

TEST_F(ShapeHistory, VisitStopsWhereTheVisitorSaysSo)
{
    class StopAtContour : public Visitor {
    public:
        void visit(mvObject &object) override
        {
            ++count;
            stop = object.typeId() == ModelType::Contour;
        }
        int count = 0;
    } visitor;
    mvShape(composite(ModelType::ShapeBuilderGroup)).accept(visitor);
    EXPECT_EQ(visitor.count, 3);
}

TEST_F(ShapeHistory, InitialStatesReachIncludedShapesOnce)
{
    const mvShapeData data = composite(ModelType::ShapeBuilderGroup);
    ShapeDataImpl &impl = *data.shapeDataImpl();
    impl.checkInitHistoryState(4);
    EXPECT_EQ(impl.historyStateCount(), 1);
    for (const mvShape &member : impl.includes.shapes()) {
        EXPECT_EQ(member.shapeImpl()->historyStateCount(), 1);
        EXPECT_EQ(member.shapeImpl()->dataImpl->historyStateCount(), 1);
    }
    EXPECT_EQ(impl.builder.implAs<HistObjectImpl>()->historyStateCount(), 1);
    impl.checkInitHistoryState(5);
    EXPECT_EQ(impl.historyStateCount(), 1);
    EXPECT_EQ(impl.includes.shapes()[0].shapeImpl()->historyStateCount(), 1);
}

TEST_F(ShapeHistory, ShapeSnapshotHoldsItsDataByIdentityOnly)
{
    mvShapeData small;
    small.addContour(shapetest::square(0, 0, 10));
    mvShapeData large;
    for (int i = 0; i < 20; ++i)
        large.addContour(shapetest::square(i, i, 10));
    const mvShape overSmall(small);
    const mvShape overLarge(large);
    overSmall.shapeImpl()->createHistoryState(1);
    overLarge.shapeImpl()->createHistoryState(1);
    HistoryState smallState;
    HistoryState largeState;
    ASSERT_TRUE(overSmall.shapeImpl()->getHistoryState(1, smallState));
    ASSERT_TRUE(overLarge.shapeImpl()->getHistoryState(1, largeState));
    EXPECT_EQ(smallState.bytes.size(), largeState.bytes.size());
}

// Undo on one shape of a shared element puts that shape back and nothing else: the data
// keeps both users and the other shape stays where it is.
TEST_F(ShapeHistory, UndoOnOneShapeLeavesTheOtherUserUnmoved)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 10));
    const mvShape moved(data);
    const mvShape other(data);
    ShapeImpl &movedImpl = *moved.shapeImpl();
    other.shapeImpl()->setMatrix(QTransform::fromTranslate(50, 0));

    movedImpl.checkInitHistoryState(0);
    movedImpl.setMatrix(QTransform::fromTranslate(0, 30));
    movedImpl.createHistoryState(1);
    ASSERT_TRUE(movedImpl.restoreHistoryState(0));

    EXPECT_TRUE(movedImpl.matrix().isIdentity());
    EXPECT_EQ(other.shapeImpl()->matrix(), QTransform::fromTranslate(50, 0));
    EXPECT_EQ(moved.shapeData(), data);
    EXPECT_EQ(other.shapeData(), data);
    EXPECT_EQ(data.referenceCount(), 2);
    EXPECT_EQ(data.contours().size(), 1);
}

TEST_F(ShapeHistory, RestoredDataKeepsItsUsers)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 10));
    const mvShape first(data);
    const mvShape second(data);
    ShapeDataImpl &impl = *data.shapeDataImpl();
    impl.checkInitHistoryState(0);
    impl.addContour(shapetest::square(20, 0, 10));
    impl.note = QStringLiteral("later");
    impl.createHistoryState(1);

    ASSERT_TRUE(impl.restoreHistoryState(0));
    EXPECT_EQ(impl.contours.size(), 1);
    EXPECT_TRUE(impl.note.isEmpty());
    EXPECT_EQ(data.referenceCount(), 2);
    EXPECT_TRUE(impl.users.contains(first.shapeImpl()) && impl.users.contains(second.shapeImpl()));

    ASSERT_TRUE(impl.restoreHistoryState(1));
    EXPECT_EQ(impl.contours.size(), 2);
    EXPECT_EQ(data.referenceCount(), 2);
}

TEST_F(ShapeHistory, RestoredGroupGetsItsMembersAndBuilderBack)
{
    const mvShapeData data = composite(ModelType::ShapeBuilderGroup);
    ShapeDataImpl &impl = *data.shapeDataImpl();
    const QList<mvShape> members = impl.includes.shapes();
    const mvShapeBuilder builder = impl.builder;
    impl.checkInitHistoryState(0);
    impl.removeInclude(members[0]);
    impl.setBuilder(mvShapeBuilder());
    impl.createHistoryState(1);

    ASSERT_TRUE(impl.restoreHistoryState(0));
    EXPECT_EQ(impl.includes.shapes(), members);
    EXPECT_EQ(members[0].shapeImpl()->owner, &impl);
    EXPECT_EQ(impl.builder, builder);
    EXPECT_TRUE(impl.builderActive);
    EXPECT_EQ(impl.guidelines.size(), 1);
    EXPECT_EQ(impl.pinPoints.size(), 1);
    EXPECT_EQ(impl.anchors.size(), 1);
}

TEST_F(ShapeHistory, RestoredGuidesLetGoOfOtherDataNodes)
{
    mvShapeData other;
    other.addContour(shapetest::square(0, 0, 10));
    const mvNode foreign = other.contours()[0].nodes()[1];
    mvShapeData data;
    data.addContour(shapetest::square(50, 0, 10));
    const mvNode own = data.contours()[0].nodes()[1];
    mvGuideLine onOther(QLineF(0, 0, 100, 0));
    onOther.attachBaseNode(mvNodeOnNode(foreign, mvShape::namingShape(other), 1), false);
    mvGuideLine onOwn(QLineF(0, 0, 100, 0));
    onOwn.attachBaseNode(mvNodeOnNode(own, mvShape::namingShape(data), 1), false);
    ShapeDataImpl &impl = *data.shapeDataImpl();
    impl.addGuideline(onOther);
    impl.addGuideline(onOwn);
    impl.checkInitHistoryState(0);
    impl.note = QStringLiteral("changed");
    impl.createHistoryState(1);

    ASSERT_TRUE(impl.restoreHistoryState(0));
    EXPECT_EQ(onOther.center().typeId(), ModelType::Node);
    EXPECT_EQ(onOther.centerPoint(), foreign.position());
    EXPECT_EQ(mvNodeOnNode(onOwn.center()).targetNode(), own);
}

TEST_F(ShapeHistory, ImageSnapshotKeepsPixelsInItsContext)
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const mvShapeData data(new ShapeDataImpl(picture));
    ShapeDataImpl &impl = *data.shapeDataImpl();
    impl.checkInitHistoryState(0);
    HistoryState state;
    ASSERT_TRUE(impl.getHistoryState(0, state));
    EXPECT_LT(state.bytes.size(), 64);
    EXPECT_EQ(state.context->images.size(), 1);

    impl.image = QImage();
    impl.createHistoryState(1);
    ASSERT_TRUE(impl.restoreHistoryState(0));
    EXPECT_EQ(impl.image, picture);
    EXPECT_EQ(impl.shapeType, ShapeImage);
}

TEST_F(ShapeHistory, ListStatesReferToTheirMembers)
{
    mvShapeList list;
    ShapeListImpl &impl = *list.listImpl();
    const mvShape kept = mvShape::createInstance();
    const mvShape dropped = mvShape::createInstance();
    impl.append(kept);
    impl.checkInitHistoryState(0);
    EXPECT_EQ(kept.shapeImpl()->historyStateCount(), 1);
    HistoryState state;
    ASSERT_TRUE(impl.getHistoryState(0, state));
    int firstTag = 0;
    BlockReaderXQC reader(state.bytes, state.context.get());
    ASSERT_TRUE(reader.nextTag(firstTag));
    EXPECT_NE(firstTag, int(tagHistorySnapshot));

    impl.append(dropped);
    impl.createHistoryState(1);
    ASSERT_TRUE(impl.restoreHistoryState(0));
    EXPECT_EQ(impl.shapes, QList<mvShape>{kept});
    EXPECT_FALSE(impl.refersTo(dropped.impl()));
    EXPECT_TRUE(impl.refersTo(kept.impl()));
}

TEST_F(ShapeHistory, ChangesOfHistoryChildrenCount)
{
    mvShapeData data = composite(ModelType::ShapeBuilderGroup);
    const mvShape shape(data);
    ShapeImpl &shapeImpl = *shape.shapeImpl();
    shapeImpl.checkInitHistoryState(0);
    EXPECT_FALSE(shapeImpl.hasChanges());

    auto *builder = data.shapeDataImpl()->builder.implAs<HistObjectImpl>();
    builder->createHistoryState(2);
    EXPECT_TRUE(data.shapeDataImpl()->hasChanges());
    EXPECT_TRUE(shapeImpl.hasChanges());
    builder->markSaved();
    EXPECT_FALSE(shapeImpl.hasChanges());
}

} // namespace
