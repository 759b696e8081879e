#include "brelmark/encoding/Encodings.h"
#include "brelmark/names/NameAtoms.h"

#include "SmallNameTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(AliasText, SplitsAtRunsOfSeparators)
{
    using Names = std::vector<std::string>;
    const struct { const char *text; Names names; } cases[] = {
        {"A+acutecomb", {"A", "acutecomb"}},
        {"+|f__i~>", {"f", "i"}},
        {"a^b<c d\te", {"a", "b", "c", "d", "e"}},
        {"+++", {}},
        {"", {}},
    };
    Names names{"stale"};
    for (const auto &c : cases) {
        bm::splitAliasText(c.text, names);
        EXPECT_EQ(names, c.names) << c.text;
    }
}

class AliasTable : public testing::Test {
protected:
    void SetUp() override
    {
        bmtest::loadSmallNameTable();
        std::istringstream in("%%MORVANE ALIASES\n"
                              "Aacute A+acutecomb\n"
                              "uni00C1.sc A_acutecomb.sc\n"
                              "nothing\n"
                              "% comment\n"
                              "B\t B+B extra tokens\r\n" +
                              std::string(bm::Encodings::kMaxAliasLineLength, 'x') + " y\n"
                              "Aacute acutecomb+A\n");
        loaded = encodings.loadAliases(in);
    }

    static std::int32_t atomOf(const char *name) { return bm::NameAtoms::instance().atomFor(name); }

    bm::Encodings encodings;
    bool loaded = false;
};

TEST_F(AliasTable, LoadsEntriesAndIndexesThem)
{
    ASSERT_TRUE(loaded);
    ASSERT_EQ(encodings.aliases.size(), 4u);
    EXPECT_EQ(encodings.aliases[2].name, "B");
    EXPECT_EQ(encodings.aliases[2].aliasText, "B+B");
    EXPECT_EQ(encodings.aliases[3].aliasText, "acutecomb+A");
    EXPECT_EQ(encodings.aliases[0].atom, atomOf("Aacute"));
    // A name listed twice is indexed at its later entry.
    EXPECT_EQ(encodings.aliasByAtom.at(atomOf("Aacute")), 3);
    EXPECT_EQ(encodings.entriesByAlias.at(atomOf("A")), (std::set<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(encodings.entriesByAlias.at(atomOf("B")), (std::set<std::int32_t>{2}));

    std::istringstream again("%%MORVANE ALIASES\nC C\n");
    EXPECT_FALSE(encodings.loadAliases(again));
    std::istringstream wrong("%%MORVANE ALIAS\nC C\n");
    bm::Encodings fresh;
    EXPECT_FALSE(fresh.loadAliases(wrong));
    EXPECT_TRUE(fresh.aliases.empty());
}

TEST_F(AliasTable, FindsEveryMatchInTurn)
{
    EXPECT_EQ(encodings.findAlias("Aacute", 0, false), 0);
    EXPECT_EQ(encodings.findAlias("Aacute", 1, false), 3);
    EXPECT_EQ(encodings.findAlias("Aacute", 4, false), -1);
    EXPECT_EQ(encodings.findAlias("missing", 0, false), -1);
}

TEST_F(AliasTable, AlternativesFindOtherSpellingsAndSuffixesOfTheGroup)
{
    // Aacute.smcp: base value 0xC1 gives uni00C1; ".smcp" shares a group with ".sc".
    EXPECT_EQ(encodings.findAlias("Aacute.smcp", 0, false), -1);
    EXPECT_EQ(encodings.findAlias("Aacute.smcp", 0, true), 1);
    // uni00C1 finds the entries spelled Aacute.
    EXPECT_EQ(encodings.findAlias("uni00C1", 0, false), -1);
    EXPECT_EQ(encodings.findAlias("uni00C1", 0, true), 0);
}

TEST_F(AliasTable, OwnerOfAWholeAliasText)
{
    EXPECT_EQ(encodings.aliasOwner("A+acutecomb"), "Aacute");
    EXPECT_EQ(encodings.aliasOwner("A"), "");
}

TEST(VendorCodes, CodeBeforeTheFirstBlankAndTheNameAsWrittenWithTrailingBlanks)
{
    std::istringstream in("%%MORVANE OPENTYPE VENDOR CODES\r\n\r\n"
                          "ADBE\tAdobe  \n"
                          "% comment\n"
                          "NONAME\n"
                          "BLNK \t\n"
                          "ADBE  Adobe Inc.\n"
                          "TABS\tTab Foundry  \n"
                          "LONG " + std::string(600, 'n') + "\n"
                          "GOOG Google");
    bm::Encodings encodings;
    ASSERT_TRUE(encodings.loadVendorCodes(in));
    EXPECT_EQ(encodings.vendorNames, (std::map<std::string, std::string>{
                                         {"ADBE", "Adobe Inc."},
                                         {"GOOG", "Google"},
                                         {"LONG", std::string(bm::Encodings::kMaxVendorLineLength - 5, 'n')},
                                         {"TABS", "Tab Foundry  "},
                                     }));

    std::istringstream second("%%MORVANE OPENTYPE VENDOR CODES\nXXXX Other\n");
    EXPECT_FALSE(encodings.loadVendorCodes(second));
    bm::Encodings fresh;
    std::istringstream wrong("VENDOR CODES\nXXXX Other\n");
    EXPECT_FALSE(fresh.loadVendorCodes(wrong));
}

} // namespace
