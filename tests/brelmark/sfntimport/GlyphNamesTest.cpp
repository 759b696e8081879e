#include "StageContextFixture.h"

#include "brelmark/sfntimport/GlyphNames.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

using Names = std::vector<std::string>;

TEST(UniqueGlyphName, SuffixesTheBaseWithTheFirstFreeNumber)
{
    const std::map<std::string, std::int32_t> taken{{"a", 1}, {"a.1", 2}, {"a.sc", 3}, {"b", 4}};
    struct Case {
        const char *name;
        const char *unique;
    };
    const Case cases[] = {
        {"c", "c"},           // free: unchanged
        {"a", "a.2"},         // a.1 is taken
        {"a.1", "a.2"},       // the number is replaced, not extended
        {"a.sc", "a.sc.1"},   // a non-numeric suffix stays
        {"b.", "b."},         // free
    };
    for (const Case &c : cases) {
        ot::UniqueNameCounters counters;
        EXPECT_EQ(ot::uniqueGlyphName(taken, c.name, counters), c.unique) << c.name;
    }
    ot::UniqueNameCounters counters;
    EXPECT_EQ(ot::uniqueGlyphName({{"b.", 1}}, "b.", counters), "b.1"); // a final lone "." goes
}

using GlyphNaming = stagetest::StageContext;

TEST_F(GlyphNaming, DuplicatesGetNumberedInGlyphOrder)
{
    add(".notdef");
    add("a");
    add("a");
    add("a");
    add("a.sc");
    add("a.sc");
    add(".notdef");
    ot::nameGlyphs(context);
    EXPECT_EQ(names(), (Names{".notdef", "a", "a.1", "a.2", "a.sc", "a.sc.1", ".notdef.1"}));
}

TEST_F(GlyphNaming, CollidingNumberedNameTakesTheNextNumber)
{
    add(".notdef");
    add("a.1");
    add("a.1");
    ot::nameGlyphs(context);
    EXPECT_EQ(names(), (Names{".notdef", "a.1", "a.2"}));
}

// Glyph 0 is always ".notdef"; a missing one is made.
TEST_F(GlyphNaming, MissingGlyphZeroIsMade)
{
    addEmpty();
    add("a");
    ot::nameGlyphs(context);
    EXPECT_EQ(names(), (Names{".notdef", "a"}));
    EXPECT_EQ(context.ownGlyphVector[0]->index, 0);
    EXPECT_EQ(context.nameMap.at(".notdef"), 0);
}

TEST_F(GlyphNaming, UnnamedGlyphsWithoutUnicodeOrComponentsTakeTheirIndex)
{
    add("x");   // renamed: glyph 0
    add("_");   // a lone "_" is no name
    addEmpty(5);
    add("");    // 7
    addEmpty(1226);
    add("");    // 1234
    ot::nameGlyphs(context);
    const Names got = names();
    EXPECT_EQ(got[0], ".notdef");
    EXPECT_EQ(got[1], "_001");
    EXPECT_EQ(got[7], "_007");
    EXPECT_EQ(got[1234], "_1234");
}

// Composites without Unicode values are named after their components, joined by "_".
TEST_F(GlyphNaming, CompositesJoinTheirComponentNames)
{
    add(".notdef");
    add("A");
    add("acutecomb");
    add("abcdefghijk");
    add("_hidden");
    addEmpty();
    add("", {}, {"1", "2"});           // 6: A_acutecomb
    add("", {}, {"3", "3", "3"});      // 7: stops once longer than 20 characters
    add("", {}, {"1", "4"});           // 8: a placeholder name fails the join
    add("", {}, {"1", "5"});           // 9: an empty entry fails it
    add("", {}, {"1", "99"});          // 10: outside the list
    add("", {}, {"1", "2"});           // 11: the same join again
    ot::nameGlyphs(context);
    const Names got = names();
    EXPECT_EQ(got[6], "A_acutecomb");
    EXPECT_EQ(got[7], "abcdefghijk_abcdefghijk");
    EXPECT_EQ(got[8], "_008");
    EXPECT_EQ(got[9], "_009");
    EXPECT_EQ(got[10], "_010");
    EXPECT_EQ(got[11], "A_acutecomb.1");
}

// CFF composites refer to StandardEncoding codes: 65 is A, 194 acute.
TEST_F(GlyphNaming, CffCompositesJoinStandardEncodingNames)
{
    context.cff = true;
    add(".notdef");
    add("", {}, {"65", "194"});
    ot::nameGlyphs(context);
    EXPECT_EQ(names()[1], "A_acute");
}

TEST_F(GlyphNaming, UnicodeGlyphsTakeTheFirstFreeNameOfTheirValues)
{
    add(".notdef");
    add("A");
    add("", {0x41, 0x391}); // A is taken, Alpha is free
    add("", {0x41});        // only A: suffixed
    add("", {0xE000});      // no table name
    ot::nameGlyphs(context);
    EXPECT_EQ(names(), (Names{".notdef", "A", "Alpha", "A.1", "uniE000"}));
}

TEST_F(GlyphNaming, CidNamesAreReplacedOnlyWhenAsked)
{
    add(".notdef");
    add("cid00042", {0x4E00});
    add("cidx", {0x4E01});
    add("cid", {0x4E02});
    add("cid00043");
    const Names kept{".notdef", "cid00042", "cidx", "cid", "cid00043"};
    ot::nameGlyphs(context);
    EXPECT_EQ(names(), kept);

    options.renameCid = true;
    ot::nameGlyphs(context);
    EXPECT_EQ(names(), (Names{".notdef", "uni4E00", "cidx", "cid", "cid00043"}));
}

TEST_F(GlyphNaming, ConvertNamesRenamesFromUnicodeValues)
{
    options.convertNames = static_cast<std::int32_t>(bm::NamingMode::Production);
    add(".notdef");
    add("uni0041", {0x41});
    add("");
    ot::nameGlyphs(context);
    EXPECT_EQ(names(), (Names{".notdef", "A", "_2"}));
}

// 65,535 equal or missing names must not take quadratic time.
TEST_F(GlyphNaming, ManyEqualNamesNameInLinearTime)
{
    add(".notdef");
    for (int i = 1; i < 32768; ++i)
        add("a");
    for (int i = 32768; i < 65535; ++i)
        add("");
    ot::nameGlyphs(context);
    const Names got = names();
    EXPECT_EQ(got[32767], "a.32766");
    EXPECT_EQ(got[65534], "_65534");
}
