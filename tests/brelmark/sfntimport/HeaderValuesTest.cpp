#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/naming/Post.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

#include <istream>

namespace {

// The header stages over tables made in memory: head and name always, the others on request.
struct HeaderStages {
    ot::FontFile file{static_cast<std::istream *>(nullptr)};
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bm::Opt_OTImport options;
    ot::ImportContext context;
    ot::tHead &head = table<ot::tHead>("head");
    ot::tName &name = table<ot::tName>("name");

    HeaderStages()
    {
        head.unitsPerEm = 1000;
        name.addRecord(ot::NameRecord(3, 1, 1033, 1, "Family"));
        context.font = font.get();
        context.style = style.get();
        context.file = &file;
        context.options = &options;
    }

    template <typename T>
    T &table(const char *tag)
    {
        auto &t = dynamic_cast<T &>(*file.createAndAddTable(ot::tagOfText(tag)));
        t.state = ot::TableState::Loaded;
        return t;
    }

    void run()
    {
        ot::readHeaderValues(context);
        ot::completeHeaderValues(context);
        ot::applyHeadFlagsAndDates(context);
    }
};

TEST(HeaderValues, WeightClassOfCffFontsMovesLightWeightsDown)
{
    struct Case {
        bool cff;
        std::uint16_t os2Weight;
        double weight;
    };
    for (const Case &c : {Case{false, 250, 250}, Case{true, 250, 100}, Case{true, 274, 100}, Case{true, 280, 200},
                          Case{true, 300, 300}, Case{false, 0, 400}}) {
        HeaderStages s;
        s.context.cff = c.cff;
        s.table<ot::tOS2>("OS/2").usWeightClass = c.os2Weight;
        s.run();
        EXPECT_EQ(s.style->metrics.weight, c.weight) << c.cff << ' ' << c.os2Weight;
    }
}

TEST(HeaderValues, SlopeWord)
{
    HeaderStages both;
    auto &os2 = both.table<ot::tOS2>("OS/2");
    os2.fsSelection.oblique = true;
    os2.fsSelection.italic = true;
    both.run();
    EXPECT_EQ(both.style->names.slope, "Oblique");

    HeaderStages fromMacStyle;
    fromMacStyle.head.macStyle.italic = true;
    fromMacStyle.table<ot::tOS2>("OS/2");
    fromMacStyle.run();
    EXPECT_EQ(fromMacStyle.style->names.slope, "Italic");

    HeaderStages fromStyleName;
    fromStyleName.name.addRecord(ot::NameRecord(3, 1, 1033, 2, "Bold Italic"));
    fromStyleName.run();
    EXPECT_EQ(fromStyleName.style->names.slope, "Italic");
    EXPECT_EQ(fromStyleName.style->names.weight, "Regular"); // no OS/2, macStyle not bold

    HeaderStages upright;
    upright.run();
    EXPECT_EQ(upright.style->names.slope, "Plain");
}

TEST(HeaderValues, ClassesFromMacStyleWithoutOs2)
{
    HeaderStages s;
    s.head.macStyle.condensed = true;
    s.head.macStyle.extended = true;
    s.head.macStyle.bold = true;
    s.run();
    EXPECT_EQ(s.style->metrics.width, 3);
    EXPECT_EQ(s.style->metrics.weight, 700);
    EXPECT_EQ(s.style->names.weight, "Bold");
}

TEST(HeaderValues, TypoMetricsFallBackToHheaPerValue)
{
    HeaderStages s;
    auto &os2 = s.table<ot::tOS2>("OS/2");
    os2.sTypoAscender = 0;
    os2.sTypoDescender = -210;
    os2.sTypoLineGap = 0;
    os2.usWinAscent = 900;
    os2.usWinDescent = 300;
    auto &hhea = s.table<ot::tHhea>("hhea");
    hhea.ascender = 800;
    hhea.descender = -200;
    hhea.lineGap = 67;
    s.run();
    EXPECT_EQ(s.style->metrics.ascender, 800);
    EXPECT_EQ(s.style->metrics.descender, -210);
    EXPECT_EQ(s.style->metrics.lineGap, 67);
    EXPECT_EQ(s.style->metrics.safeTop, 900);
    EXPECT_EQ(s.style->metrics.safeBottom, 300);
    EXPECT_EQ(s.style->metrics.dict.at("hhea_ascender"), 800);

    HeaderStages withoutHhea;
    withoutHhea.table<ot::tOS2>("OS/2").sTypoAscender = 0;
    withoutHhea.run();
    EXPECT_EQ(withoutHhea.style->metrics.ascender, 0);
}

TEST(HeaderValues, HheaAloneGivesAscentAndDescent)
{
    HeaderStages s;
    auto &hhea = s.table<ot::tHhea>("hhea");
    hhea.ascender = 750;
    hhea.descender = -250;
    hhea.lineGap = 0;
    s.run();
    EXPECT_EQ(s.style->metrics.ascender, 750);
    EXPECT_EQ(s.style->metrics.safeBottom, 250);
    EXPECT_EQ(s.style->metrics.lineGap, 0);
}

TEST(HeaderValues, WithoutPostTheUnderlineDefaultsStay)
{
    HeaderStages s;
    s.run();
    // setDefaults for 1000 units: underline -0.1 and 0.05 of the em.
    EXPECT_EQ(s.style->metrics.underlinePosition, -100);
    EXPECT_EQ(s.style->metrics.underlineThickness, 50);
    EXPECT_EQ(s.style->metrics.italicAngle, 0);

    HeaderStages withPost;
    auto &post = withPost.table<ot::tPost>("post");
    post.italicAngle = static_cast<std::int32_t>(0xFFF48000); // -11.5
    post.underlinePosition = -75;
    post.isFixedPitch = true;
    withPost.run();
    EXPECT_EQ(withPost.style->metrics.italicAngle, -11.5);
    EXPECT_EQ(withPost.style->metrics.underlinePosition, -75);
    EXPECT_TRUE(withPost.style->flags.monospaced);
}

TEST(HeaderValues, VersionFromFontRevision)
{
    struct Case {
        std::uint32_t revision;
        std::int32_t major, minor;
    };
    // 0x00020041 is 2 + 65/65536 = 2.00099...: 0.99 thousandths round to 1.
    for (const Case &c : {Case{0x00018000, 1, 500}, Case{0x00020041, 2, 1}, Case{0x00010000, 1, 0}}) {
        HeaderStages s;
        s.head.fontRevision = c.revision;
        s.run();
        EXPECT_EQ(s.style->names.versionMajor, c.major);
        EXPECT_EQ(s.style->names.versionMinor, c.minor);
    }
}

TEST(HeaderValues, Os2Version0KeepsCodepagesAndHeights)
{
    HeaderStages s;
    auto &os2 = s.table<ot::tOS2>("OS/2");
    os2.version = 0;
    os2.sCapHeight = 1;
    os2.ulCodePageRange.set(3);
    os2.ulUnicodeRange.set(70);
    os2.achVendID = " AB\x01";
    s.run();
    EXPECT_EQ(s.style->metrics.capsHeight, 700); // the default for 1000 units
    EXPECT_EQ(s.style->coding.codepageRange[3], false);
    EXPECT_EQ(s.style->coding.unicodeRange[70], true);
    EXPECT_EQ(s.style->names.dict.at("vendor_code"), "AB");
}

TEST(HeaderValues, HeadFlagsValuesAndDates)
{
    HeaderStages s;
    s.head.flags.baselineAtZero = true;
    s.head.lowestRecPPEM = 11;
    // 2000-03-01 12:34:56 UTC: 951914096 s after 1970, plus 2082844800 from 1904.
    s.head.created = 3034758896;
    s.head.modified = 2082844800; // 1970-01-01, a Thursday
    s.run();
    EXPECT_TRUE(s.style->flags.headFlags.baselineAtZero);
    EXPECT_EQ(s.style->values.at("ftagHEAD_LOWESTRECPPEM"), 11);
    const std::tm &c = s.font->created;
    EXPECT_EQ(c.tm_year, 100);
    EXPECT_EQ(c.tm_mon, 2);
    EXPECT_EQ(c.tm_mday, 1);
    EXPECT_EQ(c.tm_hour, 12);
    EXPECT_EQ(c.tm_min, 34);
    EXPECT_EQ(c.tm_sec, 56);
    EXPECT_EQ(c.tm_wday, 3);
    EXPECT_EQ(c.tm_yday, 60); // 31 + 29 days before March of a leap year
    EXPECT_EQ(s.font->modified.tm_year, 70);
    EXPECT_EQ(s.font->modified.tm_wday, 4);
}

} // namespace
