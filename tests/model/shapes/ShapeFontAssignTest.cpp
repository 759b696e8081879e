#include "ShapeTestSupport.h"

#include "brelmark/records/Shape.h"

namespace {

using shapetest::ShapeTest;

bm::Shape fontSquare()
{
    bm::Shape source;
    bm::Contour box;
    for (const bm::Point &p : {bm::Point(0, 0), bm::Point(10, 0), bm::Point(10, 10), bm::Point(0, 10)})
        box.nodes.push_back(bm::Node(bm::bmLINE, p));
    source.contours.push_back(box);
    source.matrix = bm::Matrix(2, 0, 0, 2, 5, 6);
    source.opacity = 0.5;
    source.nonSpacing = true;
    source.body = bm::Brush(bm::bkSolid, bm::Color(1.5, 0, 0, 1));
    return source;
}

TEST_F(ShapeTest, FontShapeGivesContoursPlacementAndStyle)
{
    const bm::Shape source = fontSquare();
    const mvShape shape(&source);
    EXPECT_EQ(shape.contoursCount(), 1);
    EXPECT_EQ(shape.transform(), QTransform(2, 0, 0, 2, 5, 6));
    EXPECT_EQ(shape.opacity(), 0.5);
    EXPECT_TRUE(shape.nonSpacing());
    EXPECT_EQ(shape.brush().color(), QColor(255, 0, 0));
    EXPECT_EQ(shape.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(shape.pen().style(), Qt::NoPen);
    EXPECT_EQ(shape.shapeData().referenceCount(), 1);
}

TEST_F(ShapeTest, FontStrokeBecomesThePen)
{
    const struct {
        const char *name;
        int kind;
        bm::Point size;
        int join, cap;
        Qt::PenStyle style;
        double width;
        Qt::PenJoinStyle joinStyle;
        Qt::PenCapStyle capStyle;
    } cases[]{
        {"no stroke", bm::bkEmpty, {3, 4}, bm::jtRound, bm::ctRound, Qt::NoPen, 0, Qt::RoundJoin, Qt::RoundCap},
        {"solid", bm::bkSolid, {3, 4}, bm::jtBevel, bm::ctSquare, Qt::SolidLine, 5, Qt::BevelJoin, Qt::SquareCap},
        {"zero width", bm::bkSolid, {0, 0}, 7, 9, Qt::NoPen, 0, Qt::MiterJoin, Qt::FlatCap},
    };
    for (const auto &c : cases) {
        bm::Shape source = fontSquare();
        source.pen = bm::Brush(c.kind, bm::Color(0, 0, 1, 1));
        source.pen.size = c.size;
        source.join_type = c.join;
        source.cap_type = c.cap;
        mvShape shape = mvShape::createInstance();
        shape.assign(source);
        const QPen pen = shape.pen();
        EXPECT_EQ(pen.style(), c.style) << c.name;
        EXPECT_EQ(pen.widthF(), c.width) << c.name;
        EXPECT_EQ(pen.joinStyle(), c.joinStyle) << c.name;
        EXPECT_EQ(pen.capStyle(), c.capStyle) << c.name;
        EXPECT_EQ(pen.miterLimit(), 3) << c.name;
        EXPECT_EQ(shape.contoursCount(), 1) << c.name;
    }
}

TEST_F(ShapeTest, AssignTakesTheSvgDocumentWithItsViewBoxOrigin)
{
    bm::Shape source = fontSquare();
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 -200 1000 1000\">"
                            "<rect width=\"5\" height=\"5\"/></svg>";
    source.svgData.assign(svg.begin(), svg.end());
    source.matrix = bm::Matrix();
    mvShape shape = mvShape::createInstance();
    shape.addContour(shapetest::square(0, 0, 1));
    shape.assign(source);
    EXPECT_EQ(shape.shapeType(), ShapeImage);
    EXPECT_EQ(shape.contoursCount(), 0);
    EXPECT_EQ(shape.transform(), QTransform::fromTranslate(0, -200));
    EXPECT_FALSE(shape.svgData().contains("viewBox"));
}

} // namespace
