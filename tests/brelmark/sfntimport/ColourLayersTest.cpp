#include "LayerStageFont.h"

#include "brelmark/sfnt/tables/colour/Colr.h"
#include "brelmark/font/Font.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

namespace {

using stagetest::StageFont;

ot::ColrLayer colrLayer(std::uint32_t glyph, ot::Rgba color)
{
    ot::ColrLayer layer;
    layer.glyphID = glyph;
    layer.color = color;
    return layer;
}

bm::Brush bodyOf(const bm::Layer &layer, std::size_t shape)
{
    return std::next(layer.shapes.begin(), static_cast<std::ptrdiff_t>(shape))->body;
}

void expectColor(const bm::Color &c, double r, double g, double b, double a)
{
    EXPECT_DOUBLE_EQ(c.r, r);
    EXPECT_DOUBLE_EQ(c.g, g);
    EXPECT_DOUBLE_EQ(c.b, b);
    EXPECT_DOUBLE_EQ(c.a, a);
}

// Glyph 3 is a base glyph drawn by layer glyphs 1 and 2.
class ColourLayersTest : public testing::Test {
protected:
    StageFont font{5};
    ot::ColrBaseGlyph base;

    void SetUp() override { base.glyphID = 3; }

    void read()
    {
        font.loadedTable<ot::tColr>("COLR").baseGlyphs.push_back(base);
        ot::readColourLayers(font.context);
    }

    // The glyph list stage that follows: the names of the glyphs that join the font.
    std::vector<std::string> joinFont()
    {
        bm::Ref<bm::Font> target = bm::makeRef<bm::Font>();
        font.context.font = target.get();
        ot::addGlyphsToFont(font.context);
        std::vector<std::string> names;
        for (const bm::Glyph *glyph : target->glyphs)
            names.push_back(glyph->name);
        font.context.font = nullptr;
        return names;
    }
};

TEST_F(ColourLayersTest, ABaseWithOneLayerCollectsItsColouredLayerGlyphs)
{
    // A palette entry of red 0x80, green 0x40, blue 0x20, alpha 0xFF; glyph 2 was drawn in
    // the text colour (the table gives opaque black for it).
    base.layers = {colrLayer(1, {0x80, 0x40, 0x20, 0xFF}), colrLayer(2, {0, 0, 0, 0xFF}), colrLayer(77, {})};
    read();

    ASSERT_EQ(font.layerNames(3), std::vector<std::string>{"Color"});
    const bm::Layer &colour = font.data(3).layers.front();
    EXPECT_FALSE(colour.visible);
    ASSERT_EQ(colour.shapes.size(), 2u);
    expectColor(bodyOf(colour, 0).solid, 128 / 255.0, 64 / 255.0, 32 / 255.0, 1);
    expectColor(bodyOf(colour, 1).solid, 0, 0, 0, 1);
    EXPECT_EQ(colour.shapes.front().contours.front().nodes.front().point.x, 10); // glyph 1's square
    EXPECT_EQ(font.context.colourBaseGlyphs, (std::set<std::int32_t>{3}));
    EXPECT_EQ(font.context.colourLayerGlyphs, (std::set<std::int32_t>{1, 2}));

    // Joining the font: the layer glyphs stay out, the base shows its colours as "Body".
    EXPECT_EQ(joinFont(), (std::vector<std::string>{"g0", "g3", "g4"}));
    EXPECT_EQ(font.layerNames(3), std::vector<std::string>{"Body"});
    EXPECT_EQ(font.data(3).activeLayer(), &font.data(3).layers.front());
}

TEST_F(ColourLayersTest, AReferencedLayerGlyphAlsoGivesTheBlackBodyThatBecomesBw)
{
    // References still hold glyph ids at this stage.
    font.glyph(3).components.push_back(bm::Component{"1", bm::Matrix::translation(100, 0)});
    base.layers = {colrLayer(1, {0, 0, 255, 255})};
    read();

    EXPECT_TRUE(font.glyph(3).components.empty());
    ASSERT_EQ(font.layerNames(3), (std::vector<std::string>{"Body", "Color"}));
    joinFont();
    ASSERT_EQ(font.layerNames(3), (std::vector<std::string>{"bw", "Body"}));
    const bm::Layer &bw = font.data(3).layers.front();
    const bm::Layer &body = font.data(3).layers.back();
    EXPECT_FALSE(bw.active);
    EXPECT_TRUE(body.active);
    // The black copy is glyph 1's first shape as it stands; the coloured one is blue.
    EXPECT_EQ(bw.shapes.front().matrix, bm::Matrix());
    expectColor(bw.shapes.front().body.solid, 0, 0, 0, 1);
    expectColor(body.shapes.front().body.solid, 0, 0, 1, 1);
}

TEST_F(ColourLayersTest, ABaseWithSeveralLayersKeepsThemAsBlackServiceLayers)
{
    // Base layers "Body" (with its own reference to g1 at (100, 50)) and ":alt"; the glyph's
    // reference to g1 is at (100, 0).
    bm::BrelmarkData &own = font.data(3);
    own.bodyLayerStrict().components.push_back(bm::Component{"g1", bm::Matrix::translation(100, 50)});
    own.layerCreate(":alt");
    font.glyph(3).components.push_back(bm::Component{"g1", bm::Matrix::translation(100, 0)});
    base.layers = {colrLayer(1, {255, 0, 0, 255})};
    read();

    ASSERT_EQ(font.layerNames(3), (std::vector<std::string>{"black.Body", "black.alt", "Body"}));
    const bm::Layer &black = font.data(3).layers.front();
    EXPECT_TRUE(black.service);
    EXPECT_FALSE(black.visible);
    EXPECT_TRUE(black.components.empty());
    // The base's own square, then glyph 1's square placed by the layer's reference.
    ASSERT_EQ(black.shapes.size(), 2u);
    EXPECT_EQ(black.shapes.back().matrix, bm::Matrix::translation(100, 50));
    const bm::Layer &coloured = font.data(3).layers.back();
    EXPECT_FALSE(coloured.visible);
    expectColor(coloured.shapes.front().body.solid, 1, 0, 0, 1);
    EXPECT_TRUE(font.glyph(3).components.empty());
    // Without a "Color" layer the coloured "Body" stays the glyph's active layer.
    joinFont();
    EXPECT_EQ(font.data(3).activeLayer(), &coloured);
}

TEST(ColourLayers, AColourTableWithoutPaletteIsReportedAndTheGlyphsStay)
{
    // COLR version 0 with one base glyph record (glyph 1, layers 0..1) and one layer record.
    const bitmaptest::Bytes colr = bitmaptest::ByteBuilder()
                                       .u16(0).u16(1).u32(14).u32(20).u16(1)
                                       .u16(1).u16(0).u16(1)
                                       .u16(0).u16(0)
                                       .bytes;
    StageFont font(2, colr);
    font.listTable("COLR", 0, static_cast<std::uint32_t>(colr.size()));

    testing::internal::CaptureStderr();
    ot::readColourLayers(font.context);
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_NE(report.find("Error (OT exception): " + std::to_string(ot::kNoPalette)), std::string::npos);
    EXPECT_EQ(font.layerNames(1), std::vector<std::string>{"Body"});
    EXPECT_TRUE(font.context.colourLayerGlyphs.empty());
}

} // namespace
