#include "brelmark/formats/svg/Base64.h"
#include "brelmark/formats/svg/SvgPathData.h"
#include "brelmark/formats/svg/SvgPictureParser.h"
#include "brelmark/formats/svg/SvgWriter.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <vector>

namespace {

const char *const kOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">";

std::vector<bm::Shape> parsed(const std::string &body, bool expectOk = true)
{
    bm::ShapeList shapes;
    std::istringstream in(kOpen + body + "</svg>");
    EXPECT_EQ(svg::SvgPictureParser().parseStream(in, shapes), expectOk) << body;
    return std::vector<bm::Shape>(shapes.begin(), shapes.end());
}

void expectColor(const bm::Color &c, double r, double g, double b, double a)
{
    EXPECT_DOUBLE_EQ(c.r, r);
    EXPECT_DOUBLE_EQ(c.g, g);
    EXPECT_DOUBLE_EQ(c.b, b);
    EXPECT_DOUBLE_EQ(c.a, a);
}

TEST(SvgPictureParser, BasicShapesBecomeContours)
{
    const std::vector<bm::Shape> shapes = parsed(
        "<rect id=\"r\" x=\"1\" y=\"2\" width=\"10px\" height=\"5\"/>"
        "<polygon points=\"0,0 4,0 4,4\"/>"
        "<polyline points=\"0 0 1 1 2 0\" fill=\"none\" stroke=\"red\"/>"
        "<line x1=\"0\" y1=\"0\" x2=\"3\" y2=\"4\" stroke=\"#00f\" stroke-width=\"2\" stroke-linecap=\"square\"/>"
        "<circle cx=\"5\" cy=\"5\" r=\"5\"/>"
        "<rect width=\"0\" height=\"5\"/>");
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].name, "r");
    EXPECT_EQ(svg::pathData(shapes[0].contours), "M 1 2 L 11 2 L 11 7 L 1 7 Z");
    EXPECT_EQ(svg::pathData(shapes[1].contours), "M 0 0 L 4 0 L 4 4 Z");
    EXPECT_EQ(svg::pathData(shapes[2].contours), "M 0 0 L 1 1 L 2 0");
    EXPECT_EQ(shapes[2].body.kind, bm::bkEmpty);
    expectColor(shapes[2].pen.solid, 1, 0, 0, 1);
    EXPECT_EQ(shapes[3].width, 2);
    EXPECT_EQ(shapes[3].cap_type, bm::ctSquare);
    // The circle: four quarter arcs, closed at (10, 5).
    EXPECT_EQ(shapes[4].contours.front().nodes.size(), 12u);
    EXPECT_FALSE(shapes[4].contours.front().open);
    // The default fill is opaque black.
    expectColor(shapes[0].body.solid, 0, 0, 0, 1);
}

TEST(SvgPictureParser, GroupsPassOnPaintPlacementAndOpacity)
{
    const std::vector<bm::Shape> shapes = parsed(
        "<g fill=\"#00ff00\" opacity=\"0.5\" transform=\"translate(100,0)\">"
        "  <path d=\"M0 0L1 0L1 1Z\" transform=\"scale(2)\" fill-opacity=\".5\"/>"
        "  <path d=\"M0 0L1 0L1 1Z\" style=\"fill: rgb(0,0,255); opacity:0.5\" fill=\"red\"/>"
        "  <path d=\"M0 0L1 0L1 1Z\" display=\"none\"/>"
        "  <path d=\"M0 0L1 0L1 1Z\" visibility=\"hidden\"/>"
        "  <path d=\"M0 0L1 0L1 1Z\" color=\"#f00\" fill=\"currentColor\"/>"
        "</g>"
        "<defs><path id=\"hidden\" d=\"M0 0L1 0L1 1Z\"/></defs>");
    ASSERT_EQ(shapes.size(), 3u);
    // scale(2) applies first, then the group's translate(100,0).
    EXPECT_EQ(shapes[0].matrix, bm::Matrix(2, 0, 0, 2, 100, 0));
    expectColor(shapes[0].body.solid, 0, 1, 0, 0.5);
    EXPECT_DOUBLE_EQ(shapes[0].opacity, 0.5);
    // The style attribute wins over the fill attribute; opacities multiply: 0.5 * 0.5.
    expectColor(shapes[1].body.solid, 0, 0, 1, 1);
    EXPECT_DOUBLE_EQ(shapes[1].opacity, 0.25);
    expectColor(shapes[2].body.solid, 1, 0, 0, 1);
}

