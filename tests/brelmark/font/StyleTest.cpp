#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/Glyph.h"

#include "tests/brelmark/glyphs/GlyphFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(StyleRecord, NewStyleDefaults)
{
    bm::Style style;
    EXPECT_EQ(style.refCount(), 1);
    EXPECT_EQ(style.names.version, "Version 1.000");
    EXPECT_EQ(style.names.versionString(), "Version 1.000");
    EXPECT_EQ(style.metrics.upm, 1000);
    EXPECT_EQ(style.metrics.descender, -250);
    EXPECT_EQ(style.metrics.weight, 400);
    EXPECT_EQ(style.metrics.width, 5);
    EXPECT_EQ(style.flags.embedding, 2);
    EXPECT_TRUE(style.flags.fsSelection.useTypoMetrics);
    EXPECT_FALSE(style.flags.fsSelection.regular);
    EXPECT_EQ(style.coding.unicodeRange.size(), 128u);
    EXPECT_EQ(style.coding.codepageRange.size(), 64u);
    EXPECT_EQ(style.xqb.version, 1);
}

TEST(StyleNames, FullName)
{
    struct Case {
        const char *ffn, *tfn, *tsn, *expected;
    };
    const Case cases[] = {
        {"", "Sans", "Regular", "Sans"},
        {"", "Sans", "Bold", "Sans Bold"},
        {"", "Sans", "", "Sans"},
        {"", "", "Bold", ""},
        {"Sans Heavy", "Sans", "Bold", "Sans Heavy"},
    };
    for (const Case &c : cases) {
        bm::Style style;
        style.names.ffn = c.ffn;
        style.names.tfn = c.tfn;
        style.names.tsn = c.tsn;
        EXPECT_EQ(style.fullName(), c.expected) << c.tfn << " / " << c.tsn;
    }
}

TEST(StyleNames, CompleteNamesFillsOnlyEmptyNames)
{
    bm::Style style;
    style.names.tfn = "Sans";
    style.flags.italic = true;
    style.metrics.italicAngle = -12;
    style.metrics.weight = 700;
    style.completeNames();
    EXPECT_EQ(style.names.slope, "Italic");
    EXPECT_EQ(style.names.weight, "Bold");
    EXPECT_EQ(style.names.width, "Normal");
    EXPECT_EQ(style.names.sgn, "Sans");
    EXPECT_EQ(style.names.tsn, "Bold Italic");
    EXPECT_EQ(style.names.ffn, "Sans Bold Italic");
    EXPECT_EQ(style.names.psn, "Sans-BoldItalic");
    EXPECT_EQ(style.names.version, "Version 1.000");

    bm::Style upright;
    upright.names.slope = "Oblique";
    upright.completeNames();
    EXPECT_EQ(upright.names.slope, "Oblique");
    bm::Style plain;
    plain.completeNames();
    EXPECT_EQ(plain.names.slope, "Plain");

    bm::Style latin1;
    latin1.names.tfn = "Caf\xE9"; // not UTF-8
    latin1.completeNames();
    EXPECT_EQ(latin1.names.psn, "");
    EXPECT_EQ(latin1.names.sgn, "Caf\xE9");
}

TEST(StyleNames, DictionaryAndWords)
{
    bm::StyleNames names;
    names.dict["pref_family"] = "Sans";
    EXPECT_EQ(names.nameById(16), "Sans");
    EXPECT_EQ(names.nameById(23), "");
    EXPECT_EQ(names.dictValue(""), "");
    names.versionMajor = 2;
    names.versionMinor = 5;
    EXPECT_EQ(names.versionString(), "Version 2.005");
    names.tsn = "Bold";
    names.sgn = "Sans Family";
    names.storeNamesInDictionary();
    EXPECT_EQ(names.dict.at("pref_subfamily"), "Bold");
    EXPECT_EQ(names.dict.at("family"), "Sans Family");
    EXPECT_EQ(names.dict.at("compatible"), "");

    EXPECT_EQ(names.setWeightFromName("Sans SemiBold"), 600);
    EXPECT_EQ(names.weight, "SemiBold");
    EXPECT_EQ(names.setWeightFromName("Sans"), 0);
    EXPECT_EQ(names.weight, "Regular");
    EXPECT_EQ(names.setWidthFromName("Bold Condensed", 0), 3);
    EXPECT_EQ(names.width, "Condensed");
    names.setOtherFromName("Bold Display2 Italic");
    EXPECT_EQ(names.other, "Display");
    names.reset();
    EXPECT_TRUE(names.dict.empty());
    EXPECT_EQ(names.versionMajor, 1);
}

