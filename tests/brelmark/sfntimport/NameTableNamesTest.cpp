#include "brelmark/font/StyleFlagBlock.h"
#include "brelmark/font/StyleNames.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfntimport/Parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Rec {
    std::int32_t platform;
    std::uint16_t encoding;
    std::uint16_t language;
    std::uint16_t id;
    const char *text;
};

constexpr std::uint16_t kEn = 1033;

// readNames over a name table of the records, a plain head and an optional OS/2.
struct NamesRun {
    ot::tName name;
    ot::tHead head;
    ot::tOS2 os2;
    bool withOs2 = false;
    bm::Opt_OTImport options;
    bm::StyleNames names;
    bm::StyleFlagBlock flags;
    bool cff = false;

    explicit NamesRun(const std::vector<Rec> &records)
    {
        for (const Rec &r : records)
            name.addRecord(ot::NameRecord(r.platform, r.encoding, r.language, r.id, r.text));
    }

    bool run(std::int32_t mode)
    {
        options.namesGrouping = mode;
        return ot::Parser::readNames(cff, options, head, &name, withOs2 ? &os2 : nullptr, names, flags);
    }
};

struct FamilyCase {
    const char *label;
    std::vector<Rec> records;
    std::int32_t mode;
    const char *family;
    const char *style;
    const char *full;
};

class NameTableFamilies : public testing::TestWithParam<FamilyCase> {};

