#include "ParserTestSupport.h"

#include "brelmark/glyphs/BrelmarkData.h"

#include "tests/brelmark/sfnt/variations/VariationAxisFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using axisfixture::fvarBytes;
using axisfixture::nameBytes;
using axisfixture::statBytes;
using axisfixture::statFormat1;
using sfnttest::putU16;
using sfnttest::putU32;

// A format 4 map with only the closing segment: no character has a glyph.
std::string emptyCmap()
{
    std::string out;
    for (std::uint32_t v : {0, 1, 3, 1})
        putU16(out, v);
    putU32(out, 12);
    for (std::uint32_t v : {4, 24, 0, 2, 2, 0, 0, 0xFFFF, 0, 0xFFFF, 1, 0})
        putU16(out, v);
    return out;
}

std::string format3Post()
{
    std::string out;
    putU32(out, 0x00030000);
    out.resize(32, '\0');
    return out;
}

// Glyph 1 (no points) varies at the weight maximum: its advance phantom moves by 50.
std::string advanceGvar()
{
    std::string out;
    putU32(out, 0x00010000);
    putU16(out, 1);
    putU16(out, 0);
    putU32(out, 0);
    putU16(out, 2);
    putU16(out, 0);
    putU32(out, 26);
    for (std::uint32_t half : {0, 0, 9})
        putU16(out, half);
    for (std::uint32_t v : {1, 10, 7, 0xA000, 0x4000}) // one tuple with its own peak 1.0 and points
        putU16(out, v);
    for (int b : {0x01, 0x00, 0x01, 0x00, 50, 0x00, 0, 0}) // point 1; X 50; Y 0; pad
        out += static_cast<char>(b);
    return out;
}

// The ascender rises by 20 at the weight maximum.
std::string ascenderMvar()
{
    std::string out;
    for (std::uint32_t v : {1, 0, 0, 8, 1, 20})
        putU16(out, v);
    out += "hasc";
    putU32(out, 0);
    for (std::uint32_t v : {1, 0, 12, 1, 0, 22, 1, 1, 0, 0x4000, 0x4000, 1, 0, 1, 0})
        putU16(out, v);
    out += static_cast<char>(20);
    return out;
}

TEST(VariableFontImportTest, MastersFollowTheVariationData)
{
    const std::string bytes = sfnttest::emptyGlyphFont(
        {{"cmap", emptyCmap()},
         {"post", format3Post()},
         {"name", nameBytes({{1, "Sample"}, {2, "Regular"}, {256, "Weight"}, {257, "Light"}, {258, "Regular"},
                             {259, "Black"}, {260, "Roman"}})},
         {"fvar", fvarBytes({{"wght", 100, 400, 900, 0, 256}}, {{257, {300}}, {259, {900}}})},
         {"STAT", statBytes(1, {{"wght", 256, 0}},
                            {statFormat1(0, 0, 257, 300), statFormat1(0, 2, 258, 400), statFormat1(0, 0, 259, 900)},
                            260)},
         {"gvar", advanceGvar()},
         {"MVAR", ascenderMvar()}},
        2);
    testing::internal::CaptureStderr();
    parsertest::ImportedFont imported(bytes);
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(imported.result) << diagnostics;

    const bm::Style &style = *imported.style;
    ASSERT_EQ(style.axes.axes.size(), 1u);
    EXPECT_EQ(style.axes.instances.size(), 2u);
    ASSERT_EQ(style.axes.masters.size(), 2u);
    ASSERT_EQ(style.masterNames.size(), 2u);
    ASSERT_EQ(style.masterMetrics.size(), 2u);
    EXPECT_EQ(style.masterNames[0].tsn, "Roman");
    EXPECT_EQ(style.masterNames[1].tsn, "Black");
    EXPECT_EQ(style.masterNames[1].weight, "Black");
    EXPECT_EQ(style.masterMetrics[1].weight, 900);
    EXPECT_EQ(style.masterMetrics[0].ascender, style.metrics.ascender);
    EXPECT_EQ(style.masterMetrics[1].ascender, style.metrics.ascender + 20);
    EXPECT_EQ(imported.font->masterKerning.size(), 2u);

    // hmtx gives every glyph the advance 500; the Black layer adds the phantom's 50.
    ASSERT_EQ(imported.font->glyphs.size(), 2u);
    const bm::BrelmarkData *data = imported.font->glyphs.back()->bmData();
    ASSERT_TRUE(data);
    const bm::Layer *black = data->findLayer("Black", true);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->advanceWidth, 550);
}

} // namespace
