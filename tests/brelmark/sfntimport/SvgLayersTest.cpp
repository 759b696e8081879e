#include "LayerStageFont.h"

#include "brelmark/sfnt/tables/colour/Svg.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using stagetest::StageFont;

std::unique_ptr<bm::Layer> documentLayer(double x)
{
    auto layer = std::make_unique<bm::Layer>("SVG");
    layer->shapes.emplace_back().addContour(stagetest::square(x));
    return layer;
}

ot::SvgEntry svgEntry(std::uint16_t first, std::uint16_t last, std::unique_ptr<bm::Layer> picture)
{
    ot::SvgEntry entry;
    entry.firstGlyph = first;
    entry.lastGlyph = last;
    entry.picture = std::move(picture);
    return entry;
}

TEST(SvgDocumentLayers, EveryGlyphOfTheRangeGetsItsOwnCopyAsBody)
{
    StageFont font(9);
    auto &svg = font.loadedTable<ot::tSvg>("SVG ");
    svg.entries.push_back(svgEntry(5, 7, documentLayer(500)));
    svg.entries.push_back(svgEntry(2, 2, nullptr)); // a document that gave nothing
    svg.entries.push_back(svgEntry(8, 65535, documentLayer(800))); // runs past the glyphs

    ot::readBitmapAndSvgLayers(font.context);

    for (std::size_t id : {5u, 6u, 7u, 8u}) {
        ASSERT_EQ(font.layerNames(id), (std::vector<std::string>{"bw", "Body"})) << id;
        const bm::Layer &bw = font.data(id).layers.front();
        const bm::Layer &body = font.data(id).layers.back();
        EXPECT_FALSE(bw.visible);
        EXPECT_FALSE(bw.active);
        EXPECT_FALSE(body.visible);
        EXPECT_TRUE(body.active);
        EXPECT_EQ(font.data(id).activeLayer(), &body);
        // bw keeps the glyph's own square at 10 * id; Body holds the document's.
        EXPECT_EQ(bw.shapes.front().contours.front().nodes.front().point.x, 10.0 * id);
    }
    EXPECT_EQ(font.data(6).layers.back().shapes.front().contours.front().nodes.front().point.x, 500);
    EXPECT_EQ(font.data(8).layers.back().shapes.front().contours.front().nodes.front().point.x, 800);
    // Copies, not one shared layer.
    font.data(5).layers.back().shapes.clear();
    EXPECT_EQ(font.data(6).layers.back().shapes.size(), 1u);
    for (std::size_t id : {2u, 4u})
        EXPECT_EQ(font.layerNames(id), std::vector<std::string>{"Body"}) << id;
}

} // namespace

namespace {

// An "SVG " table of version 0 whose documents each cover one range of glyphs.
bitmaptest::Bytes svgTableBytes(const std::vector<std::tuple<int, int, std::string>> &documents)
{
    bitmaptest::ByteBuilder b;
    b.u16(0).u32(10).u32(0).u16(static_cast<std::uint32_t>(documents.size()));
    std::uint32_t at = 2 + 12 * static_cast<std::uint32_t>(documents.size());
    for (const auto &d : documents) {
        b.u16(std::get<0>(d)).u16(std::get<1>(d)).u32(at).u32(static_cast<std::uint32_t>(std::get<2>(d).size()));
        at += static_cast<std::uint32_t>(std::get<2>(d).size());
    }
    for (const auto &d : documents)
        b.text(std::get<2>(d));
    return b.bytes;
}

class SvgDocumentsFromTheTable : public testing::Test {
protected:
    // Glyph 1's document draws a triangle up from the baseline (y runs down in SVG);
    // glyph 2's does not parse.
    const bitmaptest::Bytes table = svgTableBytes({
        {1, 1, "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0L10 0L10 -10Z\" fill=\"#f00\"/></svg>"},
        {2, 2, "<svg><path d=\"M0 0L10 0L10 -10Z\">"},
    });
    StageFont font{3, table};

    void read(bool convert)
    {
        font.options.convertSvgToShapes = convert;
        font.listTable("SVG ", 0, static_cast<std::uint32_t>(table.size()));
        ot::readBitmapAndSvgLayers(font.context);
    }
};

TEST_F(SvgDocumentsFromTheTable, ConvertedDocumentsGiveUprightShapes)
{
    read(true);

    ASSERT_EQ(font.layerNames(1), (std::vector<std::string>{"bw", "Body"}));
    const bm::Shape &shape = font.data(1).layers.back().shapes.front();
    EXPECT_TRUE(shape.svgData.empty());
    EXPECT_EQ(shape.body.solid.r, 1);
    // The flip turns the SVG's (10, -10) into (10, 10) of the glyph.
    EXPECT_EQ(shape.matrix.map(shape.contours.front().nodes.back().point), bm::Point(10, 10));
    EXPECT_EQ(font.layerNames(2), std::vector<std::string>{"Body"});
}

TEST_F(SvgDocumentsFromTheTable, UnconvertedDocumentsStaySources)
{
    read(false);

    for (std::size_t id : {1u, 2u}) {
        ASSERT_EQ(font.layerNames(id), (std::vector<std::string>{"bw", "Body"})) << id;
        EXPECT_TRUE(font.data(id).layers.back().shapes.front().hasSvgData()) << id;
    }
}

} // namespace
