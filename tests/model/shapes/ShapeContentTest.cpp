#include "ShapeTestSupport.h"

#include "brelmark/records/Shape.h"

namespace {

using shapetest::ShapeTest;

bm::Shape fontShapeWithContours()
{
    bm::Shape fontShape;
    bm::Contour lone(true);
    lone.nodes.push_back(bm::Node(bm::bmLINE, bm::Point(1, 1)));
    fontShape.contours.push_back(lone);
    bm::Contour box(true);
    for (const bm::Point &p : {bm::Point(0, 0), bm::Point(10, 0), bm::Point(10, 10), bm::Point(0, 10)})
        box.nodes.push_back(bm::Node(bm::bmLINE, p));
    fontShape.contours.push_back(box);
    return fontShape;
}

TEST_F(ShapeTest, FontShapeGivesContoursPictureOrDocument)
{
    const mvShapeData outline(new ShapeDataImpl(fontShapeWithContours()));
    EXPECT_EQ(outline.shapeType(), ShapeContours);
    ASSERT_EQ(outline.contours().size(), 1);
    EXPECT_EQ(outline.contours().first().nodesCount(), 4);

    bm::Shape pictured = fontShapeWithContours();
    pictured.picture.create(2, 1, 32);
    pictured.picture.data[0] = 255;
    pictured.picture.data[3] = 255;
    const mvShapeData picture(new ShapeDataImpl(pictured));
    const ShapeDataImpl &image = *picture.shapeDataImpl();
    EXPECT_EQ(image.shapeType, ShapeImage);
    EXPECT_TRUE(image.contours.isEmpty());
    ASSERT_EQ(image.image.size(), QSize(2, 1));
    EXPECT_EQ(image.image.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(image.image.pixel(1, 0)), 0);

    bm::Shape documented = fontShapeWithContours();
    const QByteArray svg = "<svg viewBox=\"0 -200 1000 1000\"/>";
    documented.svgData.assign(svg.begin(), svg.end());
    const mvShapeData document(new ShapeDataImpl(documented));
    EXPECT_EQ(document.shapeType(), ShapeImage);
    EXPECT_TRUE(document.contours().isEmpty());
    EXPECT_EQ(document.shapeDataImpl()->svgData, QByteArray("<svg/>"));
}

TEST_F(ShapeTest, StickerDataKeepsTheSticker)
{
    const mvObject sticker(mvShapeData{});
    const mvShapeData data(new ShapeDataImpl(sticker));
    EXPECT_EQ(data.shapeType(), ShapeSticker);
    EXPECT_EQ(data.shapeDataImpl()->sticker, sticker);
    EXPECT_TRUE(data.impl()->refersTo(data.shapeDataImpl()->includes.impl()));
}

TEST_F(ShapeTest, ShapeMovesByTheViewBoxOrigin)
{
    struct Case {
        const char *document;
        QTransform expected;
    } cases[] = {
        {"<svg viewBox=\"0 -200 1000 1000\"/>", QTransform(2, 0, 0, 2, 0, -200)},
        {"<svg viewBox=\"-30 -200 1000 1000\"/>", QTransform(2, 0, 0, 2, -30, -200)},
        {"<svg width=\"10\" height=\"10\"/>", QTransform::fromScale(2, 2)},
        {"<sv", QTransform::fromScale(2, 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.document);
        mvShape shape = mvShape::createInstance();
        shape.shapeImpl()->setMatrix(QTransform::fromScale(2, 2));
        shape.setSvgContent(c.document);
        EXPECT_EQ(shape.shapeImpl()->matrix(), c.expected);
        EXPECT_EQ(shape.shapeType(), ShapeImage);
    }
    mvShape().setSvgContent("<svg viewBox=\"0 -200 1000 1000\"/>");
}

} // namespace