TEST(SvgPictureParser, UseDrawsElementsOfTheDocumentOnly)
{
    const std::vector<bm::Shape> shapes = parsed(
        "<defs><path id=\"tri\" d=\"M0 0L1 0L1 1Z\"/></defs>"
        "<use xlink:href=\"#tri\" x=\"10\" y=\"20\" fill=\"#f00\"/>"
        "<use href=\"#missing\"/>"
        "<use xlink:href=\"other.svg#tri\"/>"
        "<image width=\"4\" height=\"4\" xlink:href=\"file:///etc/passwd\"/>"
        "<image width=\"4\" height=\"4\" xlink:href=\"http://example.com/a.png\"/>");
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].matrix, bm::Matrix::translation(10, 20));
    expectColor(shapes[0].body.solid, 1, 0, 0, 1);
}

TEST(SvgPictureParser, LinearGradientsAndRadialOnes)
{
    const std::vector<bm::Shape> shapes = parsed(
        "<linearGradient id=\"stops\"><stop offset=\"0\" stop-color=\"#f00\"/>"
        "<stop offset=\"50%\" style=\"stop-color:#00f; stop-opacity:0.5\"/></linearGradient>"
        "<linearGradient id=\"user\" xlink:href=\"#stops\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
        "x2=\"100\" y2=\"0\"/>"
        "<linearGradient id=\"box\" xlink:href=\"#stops\"/>"
        "<radialGradient id=\"round\" xlink:href=\"#stops\"/>"
        "<path d=\"M0 0L100 0L100 50Z\" fill=\"url(#user)\"/>"
        "<path d=\"M10 20L30 20L30 60Z\" fill=\"url(#box)\"/>"
        "<path d=\"M0 0L1 0L1 1Z\" fill=\"url(#round)\"/>"
        "<path d=\"M0 0L1 0L1 1Z\" fill=\"url(#nothing) #0f0\"/>"
        "<path d=\"M0 0L1 0L1 1Z\" fill=\"url(#nothing)\"/>");
    ASSERT_EQ(shapes.size(), 4u);
    const bm::Brush &user = shapes[0].body;
    ASSERT_EQ(user.kind, bm::bkGradient);
    EXPECT_EQ(user.gradient.end, bm::Point(100, 0));
    EXPECT_EQ(user.gradient.matrix, bm::Matrix());
    ASSERT_EQ(user.gradient.stops.size(), 2u);
    EXPECT_EQ(user.gradient.stops[1].position, 0.5);
    expectColor(user.gradient.stops[1].color, 0, 0, 1, 0.5);
    // Bounding-box units: (0,0)-(1,0) spans the box x 10..30, y 20..60.
    EXPECT_EQ(shapes[1].body.gradient.matrix, bm::Matrix(20, 0, 0, 40, 10, 20));
    // A radial gradient gives its outer colour.
    EXPECT_EQ(shapes[2].body.kind, bm::bkSolid);
    expectColor(shapes[2].body.solid, 0, 0, 1, 0.5);
    // A missing paint server falls back to the colour after it; without one nothing is painted.
    expectColor(shapes[3].body.solid, 0, 1, 0, 1);
}

TEST(SvgPictureParser, EmbeddedPngImages)
{
    bm::Bitmap picture;
    picture.create(2, 3, 32);
    picture.data[3] = 255; // the top left pixel: opaque black
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(ot::writeEmbeddedPng(picture, png));
    const std::vector<bm::Shape> shapes = parsed("<image id=\"pic\" x=\"5\" y=\"6\" width=\"4\" height=\"9\" "
                                                 "xlink:href=\"data:image/png;base64," +
                                                 svg::base64Encode(png) + "\"/>");
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].name, "pic");
    EXPECT_EQ(shapes[0].picture.width, 2u);
    EXPECT_EQ(shapes[0].picture.pixel(0, 0).a, 1);
    // Pixel (column, row) lands at (5 + 2 column, 6 + 3 row): 4 / 2 wide, 9 / 3 high.
    EXPECT_EQ(shapes[0].matrix, bm::Matrix(2, 0, 0, 3, 5, 6));
}

