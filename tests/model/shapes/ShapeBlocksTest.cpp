#include "ShapeFormTestSupport.h"

#include "model/shapes/ShapeFormContext.h"

namespace {

using shapeform_test::Encoding;
using shapeform_test::ShapeFormTest;
using shapeform_test::roundTrip;
using shapeform_test::standIn;

class ShapeBlocks : public ShapeFormTest {
protected:
    // Two squares, named, with a note, a guide and a pin.
    static mvShapeData richData()
    {
        mvShapeData data;
        ShapeDataImpl &impl = *data.shapeDataImpl();
        impl.addContour(shapetest::square(0, 0, 100));
        impl.addContour(shapetest::square(20, 20, 10));
        impl.setName(QStringLiteral("stem"));
        impl.note = QStringLiteral("note \u00e9");
        impl.addGuideline(mvGuideLine(QLineF(0, 50, 100, 50)));
        impl.addPinPoint(mvPinPoint(QPointF(3, 4), FreePosition));
        return data;
    }

    static mvShape styledShape(const mvShapeData &data)
    {
        mvShape shape(data);
        ShapeImpl &impl = *shape.shapeImpl();
        impl.setMatrix(QTransform(2, 0, 0, 3, 10, -20));
        impl.pen = QPen(QColor(10, 20, 30), 4);
        impl.brush = QBrush(QColor(200, 100, 50));
        impl.opacity = 0.25;
        impl.contentLocked = true;
        impl.nonSpacing = true;
        impl.setName(QStringLiteral("element"));
        return shape;
    }
};

TEST_F(ShapeBlocks, SharedDataIsWrittenOnceAndSharedAgain)
{
    const mvShapeData data = richData();
    const mvShape first(data);
    const mvShape second(data);
    ASSERT_EQ(data.referenceCount(), 2);

    const QList<mvObject> read = roundTrip(Encoding::xqc, {first, second});
    ASSERT_EQ(read.size(), 2);
    const mvShapeData firstData = mvShape(read[0]).shapeData();
    EXPECT_EQ(firstData, mvShape(read[1]).shapeData());
    EXPECT_NE(firstData, data);
    EXPECT_EQ(firstData.referenceCount(), 2);
    EXPECT_EQ(firstData.contours().size(), 2);
}

TEST_F(ShapeBlocks, SecondShapeOverSharedDataAddsOnlyAReference)
{
    const mvShapeData data = richData();
    const mvShape first(data);
    const mvShape second(data);
    StorageInfo one(StorageInfo::formatBinary);
    StorageInfo two(StorageInfo::formatBinary);
    const int single = shapeform_test::writeObjects(Encoding::xqc, {first}, one).size();
    const int pair = shapeform_test::writeObjects(Encoding::xqc, {first, second}, two).size();
    EXPECT_LT(pair - single, 40); // the second shape and a reference, not the contours again
}

TEST_F(ShapeBlocks, ShapesAndDataReadBackAsWritten)
{
    for (Encoding encoding : {Encoding::xqc, Encoding::jsonTokens, Encoding::jsonDocument}) {
        SCOPED_TRACE(shapeform_test::encodingName(encoding));
        const mvShape shape = styledShape(richData());
        const QList<mvObject> read = roundTrip(encoding, {shape});
        ASSERT_EQ(read.size(), 1);
        const ShapeImpl &copy = *mvShape(read[0]).shapeImpl();
        EXPECT_EQ(copy.name(), QStringLiteral("element"));
        EXPECT_EQ(copy.matrix(), QTransform(2, 0, 0, 3, 10, -20));
        EXPECT_EQ(copy.pen.color(), QColor(10, 20, 30));
        EXPECT_EQ(copy.pen.widthF(), 4);
        EXPECT_EQ(copy.brush.color(), QColor(200, 100, 50));
        EXPECT_DOUBLE_EQ(copy.opacity, 0.25);
        EXPECT_TRUE(copy.contentLocked);
        EXPECT_TRUE(copy.nonSpacing);
        const ShapeDataImpl &data = *copy.dataImpl;
        EXPECT_EQ(data.name(), QStringLiteral("stem"));
        EXPECT_EQ(data.note, QStringLiteral("note \u00e9"));
        ASSERT_EQ(data.contours.size(), 2);
        EXPECT_EQ(data.contours[1].contourImpl()->ownerDataImpl(), &data);
        ASSERT_EQ(data.guidelines.size(), 1);
        EXPECT_EQ(data.guidelines[0].ownerObject(), mvObject(const_cast<ShapeDataImpl *>(&data)));
        ASSERT_EQ(data.pinPoints.size(), 1);
        EXPECT_TRUE(data.refersTo(data.pinPoints[0].impl()));
        EXPECT_TRUE(mvShape(read[0]).isValid() && shape.shapeImpl()->isEqual(read[0]));
    }
}

TEST_F(ShapeBlocks, ReleasedContoursAreLeftOut)
{
    mvShapeData data;
    ShapeDataImpl &impl = *data.shapeDataImpl();
    impl.addContour(shapetest::singleNode());
    mvContour released = shapetest::square(0, 0, 10);
    impl.addContour(released);
    released.release();
    const QList<mvObject> read = roundTrip(Encoding::xqc, {mvShape(data)});
    ASSERT_EQ(read.size(), 1);
    const ShapeDataImpl &copy = *mvShape(read[0]).shapeImpl()->dataImpl;
    ASSERT_EQ(copy.contours.size(), 1);
    EXPECT_EQ(copy.contours[0].nodesCount(), 1);
}

TEST_F(ShapeBlocks, BrushlessShapeStaysBrushless)
{
    mvShape shape = mvShape::createInstance();
    shape.shapeImpl()->brush = QBrush(Qt::NoBrush);
    const QList<mvObject> read = roundTrip(Encoding::xqc, {shape});
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(mvShape(read[0]).shapeImpl()->brush.style(), Qt::NoBrush);
}

TEST_F(ShapeBlocks, PicturesReadBack)
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(QColor(1, 2, 3, 200));
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                           "<rect width=\"5\" height=\"5\"/></svg>";
    const mvShape raster(mvShapeData(new ShapeDataImpl(picture)));
    const mvShape vector(mvShapeData(new ShapeDataImpl(svg)));
    const QList<mvObject> read = roundTrip(Encoding::xqc, {raster, vector});
    ASSERT_EQ(read.size(), 2);
    const ShapeDataImpl &rasterCopy = *mvShape(read[0]).shapeImpl()->dataImpl;
    EXPECT_EQ(rasterCopy.shapeType, ShapeImage);
    EXPECT_EQ(rasterCopy.image.convertToFormat(QImage::Format_ARGB32), picture);
    const ShapeDataImpl &vectorCopy = *mvShape(read[1]).shapeImpl()->dataImpl;
    EXPECT_EQ(vectorCopy.shapeType, ShapeImage);
    EXPECT_EQ(vectorCopy.svgData, svg);
}