TEST(StyleMetrics, ScaleToUpm)
{
    bm::Metrics metrics;
    metrics.dict["hhea_ascender"] = 800;
    metrics.scaleToUpm(2048);
    EXPECT_EQ(metrics.upm, 2048);
    EXPECT_DOUBLE_EQ(metrics.ascender, 750 * 2.048);
    EXPECT_DOUBLE_EQ(metrics.descender, -250 * 2.048);
    EXPECT_DOUBLE_EQ(metrics.safeBottom, 250 * 2.048);
    EXPECT_DOUBLE_EQ(metrics.measurementLine, 250 * 2.048);
    EXPECT_DOUBLE_EQ(metrics.dict.at("hhea_ascender"), 800 * 2.048);
    EXPECT_DOUBLE_EQ(metrics.matrix.m11, 2.048);
    EXPECT_EQ(metrics.weight, 400);
    EXPECT_EQ(metrics.width, 5);
    EXPECT_EQ(metrics.curveTension, 0.6);
    EXPECT_EQ(metrics.italicAngle, 0);
}

TEST(StyleMetrics, ScaleToUpmIgnoresUnitsPerEmThatAreNotPositive)
{
    struct Case {
        double from, to;
    };
    for (const Case c : {Case{1000, 1000}, Case{1000, 0}, Case{1000, -2048}, Case{0, 2048}, Case{-1000, 2048},
                         Case{1000, std::nan("")}}) {
        bm::Metrics metrics;
        metrics.upm = c.from;
        metrics.scaleToUpm(c.to);
        EXPECT_EQ(metrics.upm, c.from) << c.from << " to " << c.to;
        EXPECT_EQ(metrics.ascender, 750);
        EXPECT_TRUE(std::isfinite(metrics.matrix.m11));
    }
}

TEST(StyleMetrics, MeasuresFromReferenceGlyphs)
{
    bm::Metrics metrics;
    EXPECT_EQ(metrics.measureAscender(nullptr), 750);
    bm::Font font;
    EXPECT_EQ(metrics.measureAscender(&font), 750); // neither "h" nor "b"
    font.addGlyph(bmtest::boxGlyph("b", 0, -10, 400, 720).detach());
    font.addGlyph(bmtest::boxGlyph("q", 0, -230, 400, 700).detach());
    font.addGlyph(new bm::Glyph("x")); // no outline: an empty box
    EXPECT_EQ(metrics.measureAscender(&font), 710);
    EXPECT_EQ(metrics.measureDescender(&font), -230);
    EXPECT_EQ(metrics.measureXHeight(&font), 0);
    EXPECT_EQ(metrics.measureCapsHeight(&font), 700);
    EXPECT_EQ(metrics.measureFifthOfUpm(), 200);
    metrics.upm = -5;
    EXPECT_EQ(metrics.measureFifthOfUpm(), 0);
}

TEST(StyleFlags, FsTypeWord)
{
    struct Case {
        std::int32_t level;
        bool noSubsetting, bitmapOnly;
        std::uint16_t word;
    };
    const Case cases[] = {{0, true, true, 0x300}, {2, false, false, 4}, {1, false, false, 2},
                          {3, true, false, 0x108}, {7, false, true, 0x200}};
    for (const Case &c : cases) {
        bm::StyleFlagBlock flags;
        flags.embedding = c.level;
        flags.noSubsetting = c.noSubsetting;
        flags.bitmapOnly = c.bitmapOnly;
        EXPECT_EQ(flags.fsType(), c.word) << "level " << c.level;
    }
}

// Writes the style calls it receives, one text each.
class StyleRecorder : public bm::Transfer {
public:
    std::vector<std::string> calls;
    bool takeStyle = false;

