#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfntimport/ImportStages.h"

#include "tests/brelmark/sfnt/variations/VariationAxisFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using sfnttest::putU16;
using sfnttest::putU32;

struct MvarRecordSpec {
    const char *tag;
    int delta; // at the weight maximum, one 8-bit item each
};

// One weight region rising from the default (0) to its peak at the maximum (1); item i of
// the store is the i-th record's delta.
std::string mvarBytes(const std::vector<MvarRecordSpec> &records)
{
    std::string out;
    putU16(out, 1);
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, 8); // valueRecordSize
    putU16(out, static_cast<std::uint32_t>(records.size()));
    putU16(out, static_cast<std::uint32_t>(12 + 8 * records.size())); // the store follows
    for (std::size_t i = 0; i < records.size(); ++i) {
        out += records[i].tag;
        putU16(out, 0);
        putU16(out, static_cast<std::uint32_t>(i));
    }
    putU16(out, 1);  // store format
    putU32(out, 12); // region list after the 12-byte store header
    putU16(out, 1);
    putU32(out, 22); // item data after the 10-byte region list
    for (std::uint32_t v : {1, 1, 0, 0x4000, 0x4000}) // one axis, one region: 0, peak 1, 1
        putU16(out, v);
    for (std::uint32_t v : {static_cast<std::uint32_t>(records.size()), 0u, 1u, 0u}) // 8-bit deltas, region 0
        putU16(out, v);
    for (const MvarRecordSpec &r : records)
        out += static_cast<char>(r.delta);
    return out;
}

bm::Master instance(const char *name, const char *styleName, double weightValue, double normalized)
{
    bm::Master master(name, 0, {400 + 300 * normalized});
    master.normalizedLocation = {normalized};
    master.styleName = styleName;
    master.weightValue = weightValue;
    return master;
}

class MastersTest : public ::testing::Test {
protected:
    bm::Font font;
    bm::Style style;
    std::unique_ptr<axisfixture::FixtureFont> file;
    ot::ImportContext context;

    void SetUp() override
    {
        style.axes.axes = {bm::Axis("wght")};
        style.axes.axes[0].minimum = 100;
        style.axes.axes[0].defaultValue = 400;
        style.axes.axes[0].maximum = 700;
        style.axes.masters = {instance("Light", "Light", 300, -1), instance("Regular", "", 0, 0),
                              instance("Bold", "Bold", 700, 1)};
        style.axes.masters[2].weightWord = "Bold";
        style.axes.masters[2].widthValue = 3;
        style.names.tfn = "Sample";
        style.names.tsn = "Regular";
        style.names.ffn = "Sample Regular";
        style.names.psn = "Sample-Regular";
        style.names.weight = "Regular";
        style.names.width = "Normal";
        style.metrics.weight = 400;
        style.metrics.width = 5;
        style.metrics.ascender = 800;
        style.metrics.descender = -200;
        style.metrics.safeBottom = 250;
        style.metrics.dict["hhea_caret_slope_rise"] = 1;
        style.flags.bold = true;
        font.kerning.setPairByNames("A", "V", -50, true);
        font.hinting.blueFuzz = 3;
        context.font = &font;
        context.style = &style;
        withTables({});
    }

    void withTables(axisfixture::FixtureFont::TableList tables)
    {
        file = std::make_unique<axisfixture::FixtureFont>(std::move(tables));
        context.file = &file->file;
    }
};

