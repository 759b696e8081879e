#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/naming/Post.h"

#include "WriterTestFont.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using writertest::DecodedFont;
using writertest::WriterTestFont;

// Exports the test font after a change to its style and reads the result back.
class WriterFontWideValues : public ::testing::Test {
protected:
    WriterTestFont source;
    std::unique_ptr<DecodedFont> written;

    DecodedFont &exportWith(const std::function<void(bm::Style &)> &change)
    {
        change(source.style);
        const writertest::ExportResult result = source.write();
        EXPECT_TRUE(result.ok) << result.messages;
        written = std::make_unique<DecodedFont>(result.bytes);
        return *written;
    }
};

struct WidthWeightCase {
    const char *widthName;
    double width;
    const char *weightName;
    double weight;
    int widthClass;
    int weightClass;
    bool condensed;
    bool extended;
};

TEST_F(WriterFontWideValues, WidthAndWeightClassesFromNamesOrNumbers)
{
    const WidthWeightCase cases[] = {
        {"Condensed", 5, "Regular", 400, 3, 400, true, false}, // the name wins over the number
        {"", 7, "", 0, 7, 400, false, true},                   // no weight at all: 400
        {"Normal", 5, "Bold", 0, 5, 700, false, false},        // weight 0: the name's class
        {"", 5, "", 350, 5, 350, false, false},
    };
    for (const WidthWeightCase &c : cases) {
        WriterTestFont font;
        font.style.names.width = c.widthName;
        font.style.metrics.width = c.width;
        font.style.names.weight = c.weightName;
        font.style.metrics.weight = c.weight;
        DecodedFont decoded(font.write().bytes);
        const ot::tOS2 &os2 = decoded.table<ot::tOS2>("OS/2");
        const ot::tHead &head = decoded.table<ot::tHead>("head");
        EXPECT_EQ(os2.usWidthClass, c.widthClass) << c.widthName << " " << c.width;
        EXPECT_EQ(os2.usWeightClass, c.weightClass) << c.weightName << " " << c.weight;
        EXPECT_EQ(head.macStyle.condensed, c.condensed) << c.widthName;
        EXPECT_EQ(head.macStyle.extended, c.extended) << c.widthName;
    }
}

TEST_F(WriterFontWideValues, WindowsAscentZeroFollowsTheHorizontalHeader)
{
    const ot::tOS2 &os2 = exportWith([](bm::Style &s) { s.metrics.safeTop = 0; }).table<ot::tOS2>("OS/2");
    EXPECT_EQ(os2.usWinAscent, 800);
    EXPECT_EQ(os2.usWinDescent, 200); // minus the hhea descender of -200
}

TEST_F(WriterFontWideValues, NegativeWindowsDescentBecomesZero)
{
    const ot::tOS2 &os2 = exportWith([](bm::Style &s) { s.metrics.safeBottom = -10; }).table<ot::tOS2>("OS/2");
    EXPECT_EQ(os2.usWinAscent, 900);
    EXPECT_EQ(os2.usWinDescent, 0);
}

TEST_F(WriterFontWideValues, MetricsAreTruncatedAndNamedValuesRounded)
{
    DecodedFont &font = exportWith([](bm::Style &s) {
        s.metrics.ascender = 799.7;
        s.metrics.dict["strikeout_size"] = 12.5;
        s.metrics.dict["strikeout_position"] = -12.5;
    });
    EXPECT_EQ(font.table<ot::tHhea>("hhea").ascender, 799);
    EXPECT_EQ(font.table<ot::tOS2>("OS/2").sTypoAscender, 799);
    EXPECT_EQ(font.table<ot::tOS2>("OS/2").yStrikeoutSize, 13);
    EXPECT_EQ(font.table<ot::tOS2>("OS/2").yStrikeoutPosition, -13);
}

TEST_F(WriterFontWideValues, CustomHorizontalHeaderValuesAreRounded)
{
    const ot::tHhea &hhea = exportWith([](bm::Style &s) {
                                s.metrics.ascender = 799.7;
                                s.metrics.dict["hhea_ascender"] = 799.7;
                                s.flags.flags["hhea_use_custom"] = true;
                            }).table<ot::tHhea>("hhea");
    EXPECT_EQ(hhea.ascender, 800);
}

