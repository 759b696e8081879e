#include "ShapeFormTestSupport.h"

#include "model/storage/ObjectXml.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <string>

namespace {

using shapeform_test::ShapeFormTest;

class ShapeXml : public ShapeFormTest {
protected:
    // The object as the root element of a folder-package document.
    static QString documentOf(const mvObject &object, StorageInfo &context)
    {
        XmlTextWriter writer;
        XmlTextNode *root = writer.createElement(object.impl()->tag());
        writer.appendRoot(root);
        writeObjectXml(*object.impl(), *root, writer, context, object.typeId());
        return writer.documentText();
    }

    static bm::XmlElement parse(const QString &text)
    {
        bm::XmlElement root;
        std::string error;
        EXPECT_TRUE(bm::readXmlTree(text.toStdString(), root, error)) << error;
        return root;
    }

    static mvObject readBack(const QString &text, int type)
    {
        StorageInfo context(StorageInfo::formatKQO);
        return readObjectRef(context, parse(text), type);
    }

    static const QByteArray &svgDocument()
    {
        static const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                                      "<rect width=\"5\" height=\"5\"/></svg>";
        return svg;
    }
};

TEST_F(ShapeXml, SharedDataIsWrittenOnceAndSharedAgain)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 100));
    mvShapeList list;
    list.listImpl()->append(mvShape(data));
    list.listImpl()->append(mvShape(data));
    StorageInfo context(StorageInfo::formatKQO);
    context.sharedIds.insert(data.id());
    const QString text = documentOf(list, context);
    EXPECT_EQ(text.count(QStringLiteral("<contour")), 1);
    EXPECT_EQ(text.count(QStringLiteral("idref=\"1\"")), 1);

    const mvShapeList read(readBack(text, ModelType::ObjectsList).implAs<ShapeListImpl>());
    ASSERT_EQ(read.shapes().size(), 2);
    const mvShapeData readData = read.shapes()[0].shapeData();
    EXPECT_EQ(readData, read.shapes()[1].shapeData());
    EXPECT_EQ(readData.referenceCount(), 2);
    EXPECT_EQ(readData.contours().size(), 1);
}

TEST_F(ShapeXml, ContoursDataHasNoShapeTypeAttribute)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 10));
    data.setName(QStringLiteral("bowl & stem"));
    StorageInfo context(StorageInfo::formatKQO);
    const QString text = documentOf(data, context);
    EXPECT_FALSE(text.contains(QStringLiteral("shape_type")));
    const mvShapeData read(readBack(text, ModelType::ShapeData));
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.shapeType(), ShapeContours);
    EXPECT_EQ(read.name(), QStringLiteral("bowl & stem"));
    ASSERT_EQ(read.contours().size(), 1);
    EXPECT_TRUE(read.contours()[0].impl()->isEqual(data.contours()[0]));
}

TEST_F(ShapeXml, PicturesReadBackOrFail)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(9, 8, 7));
    struct Case {
        const char *name;
        mvShapeData data;
        bool reads;
    };
    const Case cases[] = {
        {"raster", mvShapeData(new ShapeDataImpl(picture)), true},
        {"svg only", mvShapeData(new ShapeDataImpl(svgDocument())), true},
        {"null image", mvShapeData(new ShapeDataImpl(QImage())), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StorageInfo context(StorageInfo::formatKQO);
        const QString text = documentOf(c.data, context);
        EXPECT_TRUE(text.contains(QStringLiteral("shape_type=\"2\"")));
        EXPECT_TRUE(context.images.contains(QString::number(c.data.id())));
        StorageInfo reading(StorageInfo::formatKQO);
        mvShapeData read(mvObject(new ShapeDataImpl));
        ASSERT_EQ(read.shapeDataImpl()->readXml(parse(text), reading), c.reads);
        if (!c.reads)
            continue;
        EXPECT_EQ(read.shapeType(), ShapeImage);
        EXPECT_EQ(read.shapeDataImpl()->svgData, c.data.shapeDataImpl()->svgData);
        EXPECT_EQ(read.shapeDataImpl()->image.convertToFormat(QImage::Format_ARGB32),
                  c.data.shapeDataImpl()->image.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(ShapeXml, IncludesTravelOnlyWithABuilder)
{
    mvShapeData group;
    group.shapeDataImpl()->includeWithCode(mvShape::createInstance(), 0);
    group.shapeDataImpl()->includeWithCode(mvShape::createInstance(), 0);
    StorageInfo plain(StorageInfo::formatKQO);
    const QString withoutBuilder = documentOf(group, plain);
    EXPECT_FALSE(withoutBuilder.contains(QStringLiteral("<builder")));
    EXPECT_TRUE(mvShapeData(readBack(withoutBuilder, ModelType::ShapeData)).includesList().isEmpty());

    group.shapeDataImpl()->setBuilder(mvGroupShapesBuilder());
    StorageInfo context(StorageInfo::formatKQO);
    const mvShapeData read(readBack(documentOf(group, context), ModelType::ShapeData));
    ASSERT_EQ(read.includesList().size(), 2);
    EXPECT_EQ(read.includesList()[0].shapeImpl()->ownerCode, 503);
    EXPECT_EQ(read.shapeDataImpl()->builder.typeId(), ModelType::ShapeBuilderGroup);
}

TEST_F(ShapeXml, ShapeKeepsStyleAndPins)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 10));
    data.shapeDataImpl()->addPinPoint(mvPinPoint(QPointF(1, 2), FreePosition));
    mvShape shape(data);
    shape.shapeImpl()->opacity = 0.5;
    shape.shapeImpl()->setMatrix(QTransform::fromTranslate(5, 6));
    StorageInfo context(StorageInfo::formatKQO);
    const mvShape read(readBack(documentOf(shape, context), ModelType::Shape));
    ASSERT_TRUE(read.isValid());
    EXPECT_DOUBLE_EQ(read.shapeImpl()->opacity, 0.5);
    EXPECT_EQ(read.shapeImpl()->matrix(), QTransform::fromTranslate(5, 6));
    ASSERT_EQ(read.shapeData().shapeDataImpl()->pinPoints.size(), 1);
    EXPECT_EQ(read.shapeData().shapeDataImpl()->pinPoints[0].point(), QPointF(1, 2));
    EXPECT_EQ(read.shapeData().referenceCount(), 1);
}

// Reading a list again keeps the members it reads and lets go of the others.
TEST_F(ShapeXml, ListReadUnlinksMembersNotReadAgain)
{
    mvShapeList list;
    ShapeListImpl &impl = *list.listImpl();
    const mvShape old = mvShape::createInstance();
    impl.append(old);
    mvShapeList source;
    source.listImpl()->append(mvShape::createInstance());
    StorageInfo context(StorageInfo::formatKQO);
    const QString text = documentOf(source, context);
    StorageInfo reading(StorageInfo::formatKQO);
    ASSERT_TRUE(impl.readXml(parse(text), reading));
    ASSERT_EQ(impl.shapes.size(), 1);
    EXPECT_NE(impl.shapes[0], old);
    EXPECT_FALSE(impl.refersTo(old.impl()));
    EXPECT_TRUE(impl.refersTo(impl.shapes[0].impl()));
    EXPECT_TRUE(text.contains(QStringLiteral("<shape type=\"59\"")));
}

} // namespace
