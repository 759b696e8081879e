#include "ShapeFormTestSupport.h"

#include "model/shapes/NodeOnNode.h"

namespace {

using shapeform_test::ShapeFormTest;
using shapeform_test::standIn;

class ShapeClone : public ShapeFormTest {
protected:
    // A group of two members with one contour of its own, a guide and a pin.
    static mvShape group()
    {
        mvShapeData data;
        ShapeDataImpl &impl = *data.shapeDataImpl();
        impl.addContour(shapetest::square(0, 0, 10));
        mvShape member = mvShape::createInstance();
        member.shapeData().addContour(shapetest::square(5, 5, 1));
        member.shapeImpl()->setMatrix(QTransform::fromTranslate(3, 0));
        impl.includeWithCode(member, 0);
        impl.includeWithCode(mvShape::createInstance(), 0);
        impl.setBuilder(mvGroupShapesBuilder());
        impl.addGuideline(mvGuideLine(QLineF(0, 50, 100, 50)));
        impl.addPinPoint(mvPinPoint(QPointF(7, 8), FreePosition));
        mvShape shape(data);
        shape.shapeImpl()->setMatrix(QTransform(1, 0, 0, 1, 10, 20));
        shape.shapeImpl()->opacity = 0.5;
        return shape;
    }
};

TEST_F(ShapeClone, GenericCopyOwnsEverything)
{
    const mvShape source = group();
    const mvShape copy(source.clone());
    ASSERT_TRUE(copy.isValid());
    const ShapeDataImpl &from = *source.shapeImpl()->dataImpl;
    const ShapeDataImpl &to = *copy.shapeImpl()->dataImpl;
    EXPECT_NE(&from, &to);
    EXPECT_EQ(copy.shapeImpl()->matrix(), QTransform(1, 0, 0, 1, 10, 20));
    EXPECT_DOUBLE_EQ(copy.shapeImpl()->opacity, 0.5);
    ASSERT_EQ(to.contours.size(), 1);
    EXPECT_NE(to.contours[0], from.contours[0]);
    EXPECT_EQ(to.contours[0].contourImpl()->ownerDataImpl(), &to);
    ASSERT_EQ(to.includes.shapes().size(), 2);
    EXPECT_NE(to.includes.shapes()[0], from.includes.shapes()[0]);
    EXPECT_EQ(to.includes.shapes()[0].shapeImpl()->ownerCode, 103);
    EXPECT_EQ(to.includes.shapes()[0].shapeImpl()->matrix(), QTransform::fromTranslate(3, 0));
    // The builder is a copy bound to the copy, never the source's object.
    ASSERT_EQ(to.builder.typeId(), ModelType::ShapeBuilderGroup);
    EXPECT_NE(to.builder, from.builder);
    EXPECT_EQ(to.builder.builderImpl()->destShapeData, copy.shapeData());
    EXPECT_EQ(from.builder.builderImpl()->destShapeData, source.shapeData());
    ASSERT_EQ(to.guidelines.size(), 1);
    EXPECT_NE(to.guidelines[0], from.guidelines[0]);
    ASSERT_EQ(to.pinPoints.size(), 1);
    EXPECT_EQ(to.pinPoints[0].point(), QPointF(7, 8));
    EXPECT_NE(to.pinPoints[0], from.pinPoints[0]);
}

TEST_F(ShapeClone, SharedDataStaysSharedWithOneMap)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 10));
    mvShape first(data);
    const mvShape second(data);
    first.setProperty(QStringLiteral("shape_data_id"), quint64(data.id()));
    ShapeCloneMap map;
    const mvShape firstCopy = first.shapeImpl()->cloneWithMap(cloneAll, map);
    const mvShape secondCopy = second.shapeImpl()->cloneWithMap(cloneAll, map);
    EXPECT_EQ(firstCopy.shapeData(), secondCopy.shapeData());
    EXPECT_NE(firstCopy.shapeData(), data);
    EXPECT_EQ(firstCopy.shapeData().referenceCount(), 2);
    EXPECT_EQ(map.value(data.impl()), firstCopy.shapeData());
    EXPECT_EQ(map.value(data.contours()[0].impl()), firstCopy.shapeData().contours()[0]);
    quint64 id = 0;
    EXPECT_TRUE(firstCopy.getProperty(QStringLiteral("shape_data_id"), id) && id == data.id());
}

