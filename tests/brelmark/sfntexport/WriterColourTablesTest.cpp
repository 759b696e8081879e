#include "brelmark/sfnt/tables/colour/Colr.h"
#include "brelmark/sfnt/tables/colour/Cpal.h"

#include "WriterTestFont.h"

#include <gtest/gtest.h>

namespace {

using writertest::DecodedFont;
using writertest::plainExportOptions;
using writertest::WriterTestFont;

bm::Options colourOptions()
{
    bm::Options options = plainExportOptions();
    options.writerOptions.SBIX = true;
    options.writerOptions.SVG = true;
    options.writerOptions.CBDT = true;
    options.writerOptions.COLR = true;
    return options;
}

TEST(WriterColourTables, LeftOutWhenNoGlyphHasColourOrPictures)
{
    WriterTestFont source;
    const writertest::ExportResult result = source.write(colourOptions());
    ASSERT_TRUE(result.ok) << result.messages;
    DecodedFont font(result.bytes);
    for (const char *tag : {"sbix", "SVG ", "CBDT", "CBLC", "COLR", "CPAL"})
        EXPECT_FALSE(font.has(tag)) << tag;
    EXPECT_TRUE(font.has("glyf")); // the glyphs have outlines: not a bitmap-only font
}

TEST(WriterColourTables, ColourLayersOfTheGlyphs)
{
    WriterTestFont source;
    bm::Glyph &square = *source.font.findGlyph("square");
    square.values["color_index"] = 2; // one layer: the diamond, in red
    square.values["color_count"] = 1;
    bm::Glyph &diamond = *source.font.findGlyph("diamond");
    diamond.values["color_r"] = 255;
    diamond.values["color_g"] = 0;
    diamond.values["color_b"] = 0;
    diamond.values["color_a"] = 255;
    const writertest::ExportResult result = source.write(colourOptions());
    ASSERT_TRUE(result.ok) << result.messages;
    DecodedFont font(result.bytes);
    ASSERT_TRUE(font.has("CPAL"));
    const ot::tColr &colr = font.table<ot::tColr>("COLR");
    ASSERT_EQ(colr.baseGlyphs.size(), 1u);
    EXPECT_EQ(colr.baseGlyphs[0].glyphID, 1);
    ASSERT_EQ(colr.baseGlyphs[0].layers.size(), 1u);
    EXPECT_EQ(colr.baseGlyphs[0].layers[0].glyphID, 2u);
    EXPECT_EQ(colr.baseGlyphs[0].layers[0].color.red, 255);
    EXPECT_EQ(colr.baseGlyphs[0].layers[0].color.green, 0);
}

} // namespace

namespace {

TEST(WriterColourTables, BitmapFontWithoutOutlinesLosesTheOutlineTables)
{
    WriterTestFont source;
    for (const char *name : {"square", "diamond", "squareshift"}) {
        bm::Glyph *glyph = source.font.findGlyph(name);
        glyph->components.clear();
        glyph->bmData()->bodyLayerStrict().shapes.clear();
    }
    bm::Options options = plainExportOptions();
    options.writerOptions.CBDT = true;
    DecodedFont font(source.write(options).bytes);
    for (const char *tag : {"glyf", "loca", "gasp", "fpgm", "prep", "cvt "})
        EXPECT_FALSE(font.has(tag)) << tag;
    EXPECT_TRUE(font.has("hmtx"));
}

} // namespace