TEST(SvgPictureParser, WhatTheWriterWritesReadsBack)
{
    bm::Shape shape;
    bm::Contour contour;
    contour.nodes.emplace_back(bm::bmMOVE, bm::Point(0, 0));
    contour.nodes.emplace_back(bm::bmLINE, bm::Point(100, 0));
    contour.nodes.emplace_back(bm::bmCURVE, bm::Point(100, 50));
    contour.nodes.emplace_back(bm::bmCURVE, bm::Point(50, 100));
    contour.nodes.emplace_back(bm::bmLINE, bm::Point(0, 100));
    shape.contours.push_back(contour);
    shape.body = bm::Brush(bm::bkSolid, bm::Color(1, 0, 0, 0.5));
    shape.pen = bm::Brush(bm::bkSolid, bm::Color(0, 0, 1, 1));
    shape.width = 3;
    shape.join_type = bm::jtRound;
    shape.matrix = bm::Matrix::translation(7, 8);
    std::ostringstream written;
    ASSERT_TRUE(svg::Writer().writeDocument(true, false, bm::Matrix(1, 0, 0, -1, 0, 0), 1.0, {shape}, written));

    bm::ShapeList read;
    ASSERT_TRUE(svg::SvgPictureParser().parseText(written.str(), read));
    ASSERT_EQ(read.size(), 1u);
    const bm::Shape &back = read.front();
    EXPECT_EQ(svg::pathData(back.contours), svg::pathData(shape.contours));
    // The shape's own placement followed by the flip.
    EXPECT_EQ(back.matrix, bm::Matrix(1, 0, 0, -1, 7, -8));
    expectColor(back.body.solid, 1, 0, 0, 0.5);
    expectColor(back.pen.solid, 0, 0, 1, 1);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.join_type, bm::jtRound);
}

TEST(SvgPictureParser, RefusesWhatIsNotAWellFormedPicture)
{
    std::string nested;
    for (int i = 0; i < 100; ++i)
        nested += "<g>";
    for (int i = 0; i < 100; ++i)
        nested += "</g>";
    const std::string cases[] = {
        "<svg><path d=\"M0 0L1 0L1 1Z\"/>",       // never closed
        "<svg><g></svg></g>",                       // crossed
        "<html><path d=\"M0 0L1 0L1 1Z\"/></html>", // not a picture
        "<svg><path d=\"M0 0L1 0L1 1Z\"></svg>",
        "<svg/><svg/>",
        "<svg><path d=M0/></svg>",
        "<svg>" + nested + "</svg>", // deeper than the cap
        "",
    };
    for (const std::string &text : cases) {
        bm::ShapeList shapes(1);
        EXPECT_FALSE(svg::SvgPictureParser().parseText(text, shapes)) << text;
        EXPECT_EQ(shapes.size(), 1u) << text;
    }
}

TEST(SvgPictureParser, DefinesNoEntities)
{
    // The internal subset is skipped: &e; stays as written, and so does an unknown reference.
    const std::string text = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e \"expanded\"> <!-- ] > -->]>"
                             "<svg><!-- <path d=\"M0 0L5 0L5 5Z\"/> --><path id=\"&e;&amp;&#x41;&#66;\" "
                             "d=\"M0 0L1 0L1 1Z\"/><![CDATA[<path d=\"M0 0L5 0L5 5Z\"/>]]></svg>";
    bm::ShapeList shapes;
    ASSERT_TRUE(svg::SvgPictureParser().parseText(text, shapes));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes.front().name, "&e;&AB");
}

TEST(SvgPictureParser, ReferencesCannotMultiplyWithoutBound)
{
    // Each level uses the one below ten times: 10^7 paths if nothing stopped it.
    std::string text = "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"><defs>"
                       "<path id=\"l0\" d=\"M0 0L1 0L1 1Z\"/>";
    for (int level = 1; level <= 7; ++level) {
        text += "<g id=\"l" + std::to_string(level) + "\">";
        for (int k = 0; k < 10; ++k)
            text += "<use xlink:href=\"#l" + std::to_string(level - 1) + "\"/>";
        text += "</g>";
    }
    // A group that uses itself.
    text += "<g id=\"loop\"><use xlink:href=\"#loop\"/></g></defs><use xlink:href=\"#l7\"/><use xlink:href=\"#loop\"/></svg>";
    const auto start = std::chrono::steady_clock::now();
    bm::ShapeList shapes;
    EXPECT_FALSE(svg::SvgPictureParser().parseText(text, shapes));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(shapes.empty());
    // The self-reference alone ends at the nesting bound.
    const std::string loop = "<svg><g id=\"loop\"><path d=\"M0 0L1 0L1 1Z\"/><use href=\"#loop\"/></g></svg>";
    ASSERT_TRUE(svg::SvgPictureParser().parseText(loop, shapes));
    EXPECT_EQ(shapes.size(), 9u); // the group itself and eight nested uses
}

} // namespace
