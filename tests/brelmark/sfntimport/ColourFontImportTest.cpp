#include "ParserTestSupport.h"

#include "brelmark/glyphs/BrelmarkData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using sfnttest::putU16;
using sfnttest::putU32;

// A simple glyf glyph: the square from (0, 0) to (size, size).
std::string squareGlyph(int size)
{
    std::string g;
    for (int word : {1, 0, 0, size, size, 3, 0})
        putU16(g, static_cast<std::uint16_t>(word));
    g += std::string(4, '\x01'); // on-curve points, 16-bit coordinates
    for (int dx : {0, size, 0, -size})
        putU16(g, static_cast<std::uint16_t>(dx));
    for (int dy : {0, 0, size, 0})
        putU16(g, static_cast<std::uint16_t>(dy));
    return g; // 34 bytes: loca's half offsets stay whole
}

// Four glyphs: 0 and 3 empty, 1 and 2 squares of sides 100 and 50.
void putSquares(parsertest::Tables &tables)
{
    const std::string one = squareGlyph(100), two = squareGlyph(50);
    tables["glyf"] = one + two;
    std::string loca;
    for (std::size_t offset : {std::size_t{0}, std::size_t{0}, one.size(), one.size() + two.size(),
                               one.size() + two.size()})
        putU16(loca, static_cast<std::uint32_t>(offset / 2));
    tables["loca"] = loca;
}

// COLR: base glyph 3 drawn by glyph 1 in palette entry 0 and glyph 2 in entry 1.
std::string colourTable()
{
    std::string colr;
    for (std::uint32_t word : {0, 1})
        putU16(colr, word);
    putU32(colr, 14);
    putU32(colr, 20);
    for (std::uint32_t word : {2, 3, 0, 2, 1, 0, 2, 1})
        putU16(colr, word);
    return colr;
}

// CPAL: one palette of two colours, stored blue, green, red, alpha.
std::string paletteTable()
{
    std::string cpal;
    for (std::uint32_t word : {0, 2, 1, 2})
        putU16(cpal, word);
    putU32(cpal, 14);
    putU16(cpal, 0);
    cpal += std::string("\x20\x40\x80\xFF", 4);
    cpal += std::string("\xFF\x00\x00\x80", 4);
    return cpal;
}

std::string svgTable(const std::string &document)
{
    std::string svg;
    putU16(svg, 0);
    putU32(svg, 10);
    putU32(svg, 0);
    for (std::uint32_t word : {1, 0, 0})
        putU16(svg, word);
    putU32(svg, 14);
    putU32(svg, static_cast<std::uint32_t>(document.size()));
    return svg + document;
}

void expectColor(const bm::Color &c, double r, double g, double b, double a)
{
    EXPECT_DOUBLE_EQ(c.r, r);
    EXPECT_DOUBLE_EQ(c.g, g);
    EXPECT_DOUBLE_EQ(c.b, b);
    EXPECT_DOUBLE_EQ(c.a, a);
}

TEST(ColourFontImport, ColourAndSvgLayersThroughTheWholeImport)
{
    parsertest::Tables tables = parsertest::tinyFontTables(
        {{"COLR", colourTable()},
         {"CPAL", paletteTable()},
         {"SVG ", svgTable("<svg><path d=\"M0 0L10 0L10 -10Z\" fill=\"#0f0\"/></svg>")},
         {"CBDT", std::string("\0\3\0\0", 4)}}, // without CBLC: reported, then left out
        4);
    putSquares(tables);
    bm::Opt_OTImport options;
    options.convertSvgToShapes = true;

    testing::internal::CaptureStderr();
    parsertest::ImportedFont imported(parsertest::sfntOf(tables), options);
    const std::string messages = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(imported.result) << messages;
    EXPECT_NE(messages.find("CBDT"), std::string::npos);
    // Glyphs 1 and 2 served only as colour layers.
    ASSERT_EQ(imported.font->glyphCount(), 2);
    const bm::Glyph &notdef = *imported.font->glyphs.front();
    const bm::Glyph &base = *imported.font->glyphs.back();
    EXPECT_EQ(base.name, "_003");

    const bm::BrelmarkData &colour = *base.bmData();
    ASSERT_EQ(colour.layers.size(), 1u);
    EXPECT_EQ(colour.layers.front().name, "Body");
    EXPECT_TRUE(colour.layers.front().active);
    const std::vector<bm::Shape> shapes(colour.layers.front().shapes.begin(), colour.layers.front().shapes.end());
    ASSERT_EQ(shapes.size(), 2u);
    // Palette entry 0: blue 0x20, green 0x40, red 0x80, alpha 0xFF.
    expectColor(shapes[0].body.solid, 128 / 255.0, 64 / 255.0, 32 / 255.0, 1);
    expectColor(shapes[1].body.solid, 0, 0, 1, 128 / 255.0);
    const auto &nodes = shapes[1].contours.front().nodes;
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const bm::Node &n) { return n.point == bm::Point(50, 50); }));

    // Glyph 0's SVG document is its "Body"; its own (empty) outline layer is "bw".
    const bm::BrelmarkData &svg = *notdef.bmData();
    ASSERT_EQ(svg.layers.size(), 2u);
    EXPECT_EQ(svg.layers.front().name, "bw");
    EXPECT_EQ(svg.layers.back().name, "Body");
    EXPECT_EQ(svg.activeLayer(), &svg.layers.back());
    expectColor(svg.layers.back().shapes.front().body.solid, 0, 1, 0, 1);
}

} // namespace
