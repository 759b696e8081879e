#include "brelmark/formats/svg/Base64.h"
#include "brelmark/formats/svg/SvgPathData.h"
#include "brelmark/formats/svg/SvgPictureParser.h"
#include "brelmark/formats/svg/SvgWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace {

bm::Contour contourOf(std::initializer_list<bm::Node> nodes, bool open = false)
{
    bm::Contour c(open);
    c.nodes.assign(nodes.begin(), nodes.end());
    return c;
}

bm::Node on(double x, double y) { return {bm::bmLINE, {x, y}}; }
bm::Node off(double x, double y) { return {bm::bmOFFCURVE, {x, y}}; }
bm::Node handle(double x, double y) { return {bm::bmCURVE, {x, y}}; }

bm::Contour square() { return contourOf({on(0, 0), on(100, 0), on(100, 100), on(0, 100)}); }

TEST(SvgPathData, CommandsPerSegmentKind)
{
    struct Case {
        const char *what;
        bm::Contour contour;
        const char *data;
    };
    const Case cases[] = {
        {"square: Z draws the last side", square(), "M 0 0 L 100 0 L 100 100 L 0 100 Z"},
        // The two off-curve points meet at their midpoint ((50+150)/2, 100) = (100, 100).
        {"quadratic run", contourOf({on(0, 0), off(50, 100), off(150, 100), on(200, 0)}),
         "M 0 0 Q 50 100 100 100 Q 150 100 200 0 Z"},
        {"closing quadratic back to the start", contourOf({on(0, 0), on(100, 0), off(50, 80)}),
         "M 0 0 L 100 0 Q 50 80 0 0 Z"},
        {"open cubic", contourOf({on(0, 0), handle(10, 20), handle(30, 40), on(50, 0.5)}, true),
         "M 0 0 C 10 20 30 40 50 0.5"},
        {"closing cubic", contourOf({on(0, 0), on(10, 0), handle(10, 10), handle(0, 10)}),
         "M 0 0 L 10 0 C 10 10 0 10 0 0 Z"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(svg::pathData(bm::ContourList{c.contour}), c.data) << c.what;
    EXPECT_EQ(svg::pathData(bm::ContourList{square(), contourOf({on(1, 2), on(3, 4)}, true)}),
              "M 0 0 L 100 0 L 100 100 L 0 100 Z M 1 2 L 3 4");
}

TEST(SvgWriter, TransformText)
{
    struct Case {
        bm::Matrix m;
        const char *text;
    };
    const Case cases[] = {
        {bm::Matrix(), ""},
        {bm::Matrix(2, 0, 0, -2, 10, 20), "transform=\"translate(10,20) scale(2,-2)\" "},
        {bm::Matrix(1, 0, 0, 1, 5, -3.5), "transform=\"translate(5,-3.5)\" "},
        {bm::Matrix(1, 0, 0, -1, 0, 0), "transform=\"scale(1,-1)\" "},
        // A quarter turn: (x, y) -> (-y, x); %g keeps six digits of 1/3.
        {bm::Matrix(0, 1, -1, 0, 1.0 / 3, 0), "transform=\"matrix(0,1,-1,0,0.333333,0)\" "},
        {bm::Matrix(1, 0, 0.25, 1, 0, 0), "transform=\"matrix(1,0,0.25,1,0,0)\" "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(svg::Writer::writeTransform(c.m), c.text);
}

TEST(SvgWriter, ShapesBecomeGroupsWithPaintedPaths)
{
    bm::ShapeList shapes(2);
    shapes.front().contours.push_back(square());
    shapes.front().body = bm::Brush(bm::bkSolid, bm::Color(1, 0, 0, 0.5));
    bm::Shape &stroked = shapes.back();
    stroked.contours.push_back(contourOf({on(0, 0), on(10, 0)}, true));
    stroked.body = bm::Brush();
    stroked.pen = bm::Brush(bm::bkSolid, bm::Color(0, 0, 1, 1));
    stroked.width = 4;
    stroked.join_type = bm::jtRound;
    stroked.cap_type = bm::ctFlat;
    stroked.matrix = bm::Matrix::translation(5, 0);

    std::ostringstream out;
    svg::Writer writer;
    // Identity placement at scale 2; the second shape moves by 5 before the scale: translate(10,0).
    ASSERT_TRUE(writer.writeDocument(false, false, bm::Matrix(), 2, shapes, out));
    EXPECT_EQ(out.str(),
              "<g transform=\"scale(2,2)\"><path d=\"M 0 0 L 100 0 L 100 100 L 0 100 Z\" fill=\"#ff0000\" "
              "fill-opacity=\"0.5\"/></g>\n"
              "<g transform=\"translate(10,0) scale(2,2)\"><path d=\"M 0 0 L 10 0\" fill=\"none\" stroke=\"#0000ff\" "
              "stroke-width=\"4\" stroke-linejoin=\"round\" stroke-linecap=\"butt\"/></g>\n");

    std::ostringstream whole;
    ASSERT_TRUE(writer.writeDocument(true, false, bm::Matrix(), 1, bm::ShapeList(), whole));
    EXPECT_EQ(whole.str().rfind("<?xml", 0), 0u);
    EXPECT_NE(whole.str().find("<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(whole.str().substr(whole.str().size() - 7), "</svg>\n");
}

TEST(SvgWriter, PicturesAreEmbeddedAsPngDataAndReadBackInPlace)
{
    bm::ShapeList shapes(1);
    bm::Shape &shape = shapes.front();
    shape.picture.create(2, 3, 32);
    std::fill(shape.picture.data, shape.picture.data + 4, std::uint8_t{0xFF}); // row 0's first pixel: opaque white
    shape.matrix = bm::Matrix(10, 0, 0, -10, 100, 700);
    std::ostringstream out;
    ASSERT_TRUE(svg::Writer().writeDocument(true, false, bm::Matrix(), 1, shapes, out));
    // The PNG signature 89 50 4E 47 0D 0A 1A 0A opens every embedded picture.
    EXPECT_NE(out.str().find("<image width=\"2\" height=\"3\" xlink:href=\"data:image/png;base64,iVBORw0KGgo"),
              std::string::npos);

    bm::ShapeList read;
    ASSERT_TRUE(svg::SvgPictureParser().parseText(out.str(), read));
    ASSERT_EQ(read.size(), 1u);
    const bm::Shape &back = read.front();
    ASSERT_EQ(back.picture.width, 2);
    ASSERT_EQ(back.picture.height, 3);
    EXPECT_EQ(back.picture.pixel(0, 0).a, 1.0);
    EXPECT_EQ(back.picture.pixel(1, 2).a, 0.0);
    EXPECT_EQ(back.matrix, shape.matrix);
}

TEST(Base64, PadsTheLastGroup)
{
    EXPECT_EQ(svg::base64Encode({}), "");
    EXPECT_EQ(svg::base64Encode({'M'}), "TQ==");
    EXPECT_EQ(svg::base64Encode({'M', 'a'}), "TWE=");
    EXPECT_EQ(svg::base64Encode({'M', 'a', 'n', 0xFF}), "TWFu/w==");
}

} // namespace
