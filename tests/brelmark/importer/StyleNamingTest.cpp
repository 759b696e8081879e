#include "brelmark/importer/StyleNaming.h"

#include "brelmark/font/Style.h"
#include "brelmark/importer/FondInfo.h"
#include "brelmark/importer/FontImporter.h"
#include "brelmark/importer/IoException.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/importer/Type1Naming.h"
#include "brelmark/options/Options.h"
#include "brelmark/style/StyleWords.h"

#include <gtest/gtest.h>

namespace {

// A driver whose Type 1 family grouping the test sets, and a style to name.
class StyleNaming : public ::testing::Test {
protected:
    StyleNaming() : importer_("/fonts/Abcd Suitcase") { importer_.options = &options_; }

    void group(std::int32_t grouping) { options_.t1import.familyGrouping = grouping; }

    bm::Options options_;
    bm::FontImporter importer_;
    bm::Style style_;
};

TEST_F(StyleNaming, SmartModeKeepsTheSeparatorOfTheStyleTail)
{
    group(bm::familySmart);
    importer_.nameFromType1(style_, {"Abcd Bold", "Abcd-Bold", "Abcd", "Bold"}, nullptr);
    EXPECT_EQ(style_.names.tfn, "Abcd");
    EXPECT_EQ(style_.names.tsn, " Bold");
    EXPECT_EQ(style_.names.ffn, "Abcd Bold");
    EXPECT_EQ(style_.names.psn, "Abcd-Bold");
    EXPECT_EQ(style_.metrics.weight, 700);
    EXPECT_EQ(style_.names.weight, "Bold");
    // A weight class of 700 links as bold; the family keeps no weight word for it.
    EXPECT_TRUE(style_.flags.bold);
    EXPECT_EQ(style_.names.sln, "Bold");
    EXPECT_EQ(style_.names.sgn, "Abcd");
    EXPECT_EQ(style_.names.slope, "Plain");
}

TEST_F(StyleNaming, PostScriptModeSplitsTheFontName)
{
    group(bm::familyPostScript);
    importer_.nameFromType1(style_, {"Abcd Bold Italic", "Abcd-BoldItalic", "Abcd", "Bold"}, nullptr);
    EXPECT_EQ(style_.names.tfn, "Abcd");
    EXPECT_EQ(style_.names.tsn, "BoldItalic");
    EXPECT_EQ(style_.names.ffn, "Abcd-BoldItalic");

    bm::Style plain;
    importer_.nameFromType1(plain, {"Abcd", "Abcd", "Abcd", "Regular"}, nullptr);
    EXPECT_EQ(plain.names.tfn, "Abcd");
    EXPECT_EQ(plain.names.tsn, "Regular");
}

TEST_F(StyleNaming, SingleModeMakesEveryFontAFamilyOfItsOwn)
{
    group(bm::familySingle);
    bm::SidecarNames sidecar;
    sidecar.bold = true;
    sidecar.italic = true;
    importer_.nameFromType1(style_, {"Abcd Bold Italic", "Abcd-BoldItalic", "Abcd", "Bold"}, &sidecar);
    EXPECT_EQ(style_.names.tfn, "Abcd Bold Italic");
    EXPECT_EQ(style_.names.sgn, "Abcd Bold Italic");
    EXPECT_EQ(style_.names.tsn, "Regular");
    EXPECT_EQ(style_.names.sln, "Regular");
    EXPECT_FALSE(style_.flags.bold);
    EXPECT_FALSE(style_.flags.italic);
}

TEST_F(StyleNaming, SidecarNamesFillWhatTheFontLacks)
{
    group(bm::familySmart);
    bm::SidecarNames sidecar;
    sidecar.fullName = "Abcd Light";
    sidecar.familyName = "Abcd";
    sidecar.msMenuName = "Abcd Light";
    sidecar.panose = "2 0 5 3 0 0 0 0 0 0";
    importer_.nameFromType1(style_, {"", "Abcd-Light", "", "Light"}, &sidecar);
    EXPECT_EQ(style_.names.ffn, "Abcd Light");
    EXPECT_EQ(style_.names.tfn, "Abcd");
    EXPECT_EQ(style_.names.tsn, " Light");
    EXPECT_EQ(style_.metrics.weight, 300);
    EXPECT_EQ(style_.names.dict["panose"], "2 0 5 3 0 0 0 0 0 0");
    // The style-linking family names the weight it cannot link.
    EXPECT_EQ(style_.names.sgn, "Abcd Light");
}

TEST_F(StyleNaming, FondEntriesNameAndMeasureTheStyle)
{
    group(bm::familyClassic);
    options_.t1import.readMacSpecificNaming = true;
    bm::FondInfo fond;
    fond.familyName = "Abcd";
    fond.baseName = "Abcd";
    fond.styleName = "Italic";
    fond.italic = true;
    fond.ascent = 0.8;
    fond.descent = -0.2;
    fond.leading = 0.05;
    importer_.nameFromType1AndFond(style_, {"Abcd Italic", "Abcd-Italic", "Abcd", "Regular"}, &fond, nullptr);
    EXPECT_EQ(style_.names.ffn, "Abcd");
    EXPECT_EQ(style_.names.tfn, "Abcd");
    EXPECT_EQ(style_.names.tsn, "Italic");
    EXPECT_EQ(style_.names.slope, "Italic");
    EXPECT_TRUE(style_.flags.italic);
    EXPECT_EQ(style_.names.mrn, "Abcd");
    EXPECT_EQ(style_.names.msn, "Abcd Suitcase"); // the driver's file name
    // 1000 units per em × 0.8, -0.2 and 0.05.
    EXPECT_DOUBLE_EQ(style_.metrics.ascender, 800);
    EXPECT_DOUBLE_EQ(style_.metrics.descender, -200);
    EXPECT_DOUBLE_EQ(style_.metrics.lineGap, 50);
}

TEST_F(StyleNaming, FondNamesFillAFontWithoutNames)
{
    group(bm::familySmart);
    bm::FondInfo fond;
    fond.familyName = "Abcd";
    fond.baseName = "Abcd Base";
    fond.styleName = "Italic";
    fond.italic = true;
    importer_.nameFromType1AndFond(style_, {"", "Abcd-Italic", "", ""}, &fond, nullptr);
    EXPECT_EQ(style_.names.ffn, "Abcd Italic");
    EXPECT_EQ(style_.names.tfn, "Abcd Base");
    EXPECT_EQ(style_.names.tsn, "Italic");
    EXPECT_EQ(style_.names.sgn, "Abcd");
    EXPECT_EQ(style_.names.sln, "Italic");
}

TEST_F(StyleNaming, FondNamingAfterTheFontWasRead)
{
    bm::FondInfo fond;
    fond.familyName = "Abcd Family";
    fond.bold = true;
    EXPECT_THROW(importer_.applyFondNaming(&style_, nullptr), io::Exception);
    try {
        importer_.applyFondNaming(nullptr, &fond);
        ADD_FAILURE() << "no exception without a style";
    } catch (const io::Exception &e) {
        EXPECT_EQ(e.code, io::kNoStyle);
    }
    group(bm::familySmart);
    options_.t1import.readMacSpecificNaming = false;
    style_.names.ffn = "Abcd Bold";
    ASSERT_TRUE(importer_.applyFondNaming(&style_, &fond));
    EXPECT_EQ(style_.names.sgn, "Abcd Family");
    EXPECT_EQ(style_.names.sln, "Bold");
    EXPECT_EQ(style_.names.mrn, "Abcd Bold");
    EXPECT_EQ(style_.names.msn, "Abcd Family");
    EXPECT_TRUE(bm::fromMacResource(style_.file));
    EXPECT_DOUBLE_EQ(style_.metrics.ascender, 750); // the default FOND ascent of 0.75 em
}

TEST(DeriveFromNames, WeightAndWidthClasses)
{
    bm::Style style;
    style.names.tsn = "Condensed";
    style.names.ffn = "Abcd Semibold Condensed";
    bm::deriveWeightFromNames(nullptr, style, "");
    bm::deriveWidthFromNames(nullptr, style);
    // The style name names no weight, so the full name's semibold (600) wins and joins the
    // style name, which keeps its width word.
    EXPECT_EQ(style.metrics.weight, 600);
    EXPECT_EQ(style.names.tsn, bm::weightNameFromClass(600) + " Condensed");
    EXPECT_EQ(style.metrics.width, 3);
    EXPECT_EQ(style.names.width, "Condensed");
    EXPECT_EQ(style.names.weight, bm::weightNameFromClass(600));

    bm::Style empty;
    empty.names.sln = "Regular";
    bm::deriveWeightFromNames(nullptr, empty, "Bold");
    EXPECT_EQ(empty.metrics.weight, 700);
    EXPECT_FALSE(empty.names.tsn.empty());
}

} // namespace