TEST_F(ShapeClone, FlagsChooseWhatIsCopied)
{
    const mvShape source = group();
    struct Case {
        const char *name;
        int flags;
        int contours;
        int includes;
        bool builder;
        int guides;
        int pins;
    };
    const Case cases[] = {
        {"no contours", cloneAll & ~cloneContours, 0, 0, false, 0, 0},
        {"contours without composite", cloneContours, 1, 0, false, 0, 0},
        {"composite", cloneContours | cloneComposite, 1, 2, true, 0, 0},
        {"guides and pins", cloneContours | cloneShapeGuidelines | cloneShapePinPoints, 1, 0, false, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShapeCloneMap map;
        const mvShape copy = source.shapeImpl()->cloneWithMap(c.flags, map);
        const ShapeDataImpl &data = *copy.shapeImpl()->dataImpl;
        EXPECT_EQ(data.contours.size(), c.contours);
        EXPECT_EQ(data.includes.shapes().size(), c.includes);
        EXPECT_EQ(data.builder.isValid(), c.builder);
        EXPECT_EQ(data.guidelines.size(), c.guides);
        EXPECT_EQ(data.pinPoints.size(), c.pins);
        EXPECT_DOUBLE_EQ(copy.shapeImpl()->opacity, 0.5);
    }
}

TEST_F(ShapeClone, DataOfOtherKinds)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const mvShapeData raster(new ShapeDataImpl(picture));
    const mvShapeData rasterCopy(raster.clone());
    EXPECT_EQ(rasterCopy.shapeType(), ShapeImage);
    EXPECT_EQ(rasterCopy.shapeDataImpl()->image, picture);

    mvShapeData sticker;
    sticker.shapeDataImpl()->shapeType = ShapeSticker;
    sticker.shapeDataImpl()->sticker = standIn(ModelType::Sticker, 5);
    const mvShapeData stickerCopy(sticker.clone());
    EXPECT_EQ(stickerCopy.shapeType(), ShapeSticker);
    EXPECT_NE(stickerCopy.shapeDataImpl()->sticker, sticker.shapeDataImpl()->sticker);
    EXPECT_TRUE(stickerCopy.shapeDataImpl()->isEqual(sticker));

    mvShapeData undefined;
    undefined.shapeDataImpl()->shapeType = ShapeUndefined;
    EXPECT_TRUE(undefined.clone().isNull());
}

TEST_F(ShapeClone, TopLevelCopyOfAGroupTakesMembersAndBuilderOnly)
{
    const mvShape source = group();
    const mvShape copy = source.shapeImpl()->cloneTopLevel();
    const ShapeDataImpl &data = *copy.shapeImpl()->dataImpl;
    EXPECT_TRUE(data.contours.isEmpty());
    ASSERT_EQ(data.includes.shapes().size(), 2);
    EXPECT_EQ(data.includes.shapes()[0].shapeImpl()->matrix(), QTransform::fromTranslate(3, 0));
    EXPECT_EQ(data.includes.shapes()[0].shapeData().contours().size(), 1);
    EXPECT_EQ(data.builder.typeId(), ModelType::ShapeBuilderGroup);
    EXPECT_NE(data.builder, source.shapeImpl()->dataImpl->builder);
    EXPECT_DOUBLE_EQ(copy.shapeImpl()->opacity, 0.5);
}

TEST_F(ShapeClone, CopiedGuidesStandOnTheCopiedNodes)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 10));
    const mvNode corner = data.contours()[0].nodes()[2];
    mvGuideLine guide(QLineF(corner.position(), corner.position() + QPointF(100, 0)));
    guide.attachBaseNode(mvNodeOnNode(corner, mvShape::namingShape(data), 1), false);
    data.shapeDataImpl()->addGuideline(guide);
    const mvShape source(data);

    const mvShape copy(source.clone());
    const ShapeDataImpl &copied = *copy.shapeImpl()->dataImpl;
    ASSERT_EQ(copied.guidelines.size(), 1);
    const mvNodeOnNode base(copied.guidelines[0].center());
    ASSERT_FALSE(base.isNull());
    EXPECT_EQ(base.targetContour(), copied.contours[0]);
    EXPECT_EQ(base.position(), corner.position());
    EXPECT_EQ(copied.guidelines[0].vectorPoint(), guide.vectorPoint());
    EXPECT_EQ(mvNodeOnNode(guide.center()).targetNode(), corner); // the source keeps its own
}

} // namespace
