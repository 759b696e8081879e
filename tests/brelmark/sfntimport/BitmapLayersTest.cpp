#include "LayerStageFont.h"

#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

namespace {

using bitmaptest::rgbaPicture;
using bitmaptest::samePixels;
using stagetest::StageFont;

ot::BitmapGlyph strikeGlyph(std::uint16_t id, const bm::Bitmap &picture, std::int8_t bearingX, std::int8_t bearingY)
{
    ot::BitmapGlyph g;
    g.glyphId = id;
    g.picture = picture;
    g.metrics.horiBearingX = bearingX;
    g.metrics.horiBearingY = bearingY;
    return g;
}

ot::BitmapStrike strike(std::int32_t ppem, std::vector<ot::BitmapGlyph> glyphs)
{
    ot::BitmapStrike s;
    s.ppem = ppem;
    s.glyphs = std::move(glyphs);
    return s;
}

TEST(BitmapStrikeLayers, EachStrikeGivesAScaledFlippedLayerAndTheOutlineBecomesBw)
{
    StageFont font(3);
    const bm::Bitmap small = rgbaPicture(3, 4);
    const bm::Bitmap large = rgbaPicture(5, 6);
    auto &cbdt = font.loadedTable<ot::tEbdt>("CBDT");
    // Glyph 99 lies outside the glyph vector and is skipped.
    cbdt.strikes.push_back(strike(109, {strikeGlyph(1, small, 2, 10), strikeGlyph(99, small, 0, 0)}));
    cbdt.strikes.push_back(strike(136, {strikeGlyph(1, large, -1, 8)}));

    ot::readBitmapAndSvgLayers(font.context);

    EXPECT_EQ(font.layerNames(1), (std::vector<std::string>{"bw", "ppm.109", "ppm.136"}));
    const bm::Layer &bw = font.data(1).layers.front();
    EXPECT_FALSE(bw.visible);
    EXPECT_EQ(bw.shapes.front().contours.size(), 1u);
    const bm::Layer &first = *std::next(font.data(1).layers.begin());
    const bm::Layer &second = font.data(1).layers.back();
    EXPECT_FALSE(first.visible);
    EXPECT_FALSE(second.visible);
    // The first strike is the layer the glyph is edited on.
    EXPECT_EQ(font.data(1).activeLayer(), &first);
    ASSERT_EQ(first.shapes.size(), 1u);
    EXPECT_TRUE(samePixels(first.shapes.front().picture, small));
    EXPECT_TRUE(samePixels(second.shapes.front().picture, large));
    // s = 1000 / 109; bearing (2, 10) pixels -> (2s, 10s) units; y flipped.
    const double s = 1000.0 / 109;
    EXPECT_EQ(first.shapes.front().matrix, bm::Matrix(s, 0, 0, -s, 2 * s, 10 * s));
    const double t = 1000.0 / 136;
    EXPECT_EQ(second.shapes.front().matrix, bm::Matrix(t, 0, 0, -t, -t, 8 * t));
}

TEST(BitmapStrikeLayers, GlyphsWithoutAStrikeKeepTheirBody)
{
    StageFont font(3);
    font.loadedTable<ot::tEbdt>("CBDT").strikes.push_back(strike(20, {strikeGlyph(2, rgbaPicture(2, 2), 0, 2)}));

    ot::readBitmapAndSvgLayers(font.context);

    for (std::size_t id : {0u, 1u}) {
        EXPECT_EQ(font.layerNames(id), std::vector<std::string>{"Body"}) << id;
        EXPECT_NE(font.data(id).activeLayer(), nullptr) << id;
    }
    EXPECT_EQ(font.layerNames(2), (std::vector<std::string>{"bw", "ppm.20"}));
}

TEST(BitmapStrikeLayers, ABitmapTableThatDidNotLoadIsLeftAlone)
{
    // A data table without its location table could not be read with the required tables.
    StageFont font(2, bitmaptest::ByteBuilder().u32(0x00030000).bytes);
    font.listTable("CBDT", 0, 4);

    testing::internal::CaptureStderr();
    ot::readBitmapAndSvgLayers(font.context);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(font.layerNames(1), std::vector<std::string>{"Body"});
}

} // namespace