TEST_P(NameTableFamilies, ChoosesTheModesRecords)
{
    NamesRun r(GetParam().records);
    ASSERT_TRUE(r.run(GetParam().mode));
    EXPECT_EQ(r.names.tfn, GetParam().family);
    EXPECT_EQ(r.names.tsn, GetParam().style);
    EXPECT_EQ(r.names.ffn, GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NameTableFamilies,
    testing::Values(
        FamilyCase{"SmartMacOnly",
                   {{1, 0, 0, 1, "Mac Fam"}, {1, 0, 0, 2, "Bold"}, {1, 0, 0, 4, "Mac Fam Bold"}},
                   bm::namesSmart, "Mac Fam", "Bold", "Mac Fam Bold"},
        FamilyCase{"SmartWindowsTypographicWins",
                   {{1, 0, 0, 1, "Mac"}, {3, 1, kEn, 1, "Win"}, {3, 1, kEn, 16, "Typo"}, {3, 1, kEn, 2, "Regular"}},
                   bm::namesSmart, "Typo", "Regular", ""},
        // A German typographic family loses to the Macintosh English family.
        FamilyCase{"SmartForeignTypographicLoses",
                   {{3, 1, 0x407, 16, "Schrift"}, {1, 0, 0, 1, "MacFam"}}, bm::namesSmart, "MacFam", "", ""},
        FamilyCase{"PostScriptWithHyphen", {{3, 1, kEn, 6, "Foo-BoldItalic"}}, bm::namesPostScript, "Foo",
                   "BoldItalic", "Foo-BoldItalic"},
        FamilyCase{"PostScriptWithoutHyphen", {{3, 1, kEn, 6, "Foo"}}, bm::namesPostScript, "Foo", "Regular",
                   "Foo"},
        FamilyCase{"SingleIsItsOwnFamily", {{3, 1, kEn, 1, "Fam"}, {3, 1, kEn, 2, "Bold"}, {3, 1, kEn, 4, "Fam Bold"}},
                   bm::namesSingle, "Fam Bold", "Regular", "Fam Bold"},
        FamilyCase{"WindowsTakesMacFullFirst",
                   {{3, 1, kEn, 4, "Win Full"}, {1, 0, 0, 4, "Mac Full"}, {3, 1, kEn, 1, "F"}}, bm::namesWindows,
                   "F", "", "Mac Full"},
        // Family fallbacks: blanks count as empty; style words and a final hyphen go.
        FamilyCase{"BlankFamilyFallsBackToFullName", {{3, 1, kEn, 1, "   "}, {3, 1, kEn, 4, "Foo Bold"}},
                   bm::namesSmart, "Foo", "", "Foo Bold"},
        FamilyCase{"FallbackDropsFinalHyphen", {{3, 1, kEn, 6, "Foo-"}}, bm::namesSmart, "Foo", "", ""},
        FamilyCase{"NoNamesAtAllIsUnnamed", {{3, 1, kEn, 0, "(c)"}}, bm::namesSmart, "Unnamed", "", ""},
        FamilyCase{"OnlyStyleWordsGiveNoFamily", {{3, 1, kEn, 4, "Bold"}}, bm::namesSmart, "", "", "Bold"},
        FamilyCase{"LeadingBlanksTrimmed", {{3, 1, kEn, 1, " \tÉcole"}, {3, 1, kEn, 2, "  Regular "}},
                   bm::namesSmart, "École", "Regular ", ""}),
    [](const testing::TestParamInfo<FamilyCase> &info) { return std::string(info.param.label); });

TEST(NameTableNames, AppleStyleMapNameFollowsHeadFlagsOnly)
{
    struct Case {
        bool bold, italic;
        const char *expected;
    };
    for (const Case &c : {Case{true, true, "Bold Italic"}, Case{false, true, "Italic"}, Case{true, false, "Bold"},
                          Case{false, false, "Regular"}}) {
        NamesRun r({{1, 0, 0, 2, "Whatever"}});
        r.head.macStyle.bold = c.bold;
        r.head.macStyle.italic = c.italic;
        r.withOs2 = true; // ignored in this mode
        r.os2.fsSelection.bold = !c.bold;
        ASSERT_TRUE(r.run(bm::namesApple));
        EXPECT_EQ(r.names.sln, c.expected);
        EXPECT_EQ(r.flags.bold, c.bold);
    }
}

TEST(NameTableNames, SmartFlagsComeFromOs2WhenPresentElseHead)
{
    NamesRun withOs2({{3, 1, kEn, 1, "F"}});
    withOs2.withOs2 = true;
    withOs2.os2.fsSelection.bold = true;
    withOs2.head.macStyle.italic = true;
    withOs2.run(bm::namesSmart);
    EXPECT_TRUE(withOs2.flags.bold);
    EXPECT_FALSE(withOs2.flags.italic);

    NamesRun withoutOs2({{3, 1, kEn, 1, "F"}});
    withoutOs2.head.macStyle.italic = true;
    withoutOs2.run(bm::namesSmart);
    EXPECT_FALSE(withoutOs2.flags.bold);
    EXPECT_TRUE(withoutOs2.flags.italic);
}

TEST(NameTableNames, CffFontsPreferTheMacintoshFullName)
{
    NamesRun r({{3, 1, kEn, 4, "Win Full"}, {1, 0, 0, 4, "Mac Full"}});
    r.cff = true;
    r.run(bm::namesSmart);
    EXPECT_EQ(r.names.ffn, "Mac Full");
    NamesRun plain({{3, 1, kEn, 4, "Win Full"}, {1, 0, 0, 4, "Mac Full"}});
    plain.run(bm::namesSmart);
    EXPECT_EQ(plain.names.ffn, "Win Full");
}

TEST(NameTableNames, CompatibleFullNameAndFondName)
{
    NamesRun r({{3, 1, kEn, 4, "Full"}, {1, 0, 0, 18, " Compat"}, {3, 1, kEn, 1, "Fam"}});
    r.options.readMacSpecificNaming = false;
    r.run(bm::namesSmart);
    EXPECT_EQ(r.names.mrn, "Full");
    EXPECT_EQ(r.names.msn, "Fam");

    NamesRun mac({{3, 1, kEn, 4, "Full"}, {1, 0, 0, 18, " Compat"}});
    mac.options.readMacSpecificNaming = true;
    mac.run(bm::namesSmart);
    EXPECT_EQ(mac.names.mrn, "Compat");
}

TEST(NameTableNames, DictionaryVersionAndPaletteNames)
{
    NamesRun r({{3, 1, kEn, 0, "Copyright"},
                {3, 1, kEn, 5, "Version 2.001"},
                {3, 1, kEn, 23, "light"},
                {3, 1, kEn, 24, "dark"},
                {3, 1, kEn, 25, "Prefix"},
                {3, 1, kEn, 1, "F"}});
    r.run(bm::namesSmart);
    EXPECT_EQ(r.names.version, "Version 2.001");
    EXPECT_EQ(r.names.dict.count("tt_version"), 0u);
    EXPECT_EQ(r.names.dict["copyright"], "Copyright");
    // Each of the IDs 23 to 25 keeps its own text.
    EXPECT_EQ(r.names.dict["light_palette"], "light");
    EXPECT_EQ(r.names.dict["dark_palette"], "dark");
    EXPECT_EQ(r.names.dict["variations_postscript_prefix"], "Prefix");
    EXPECT_EQ(r.names.dict.count(""), 0u);
}

TEST(NameTableNames, AppleModeDictionaryIgnoresWindowsRecords)
{
    NamesRun r({{3, 1, kEn, 9, "Windows designer"}, {1, 0, 0, 8, "Mac maker"}});
    r.run(bm::namesApple);
    EXPECT_EQ(r.names.dict.count("designer"), 0u);
    EXPECT_EQ(r.names.dict["source"], "Mac maker");
}

TEST(NameTableNames, LocalizedAndExtraNames)
{
    NamesRun r({{3, 1, 0x407, 1, "Schrift"},
                {3, 1, 0x8001, 2, "Fett"},
                {3, 1, 0x407, 256, "Weit"},
                {1, 0, 0, 300, "Mac custom"},
                {3, 1, kEn, 1, "Font"}});
    ot::LangTagRecord first;
    first.text = "en";
    ot::LangTagRecord second;
    second.text = "de-CH";
    r.name.langTags = {first, second};
    r.run(bm::namesSmart);
    ASSERT_EQ(r.names.translated.size(), 2u);
    const bm::TranslatedName &family = r.names.translated.at("family#1031");
    EXPECT_EQ(family.code, 0x407);
    EXPECT_EQ(family.extra, "");
    EXPECT_EQ(family.text, "Schrift");
    const bm::TranslatedName &style = r.names.translated.at("subfamily#32769");
    EXPECT_EQ(style.extra, "de-CH");
    EXPECT_EQ(style.text, "Fett");
    // Records of ID 256 and above are extra names on any platform, never localized ones.
    EXPECT_EQ(r.names.extra.at("256.3.1.1031"), "Weit");
    EXPECT_EQ(r.names.extra.at("300.1.0.0"), "Mac custom");
}

TEST(NameTableNames, NoNameTableChangesNothing)
{
    bm::StyleNames names;
    names.tfn = "Kept";
    bm::StyleFlagBlock flags;
    ot::tHead head;
    EXPECT_FALSE(ot::Parser::readNames(false, bm::Opt_OTImport(), head, nullptr, nullptr, names, flags));
    EXPECT_EQ(names.tfn, "Kept");
}

TEST(NameTableNames, TrimNameField)
{
    EXPECT_EQ(ot::trimNameField(" \t\x01Name ", "D"), "Name ");
    EXPECT_EQ(ot::trimNameField("   ", "D"), "D");
    EXPECT_EQ(ot::trimNameField("", ""), "");
}

} // namespace