TEST_F(MastersTest, OneMasterPerInstanceWithItsNamesAndClasses)
{
    ot::buildMasters(context);
    ASSERT_EQ(style.masterNames.size(), 3u);
    ASSERT_EQ(style.masterMetrics.size(), 3u);
    ASSERT_EQ(style.masterFlags.size(), 3u);
    struct Expected {
        const char *styleName;
        const char *weightWord;
        double weight;
        double width;
    };
    // Regular has no style name of its own (its name stands in) and weight class 0 (the
    // style's 400 stays); only Bold has a width class.
    const Expected expected[] = {
        {"Light", "Regular", 300, 5}, {"Regular", "Regular", 400, 5}, {"Bold", "Bold", 700, 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        const bm::StyleNames &names = style.masterNames[i];
        EXPECT_EQ(names.tsn, expected[i].styleName) << i;
        EXPECT_EQ(names.weight, expected[i].weightWord) << i;
        EXPECT_EQ(names.width, "Normal") << i;
        EXPECT_EQ(names.tfn, "Sample") << i;
        EXPECT_TRUE(names.ffn.empty()) << i;
        EXPECT_TRUE(names.psn.empty()) << i;
        EXPECT_EQ(style.masterMetrics[i].weight, expected[i].weight) << i;
        EXPECT_EQ(style.masterMetrics[i].width, expected[i].width) << i;
        EXPECT_EQ(style.masterMetrics[i].ascender, 800) << i;
        EXPECT_TRUE(style.masterFlags[i].bold) << i;
    }
    EXPECT_EQ(style.names.ffn, "Sample Regular");
    ASSERT_EQ(font.masterKerning.size(), 3u);
    ASSERT_EQ(font.masterHinting.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(font.masterKerning[i].pairs, font.kerning.pairs) << i;
        EXPECT_EQ(font.masterHinting[i].blueFuzz, 3) << i;
    }
}

TEST_F(MastersTest, MvarDeltasReachTheMastersMetrics)
{
    // The region scales its deltas by 0 at Light and Regular and by 1 at Bold.
    withTables({{"MVAR", mvarBytes({{"gsp0", 9}, {"hasc", 20}, {"hcld", 6}, {"hcrs", 3}, {"hdsc", -10},
                                    {"strs", 5}, {"xhgt", 12}})}});
    ot::buildMasters(context);
    ASSERT_EQ(style.masterMetrics.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(style.masterMetrics[i].ascender, 800) << i;
        EXPECT_EQ(style.masterMetrics[i].dict, style.metrics.dict) << i;
    }
    const bm::Metrics &bold = style.masterMetrics[2];
    EXPECT_EQ(bold.ascender, 820);
    EXPECT_EQ(bold.descender, -210);
    EXPECT_EQ(bold.safeBottom, 256);
    EXPECT_EQ(bold.xHeight, style.metrics.xHeight + 12);
    // hcrs changes the key the style holds; strs has no key to change; gsp0 is ignored.
    EXPECT_EQ(bold.dict, (std::map<std::string, double>{{"hhea_caret_slope_rise", 4}}));
    EXPECT_EQ(style.metrics.ascender, 800);
}

TEST_F(MastersTest, UnreadableMvarEndsTheStageUnchanged)
{
    font.masterKerning.resize(1);
    withTables({{"MVAR", mvarBytes({{"hasc", 20}}).substr(0, 16)}}); // the record is cut off
    testing::internal::CaptureStderr();
    try {
        ot::buildMasters(context);
        ADD_FAILURE() << "no exception";
    } catch (const ot::Exception &e) {
        EXPECT_EQ(e.code, ot::kTableNotLoaded);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(style.masterNames.empty());
    EXPECT_EQ(font.masterKerning.size(), 1u);
}

TEST_F(MastersTest, PerMasterListsOfTheRightSizeAreKept)
{
    font.masterKerning.assign(3, bm::Kerning());
    font.masterHinting.assign(2, bm::FontHinting());
    ot::buildMasters(context);
    ASSERT_EQ(font.masterKerning.size(), 3u);
    EXPECT_TRUE(font.masterKerning[0].pairs.empty());
    ASSERT_EQ(font.masterHinting.size(), 3u);
    EXPECT_EQ(font.masterHinting[0].blueFuzz, 3);
}

TEST_F(MastersTest, NothingWithoutInstancesOrWithMastersAlready)
{
    style.masterNames.resize(1);
    ot::buildMasters(context);
    EXPECT_EQ(style.masterNames.size(), 1u);
    EXPECT_TRUE(style.masterMetrics.empty());
    EXPECT_TRUE(font.masterKerning.empty());

    style.masterNames.clear();
    style.axes.masters.clear();
    ot::buildMasters(context);
    EXPECT_TRUE(style.masterNames.empty());
    EXPECT_TRUE(font.masterKerning.empty());
}

} // namespace
