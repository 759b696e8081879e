#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfntimport/ImportStages.h"

#include "tests/brelmark/sfnt/variations/VariationAxisFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using axisfixture::fvarBytes;
using axisfixture::nameBytes;
using axisfixture::statBytes;
using axisfixture::statFormat1;
using sfnttest::putU16;
using sfnttest::putU32;

const std::vector<std::pair<std::uint16_t, std::string>> kNames = {
    {256, "Weight"}, {257, "Light"}, {258, "Regular"}, {259, "Black"}, {260, "Roman"}};

// One weight axis 100-400-900 with the named instances Light (300) and Black (900).
std::string weightFvar() { return fvarBytes({{"wght", 100, 400, 900, 0, 256}}, {{257, {300}}, {259, {900}}}); }

// Weight values Light 300, Regular 400 (elidable) and Black 900.
std::string weightStat()
{
    return statBytes(1, {{"wght", 256, 0}},
                     {statFormat1(0, 0, 257, 300), statFormat1(0, 2, 258, 400), statFormat1(0, 0, 259, 900)}, 260);
}

// Glyph 1 varies once, at the weight maximum: point 0 moves by (10, 0).
std::string weightGvar()
{
    std::string out;
    putU32(out, 0x00010000);
    putU16(out, 1);  // axisCount
    putU16(out, 0);  // no shared tuples
    putU32(out, 0);
    putU16(out, 2);  // glyphCount
    putU16(out, 0);  // short offsets
    putU32(out, 26); // data after the 20-byte header and three offsets
    for (std::uint32_t half : {0, 0, 9})
        putU16(out, half);
    putU16(out, 1);      // one tuple
    putU16(out, 10);     // its data after 4 + 6 header bytes
    putU16(out, 7);      // variationDataSize
    putU16(out, 0xA000); // embedded peak, private points
    putU16(out, 0x4000); // peak 1.0
    for (int b : {0x01, 0x00, 0x00, 0x00, 10, 0x00, 0, 0}) // point 0; X 10; Y 0; pad
        out += static_cast<char>(b);
    return out;
}

// A triangle with one quadratic control point.
bm::Glyph *quadraticGlyph()
{
    auto *glyph = new bm::Glyph();
    glyph->setName("hump");
    glyph->defaultWidth = 200;
    bm::TrueTypeData &data = *glyph->ttDataCreate();
    data.points = {{0, 0, bm::ttOnCurve}, {100, 100, 0}, {200, 0, bm::ttOnCurve}};
    data.endpoint = {2};
    data.state = bm::sValid;
    glyph->bmDataCreate()->setFromTrueType(&data, false, false);
    return glyph;
}

std::vector<std::int32_t> nodeKinds(const bm::Layer &layer)
{
    std::vector<std::int32_t> kinds;
    for (const bm::Shape &shape : layer.shapes)
        for (const bm::Contour &contour : shape.contours)
            for (const bm::Node &node : contour.nodes)
                kinds.push_back(node.kind);
    return kinds;
}

class VariationsTest : public ::testing::Test {
protected:
    bm::Style style;
    bm::Opt_OTImport options;
    std::unique_ptr<axisfixture::FixtureFont> font;
    ot::tGlyf *glyf = nullptr;
    ot::ImportContext context;

    // The glyf table holds .notdef and the quadratic glyph, already read.
    void importTables(axisfixture::FixtureFont::TableList tables)
    {
        font = std::make_unique<axisfixture::FixtureFont>(std::move(tables));
        ot::Tag glyfTag = 0;
        bm::tagFromString(glyfTag, "glyf");
        glyf = dynamic_cast<ot::tGlyf *>(font->file.createAndAddTable(glyfTag));
        glyf->glyphs = {new bm::Glyph(), quadraticGlyph()};
        glyf->state = ot::TableState::Loaded;
        context.style = &style;
        context.options = &options;
        context.file = &font->file;
        context.glyphs = &glyf->glyphs;
        ot::readVariations(context);
    }

    std::vector<std::string> weightValueNames() const
    {
        std::vector<std::string> names;
        for (const bm::AxisValue &value : style.axes.axes.at(0).values)
            names.push_back(value.name);
        return names;
    }
};

TEST_F(VariationsTest, AxesInstancesAndMastersFromFvarGvarAndStat)
{
    importTables({{"fvar", weightFvar()}, {"gvar", weightGvar()}, {"STAT", weightStat()}, {"name", nameBytes(kNames)}});
    ASSERT_EQ(style.axes.axes.size(), 1u);
    EXPECT_EQ(style.axes.axes[0].name, "Weight");
    EXPECT_EQ(style.axes.axes[0].type, "wght");
    ASSERT_EQ(style.axes.instances.size(), 2u);
    EXPECT_EQ(style.axes.instances[0].name, "Light");
    EXPECT_EQ(style.axes.instances[1].location, std::vector<double>{900});
    EXPECT_EQ(weightValueNames(), (std::vector<std::string>{"Light", "Regular", "Black"}));
    EXPECT_EQ(style.axes.elidedFallbackName, "Roman");

    // gvar varies at the default and at 900: two masters named by their STAT values (the
    // default's only value is elidable, so it takes the fallback name).
    ASSERT_EQ(style.axes.masters.size(), 2u);
    EXPECT_EQ(style.axes.masters[0].name, "Roman");
    EXPECT_EQ(style.axes.masters[1].name, "Black");
    EXPECT_EQ(style.axes.masters[1].normalizedLocation, std::vector<double>{1.0});
    const bm::BrelmarkData &hump = *glyf->glyphs[1]->bmData();
    const bm::Layer *black = hump.findLayer("Black", true);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->shapes.front().contours.front().nodes.front().point, bm::Point(10, 0));
    // A variable font keeps its quadratic outlines.
    const std::vector<std::int32_t> kinds = nodeKinds(*black);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), bm::bmOFFCURVE), kinds.end());
}

TEST_F(VariationsTest, StatIsReadIntoTheStyleAxesWithoutGvar)
{
    importTables({{"fvar", weightFvar()}, {"STAT", weightStat()}, {"name", nameBytes(kNames)}});
    EXPECT_EQ(weightValueNames(), (std::vector<std::string>{"Light", "Regular", "Black"}));
    EXPECT_EQ(style.axes.elidedFallbackName, "Roman");
    EXPECT_TRUE(style.axes.masters.empty());
}

TEST_F(VariationsTest, BrokenStatIsReportedAndSkipped)
{
    std::string stat = weightStat();
    stat.resize(24); // the value offsets and values are cut off
    testing::internal::CaptureStderr();
    importTables({{"fvar", weightFvar()}, {"STAT", stat}, {"name", nameBytes(kNames)}});
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_NE(diagnostics.find("'STAT'"), std::string::npos) << diagnostics;
    ASSERT_EQ(style.axes.axes.size(), 1u);
    EXPECT_TRUE(style.axes.axes[0].values.empty());
    EXPECT_EQ(style.axes.instances.size(), 2u);
}

TEST_F(VariationsTest, WithoutFvarOutlinesMayTurnCubic)
{
    for (const bool convert : {false, true}) {
        options.convertCurves = convert;
        importTables({{"name", nameBytes(kNames)}});
        EXPECT_TRUE(style.axes.axes.empty());
        const std::vector<std::int32_t> kinds = nodeKinds(*glyf->glyphs[1]->bmData()->bodyLayer());
        const bool cubic = std::find(kinds.begin(), kinds.end(), bm::bmCURVE) != kinds.end();
        EXPECT_EQ(cubic, convert);
    }
}

} // namespace
