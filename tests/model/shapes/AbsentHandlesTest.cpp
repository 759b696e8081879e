#include "ShapeTestSupport.h"

#include "brelmark/records/Shape.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;
using shapetest::squareShape;

// Null handles and released objects count as absent: every operation answers its
// default and changes nothing.
TEST_F(ShapeTest, AbsentShapeDataAnswersDefaults)
{
    mvShapeData released;
    released.addContour(square(0, 0, 1));
    released.release();
    for (mvShapeData data : {mvShapeData(mvNull()), released}) {
        EXPECT_EQ(data.shapeType(), ShapeUndefined);
        EXPECT_TRUE(data.contours().isEmpty());
        EXPECT_TRUE(data.includesList().isEmpty());
        EXPECT_EQ(data.nodesCount(), 0);
        EXPECT_EQ(data.setSvgContent(QByteArray("<svg/>..."), false), 0);
        EXPECT_FALSE(data.removeContour(square(0, 0, 1)));
        EXPECT_FALSE(data.contourToBack(square(0, 0, 1)));
        EXPECT_FALSE(data.fixContourDirections(true));
        EXPECT_FALSE(data.isComposite());
        EXPECT_FALSE(data.bakeCommonTransform());
        EXPECT_TRUE(data.takeIncludesList().isEmpty());
        EXPECT_TRUE(data.segments().isEmpty());
        EXPECT_TRUE(data.boundingRect().isNull());
        EXPECT_EQ(data.pinIndex(QStringLiteral("top")), -1);
        data.addContour(square(0, 0, 1));
        data.setImage(QImage(2, 2, QImage::Format_ARGB32));
        data.clearContours();
        EXPECT_TRUE(data.contours().isEmpty());
    }
}

TEST_F(ShapeTest, AbsentShapeAnswersDefaults)
{
    mvShape released = squareShape(0, 0, 10);
    released.release();
    bm::Shape fontShape;
    for (mvShape shape : {mvShape(), released}) {
        EXPECT_EQ(shape.contoursCount(), 0);
        EXPECT_EQ(shape.shapeType(), ShapeUndefined);
        EXPECT_TRUE(shape.transform().isIdentity());
        EXPECT_FALSE(shape.contentLocked());
        EXPECT_FALSE(shape.hasImage(false));
        EXPECT_TRUE(shape.image().isNull());
        EXPECT_EQ(shape.opacity(), 1.0);
        EXPECT_FALSE(shape.contains(QPointF(5, 5)));
        EXPECT_EQ(shape.renderedDifference(squareShape(0, 0, 10), 16, false), -1.0);
        shape.setTransform(QTransform::fromScale(2, 2), true);
        shape.setPenColor(Qt::red);
        shape.addContours({square(0, 0, 1)});
        shape.removeBackContour();
        shape.moveOriginToBounds();
        shape.assign(fontShape);
        shape.setAllSelectedData(true);
        EXPECT_EQ(shape.pen().style(), QPen().style());
    }
}

} // namespace