    bool beginStyle(const std::string &name, int a, int b) override
    {
        record("beginStyle " + name + " " + std::to_string(a) + " " + std::to_string(b));
        return true;
    }
    bool style(const bm::Style &) override { return takeStyle; }
    void styleNameAt(int index, const std::string &value) override
    {
        record("name " + std::to_string(index) + " " + value);
    }
    void styleName(const std::string &key, const std::string &value) override { record("name " + key + " " + value); }
    void translatedName(const std::string &key, const std::string &text, int code) override
    {
        record("translated " + key + " " + text + " " + std::to_string(code));
    }
    void styleMetricAt(int index, double) override { record("metric " + std::to_string(index)); }
    void styleMetric(const std::string &key, double) override { record("metric " + key); }
    void matrix(const bm::Matrix &) override { record("matrix"); }
    void styleFlagAt(int index, bool value) override
    {
        record("flag " + std::to_string(index) + (value ? " on" : " off"));
    }
    void styleFlags(std::uint16_t word, bool a, bool b) override
    {
        record("flags " + std::to_string(word) + " " + std::to_string(a) + std::to_string(b));
    }
    void styleFlag(const std::string &key, bool) override { record("flag " + key); }
    void styleEntry(int code, const std::string &name) override
    {
        record("entry " + std::to_string(code) + " " + name);
    }
    void styleValues(const std::vector<std::uint8_t> &values) override
    {
        record("values " + std::to_string(values.size()));
    }
    void endStyle() override { record("endStyle"); }

private:
    void record(const std::string &text) { calls.push_back(text); }
};

TEST(StyleTransfer, CallOrder)
{
    bm::Style style;
    style.name = "Master";
    style.names.tfn = "Sans";
    style.names.weight = "Bold";
    style.names.width = "Condensed";
    style.names.dict["license"] = "OFL";
    style.names.translated["family"] = {1031, "", "Serifenlos"};
    style.metrics.dict["strikeout_size"] = 50;
    style.flags.bold = true;
    style.flags.flags["custom"] = true;
    style.coding.encoding[65] = "A";
    style.valueList = {1, 2, 3};
    StyleRecorder pen;
    EXPECT_TRUE(style.transferTo(pen, 4, 5));
    const std::vector<std::string> expected = {
        "beginStyle Master 4 5", "name 0 Sans", "name 10 Bold", "name 9 Condensed", "name license OFL",
        "translated family Serifenlos 1031", "metric 0", "metric 1", "metric 2", "metric 3", "metric 4",
        "metric 5", "metric 7", "metric 6", "metric 10", "metric 9", "metric 8", "metric 11", "metric 12",
        "metric strikeout_size", "matrix", "flag 0 on", "flag 1 off", "flag 2 off", "flags 4 00", "flag custom",
        "entry 65 A", "values 3", "endStyle"};
    EXPECT_EQ(pen.calls, expected);

    StyleRecorder taker;
    taker.takeStyle = true;
    style.transferTo(taker, 0, 0);
    EXPECT_EQ(taker.calls, (std::vector<std::string>{"beginStyle Master 0 0", "endStyle"}));
}

TEST(StyleRecord, ClearVariationsAndCopy)
{
    bm::Style style;
    style.axes.axes.emplace_back();
    style.masterNames.emplace_back();
    style.masterFlags.emplace_back();
    style.masterValues.emplace_back();
    style.values["year"] = 2024;
    bm::Object *copy = style.copy();
    style.clearVariations();
    EXPECT_TRUE(style.axes.axes.empty());
    EXPECT_TRUE(style.masterNames.empty() && style.masterFlags.empty() && style.masterValues.empty());
    auto *copied = static_cast<bm::Style *>(copy);
    EXPECT_EQ(copied->refCount(), 1);
    EXPECT_EQ(copied->masterNames.size(), 1u);
    std::int32_t year = 0;
    EXPECT_TRUE(copied->intValue("year", year));
    EXPECT_EQ(year, 2024);
    EXPECT_FALSE(copied->intValue("month", year));
    copy->release();
}

} // namespace