TEST_F(ShapeBlocks, UnknownEntries)
{
    // A shape refuses what it does not know; shape data steps over unknown blocks.
    StorageInfo context(StorageInfo::formatBinary);
    QByteArray bytes;
    {
        BlockWriterXQC writer(&bytes, &context);
        writer.beginBlock(tagObject);
        writer.beginBlock(tagObject);
        writer.writeInt(tagObjectType, ModelType::ShapeData, 0xFFFFFF);
        writer.beginBlock(tagGlyph);
        writer.writeInt(tagIndex, 4, 0);
        writer.endBlock();
        writer.writeBytes(tagNote, "kept");
        writer.endBlock();
        writer.beginBlock(tagObject);
        writer.writeInt(tagObjectType, ModelType::Shape, 0xFFFFFF);
        writer.writeInt(tagIndex, 4, 0);
        writer.endBlock();
        writer.endBlock();
    }
    StorageInfo reading(StorageInfo::formatBinary);
    BlockReaderXQC reader(bytes, &reading);
    int tag = 0;
    ASSERT_TRUE(reader.nextTag(tag) && reader.beginBlock());
    ASSERT_TRUE(reader.nextTag(tag));
    mvObject data;
    reader.readObject(data);
    ASSERT_TRUE(mvShapeData(data).isValid());
    EXPECT_EQ(mvShapeData(data).shapeDataImpl()->note, QStringLiteral("kept"));
    ASSERT_TRUE(reader.nextTag(tag));
    mvObject shape;
    reader.readObject(shape);
    EXPECT_TRUE(shape.isNull());
}