TEST_F(WriterFontWideValues, FixedPitchPanose)
{
    struct Case {
        const char *panose;
        const char *expected;
    };
    const Case cases[] = {
        {"2 11 6 3 5 4 2 2 4 0", "2 11 6 9 5 4 2 2 4 0"}, // Latin text: proportion 9, the rest kept
        {"3 1 5 2 0 0 0 0 0 0", "3 1 5 3 0 0 0 0 0 0"},   // script: proportion 3
        {"0 7 6 4 3 2 1 1 1 1", "2 0 6 9 0 0 0 0 0 0"},   // any other family: reset, weight kept
    };
    for (const Case &c : cases) {
        WriterTestFont font;
        font.style.flags.monospaced = true;
        font.style.names.dict["panose"] = c.panose;
        DecodedFont decoded(font.write().bytes);
        EXPECT_EQ(decoded.table<ot::tOS2>("OS/2").panose.toText(), c.expected) << c.panose;
        EXPECT_TRUE(decoded.table<ot::tPost>("post").isFixedPitch);
    }
}

TEST_F(WriterFontWideValues, VersionNumbersMakeTheRevisionAndTheMissingVersionName)
{
    DecodedFont &font = exportWith([](bm::Style &s) {
        s.names.versionMajor = 1;
        s.names.versionMinor = 500;
        s.names.version.clear();
    });
    EXPECT_EQ(font.table<ot::tHead>("head").fontRevision, 0x00018000u); // 1.5 in 16.16
    const ot::NameRecord *version = font.table<ot::tName>("name").findRecord(3, 1, 1033, 5);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text, "Version 1.500");
}

TEST_F(WriterFontWideValues, ItalicAngleSetsCaretAndPost)
{
    DecodedFont &font = exportWith([](bm::Style &s) {
        s.metrics.italicAngle = -12;
        s.metrics.caretOffset = -30.6;
    });
    const ot::tHhea &hhea = font.table<ot::tHhea>("hhea");
    // tan(78 degrees) = 4.7046: over a run of 10 the rise 47 matches to two decimals.
    EXPECT_EQ(hhea.caretSlopeRise, 47);
    EXPECT_EQ(hhea.caretSlopeRun, 10);
    EXPECT_EQ(hhea.caretOffset, -30);
    EXPECT_EQ(font.table<ot::tPost>("post").italicAngle, static_cast<std::int32_t>(0xFFF40000u)); // -12.0
}

TEST_F(WriterFontWideValues, BoldItalicStyleBits)
{
    DecodedFont &font = exportWith([](bm::Style &s) {
        s.flags.bold = true;
        s.flags.italic = true;
    });
    const ot::tHead &head = font.table<ot::tHead>("head");
    const ot::tOS2 &os2 = font.table<ot::tOS2>("OS/2");
    EXPECT_TRUE(head.macStyle.bold);
    EXPECT_TRUE(head.macStyle.italic);
    EXPECT_TRUE(os2.fsSelection.bold);
    EXPECT_TRUE(os2.fsSelection.italic);
    EXPECT_FALSE(os2.fsSelection.regular);
}

TEST_F(WriterFontWideValues, SymbolFontWithTrueTypeOutlines)
{
    DecodedFont &font = exportWith([](bm::Style &s) { s.coding.symbol = true; });
    ot::tName &name = font.table<ot::tName>("name");
    EXPECT_NE(name.findRecord(3, 0, 1033, 1), nullptr);
    EXPECT_EQ(name.findRecord(3, 1, 1033, 1), nullptr);
    EXPECT_NE(font.table<ot::tCmap>("cmap").findSubtable(3, 0, -1, -1), nullptr);
}

TEST_F(WriterFontWideValues, TypographicNamesOnlyWhenTheyDiffer)
{
    ot::tName &name = exportWith([](bm::Style &s) {
                          s.names.tfn = "Test Sans Pro";
                          s.names.tsn = "Light";
                          s.names.sln = "Regular";
                      }).table<ot::tName>("name");
    ASSERT_NE(name.findRecord(3, 1, 1033, 16), nullptr);
    EXPECT_EQ(name.findRecord(3, 1, 1033, 16)->text, "Test Sans Pro");
    EXPECT_EQ(name.findRecord(3, 1, 1033, 17)->text, "Light");
    EXPECT_EQ(name.findRecord(1, 0, 0, 16), nullptr); // Windows only
}

} // namespace
