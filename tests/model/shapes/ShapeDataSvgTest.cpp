#include "ShapeTestSupport.h"

namespace {

using shapetest::ShapeTest;

const QByteArray kPlainRect = "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" height=\"10\"/></svg>";

TEST_F(ShapeTest, ViewBoxOfTheRootElementIsTakenOff)
{
    struct Case {
        const char *document;
        QPointF origin;
        const char *stored;
    };
    const Case cases[] = {
        {"<svg viewBox=\"0 -200 1000 1000\"><rect width=\"1\" height=\"1\"/></svg>", QPointF(0, -200),
         "<svg><rect width=\"1\" height=\"1\"/></svg>"},
        {"<?xml version=\"1.0\"?><!-- c --><!DOCTYPE svg [<!ENTITY a \"b\">]><svg x='1' viewBox='12.5,-7.25 100 "
         "100.0000000000000000000000001'/>",
         QPointF(12.5, -7.25), "<?xml version=\"1.0\"?><!-- c --><!DOCTYPE svg [<!ENTITY a \"b\">]><svg x='1'/>"},
        {"<svg viewBox=\"0 -200 1000\"/>", QPointF(), "<svg/>"},
        {"<svg width=\"5\"><svg viewBox=\"0 -9 1 1\"/></svg>", QPointF(),
         "<svg width=\"5\"><svg viewBox=\"0 -9 1 1\"/></svg>"},
    };
    for (const Case &c : cases) {
        mvShapeData handle;
        ShapeDataImpl &data = *handle.shapeDataImpl();
        const SvgContentResult result = data.loadSvgContent(c.document);
        EXPECT_EQ(result.viewBoxOrigin, c.origin) << c.document;
        EXPECT_EQ(data.svgData, QByteArray(c.stored)) << c.document;
        EXPECT_TRUE(result.error.isEmpty()) << c.document;
    }
}

TEST_F(ShapeTest, SvgContentAnswersTheVerticalOrigin)
{
    mvShapeData data;
    data.addContour(shapetest::square(0, 0, 5));
    const QByteArray document = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 -200 1000 1000\">"
                                "<rect width=\"10\" height=\"10\"/></svg>";
    EXPECT_EQ(data.setSvgContent(document, false), -200);
    const ShapeDataImpl &impl = *data.shapeDataImpl();
    EXPECT_FALSE(impl.svgData.contains("viewBox"));
    EXPECT_EQ(impl.shapeType, ShapeImage);
    EXPECT_TRUE(impl.contours.isEmpty());
    EXPECT_TRUE(impl.svgRenderer.isValid());
}

TEST_F(ShapeTest, TinyInputKeepsTheOldDocument)
{
    mvShapeData data;
    data.setSvgContent(kPlainRect, false);
    data.addContour(shapetest::square(0, 0, 5));
    EXPECT_EQ(data.setSvgContent("<svg", false), 0);
    EXPECT_EQ(data.shapeDataImpl()->svgData, kPlainRect);
    EXPECT_EQ(data.shapeType(), ShapeImage);
    EXPECT_TRUE(data.contours().isEmpty());
}

// gzip of <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -200 1000 1000"><rect width="10" height="10"/></svg>
const unsigned char kGzippedRect[] = {
    31,  139, 8,   0,   0,   0,   0,   0,   2,   3,   45,  139, 65,  10,  128, 48,  12,  4,   191, 18,  114, 183,
    137, 122, 147, 182, 7,   191, 162, 165, 45,  168, 21,  13,  198, 231, 91,  197, 203, 50,  12,  179, 246, 188,
    34,  220, 235, 178, 157, 14,  147, 200, 62,  16,  169, 170, 209, 222, 148, 35,  82,  199, 204, 84,  11,  132,
    43,  7,   29,  203, 237, 144, 161, 169, 22,  90,  254, 7,   189, 61,  194, 36,  160, 121, 150, 228, 176, 101,
    132, 20,  114, 76,  242, 49,  121, 251, 254, 253, 3,   205, 75,  219, 234, 103, 0,   0,   0};

QByteArray gzippedRect()
{
    return QByteArray(reinterpret_cast<const char *>(kGzippedRect), sizeof kGzippedRect);
}

TEST_F(ShapeTest, CompressedDocumentIsStoredInflated)
{
    mvShapeData handle;
    ShapeDataImpl &data = *handle.shapeDataImpl();
    EXPECT_EQ(data.setSvgContent(gzippedRect(), false), -200);
    EXPECT_EQ(data.svgData, QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" height=\"10\"/></svg>"));
}

TEST_F(ShapeTest, RefusedDocumentsLeaveTheDataAsItWas)
{
    QByteArray damaged = gzippedRect();
    damaged.truncate(40);
    QByteArray oversized = gzippedRect();
    oversized.append(QByteArray(ShapeDataImpl::kMaxCompressedSvgBytes, '\0'));
    for (const QByteArray &bytes : {damaged, oversized}) {
        mvShapeData handle;
        ShapeDataImpl &data = *handle.shapeDataImpl();
        data.loadSvgContent(kPlainRect);
        data.shapeType = ShapeContours;
        const SvgContentResult result = data.loadSvgContent(bytes);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(data.svgData, kPlainRect);
        EXPECT_EQ(data.shapeType, ShapeContours);
    }
}

} // namespace