// Arrays whose elements are no objects end the array instead of stalling the reader.
TEST_F(ShapeBlocks, DamagedJsonArraysEndTheRead)
{
    const QByteArray texts[] = {
        R"({"object":{"object":{"objectType":60,"note":"6B","contours":[1,2],"pinPoints":["x"]}}})",
        R"({"object":{"object":{"objectType":60,"composite":{"includes":[3,{"objectType":59}]}}}})",
    };
    for (Encoding encoding : {Encoding::jsonTokens, Encoding::jsonDocument}) {
        SCOPED_TRACE(shapeform_test::encodingName(encoding));
        for (const QByteArray &text : texts) {
            StorageInfo context(StorageInfo::formatJSON);
            EXPECT_TRUE(shapeform_test::readObjects(encoding, text, context).isEmpty()) << text.constData();
        }
    }
}

TEST_F(ShapeBlocks, OlderStreamsCountTheirContours)
{
    StorageInfo context(StorageInfo::formatBinary);
    QByteArray bytes;
    {
        BlockWriterXQC writer(&bytes, &context);
        writer.beginBlock(tagObject);
        writer.beginBlock(tagObject);
        writer.writeInt(tagObjectType, ModelType::ShapeData, 0xFFFFFF);
        writer.beginBlock(shapeform::tagLegacyContours);
        writer.writeRawInt(3); // one more than there are
        for (int i = 0; i < 2; ++i) {
            writer.beginBlock(noBlockTag);
            writer.writeObject(tagContour, shapetest::square(i, 0, 10));
            writer.endBlock();
        }
        writer.endBlock();
        writer.writeBytes(tagNote, "after");
        writer.endBlock();
        writer.endBlock();
    }
    StorageInfo reading(StorageInfo::formatBinary);
    reading.formatVersion = 7;
    const QList<mvObject> read = shapeform_test::readObjects(Encoding::xqc, bytes, reading);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(mvShapeData(read[0]).contours().size(), 2);
    EXPECT_EQ(mvShapeData(read[0]).shapeDataImpl()->note, QStringLiteral("after"));
}

TEST_F(ShapeBlocks, CompositeCarriesIncludesAndBuilder)
{
    mvShapeData group;
    ShapeDataImpl &impl = *group.shapeDataImpl();
    impl.includeWithCode(mvShape::createInstance(), 0);
    impl.includeWithCode(mvShape::createInstance(), 0);
    impl.setBuilder(mvGroupShapesBuilder());
    const QList<mvObject> read = roundTrip(Encoding::xqc, {mvShape(group)});
    ASSERT_EQ(read.size(), 1);
    const ShapeDataImpl &copy = *mvShape(read[0]).shapeImpl()->dataImpl;
    ASSERT_EQ(copy.includes.shapes().size(), 2);
    EXPECT_EQ(copy.includes.shapes()[1].shapeImpl()->owner, &copy);
    EXPECT_EQ(copy.includes.shapes()[1].shapeImpl()->ownerCode, 303);
    EXPECT_EQ(copy.builder.typeId(), ModelType::ShapeBuilderGroup);
    EXPECT_NE(copy.builder, impl.builder);
}

TEST_F(ShapeBlocks, ClipboardShapesCarryTheirDataId)
{
    const mvShapeData data = richData();
    const mvShape first(data);
    const mvShape second(data);
    StorageInfo writing(StorageInfo::formatClipboard);
    const QByteArray bytes = shapeform_test::writeObjects(Encoding::xqc, {first}, writing);
    StorageInfo reading(StorageInfo::formatClipboard);
    reading.writeElementDataIds = true;
    const QList<mvObject> read = shapeform_test::readObjects(Encoding::xqc, bytes, reading);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(mvShape(read[0]).shapeData(), data); // pasted beside its live twins
    EXPECT_EQ(data.referenceCount(), 3);
    EXPECT_FALSE(read[0].hasProperty(QStringLiteral("shape_data_id")));
}

} // namespace
