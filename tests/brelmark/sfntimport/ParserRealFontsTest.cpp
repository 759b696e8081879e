#include "ParserTestSupport.h"

#include "TestFonts.h"
#include "brelmark/font/GlyphOrderHash.h"
#include "brelmark/glyphs/BrelmarkData.h"

#include "tests/brelmark/sfnt/SfntFileBytes.h"

#include <gtest/gtest.h>

namespace {

std::string fontBytes(const std::string &fileName)
{
    const std::string path = fileName.front() == '/' ? fileName : bmtest::systemFont(fileName);
    return path.empty() ? std::string() : sfnttest::fileBytes(path);
}

TEST(ParserRealFonts, DejaVuSansHeaderNamesAndKeptLayoutTables)
{
    const std::string bytes = fontBytes("DejaVuSans.ttf");
    if (bytes.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    parsertest::ImportedFont imported(bytes);
    ASSERT_TRUE(imported.valid);
    ASSERT_TRUE(imported.result);
    EXPECT_FALSE(imported.cff);
    bm::Font &font = *imported.font;
    bm::Style &style = *imported.style;
    EXPECT_EQ(font.glyphCount(), 6253);
    EXPECT_EQ(style.metrics.upm, 2048);
    EXPECT_EQ(style.names.tfn, "DejaVu Sans");
    EXPECT_EQ(style.names.tsn, "Book");
    EXPECT_EQ(style.names.psn, "DejaVuSans");
    EXPECT_EQ(style.names.weight, "Regular"); // usWeightClass 400
    EXPECT_EQ(style.names.slope, "Plain");
    for (const char *tag : {"GSUB", "GPOS", "GDEF"}) {
        SCOPED_TRACE(tag);
        ASSERT_EQ(font.tables.count(tag), 1u);
        EXPECT_EQ(font.tables.at(tag), sfnttest::tableBytesOf(bytes, tag));
    }
    EXPECT_EQ(font.storedTablesGlyphHash, bm::glyphOrderHash(font));
    ASSERT_NE(imported.glyph("A"), nullptr);
    EXPECT_EQ(imported.glyph("A")->advanceWidth(), 1401);
}

TEST(ParserRealFonts, NotoSansImports)
{
    const std::string bytes = fontBytes("NotoSans-Regular.ttf");
    if (bytes.empty())
        GTEST_SKIP() << "NotoSans-Regular.ttf is not installed";
    parsertest::ImportedFont imported(bytes);
    ASSERT_TRUE(imported.result);
    EXPECT_FALSE(imported.cff);
    EXPECT_EQ(imported.font->glyphCount(), 3317);
    EXPECT_EQ(imported.style->names.tfn, "Noto Sans");
    EXPECT_EQ(imported.style->metrics.upm, 1000);
}

TEST(ParserRealFonts, NimbusRomanBoldImportsAsCff)
{
    const std::string bytes = fontBytes("/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf");
    if (bytes.empty())
        GTEST_SKIP() << "NimbusRoman-Bold.otf is not installed";
    parsertest::ImportedFont imported(bytes);
    ASSERT_TRUE(imported.result);
    EXPECT_TRUE(imported.cff);
    EXPECT_EQ(imported.font->glyphCount(), 855);
    EXPECT_TRUE(imported.style->flags.bold);
    EXPECT_EQ(imported.style->names.weight, "Bold");
}

} // namespace
