#include "brelmark/opentype/TagNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

ot::Tag tagOf(const char *text)
{
    ot::Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

std::string nameOf(const char *tag, std::int32_t kind)
{
    std::string name = "(none)";
    otl::TagNames::find(tagOf(tag), kind, name);
    return name;
}

class TagNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        otl::TagNames::entries().clear();
        otl::TagNames::loadBuiltIn();
    }
    void TearDown() override { otl::TagNames::entries().clear(); }

    static void readText(const std::string &text)
    {
        std::istringstream in(text);
        otl::TagNames::read(in);
    }
};

TEST_F(TagNamesTest, BuiltInListFindsTheFirstEntryOfATag)
{
    struct Case {
        const char *tag;
        std::int32_t kind;
        const char *name;
    };
    const Case cases[] = {
        {"kana", otl::tagKindScript, "Hiragana"}, // listed before Katakana
        {"DFLT", otl::tagKindScript, "Default"},
        {"lao", otl::tagKindScript, "Lao"},
        {"dflt", otl::tagKindLanguage, "default"},
        {"TRK", otl::tagKindLanguage, "Turkish"},
        {"ZZA", otl::tagKindLanguage, "Zazaki"},
        {"aalt", otl::tagKindFeature, "Access All Alternates"},
        {"ss20", otl::tagKindFeature, "Stylistic Set 20"},
        {"zero", otl::tagKindFeature, "Slashed Zero"},
        {"latn", otl::tagKindFeature, "(none)"}, // a script, not a feature
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameOf(c.tag, c.kind), c.name) << c.tag;

    const auto &table = otl::TagNames::entries();
    EXPECT_EQ(table.front().tag, tagOf("arab"));
    EXPECT_EQ(table.back().tag, tagOf("zero"));
    EXPECT_EQ(otl::TagNames::indexOf(tagOf("arab"), otl::tagKindScript), 0);
    otl::TagNames::entries().clear();
    EXPECT_EQ(otl::TagNames::indexOf(tagOf("arab"), otl::tagKindScript), -1);
}

TEST_F(TagNamesTest, FileRecordsReplaceOrAppend)
{
    const std::size_t before = otl::TagNames::entries().size();
    readText("\"FEATURE\", \"My ligatures\", \"liga\",\n"
             "\"COMMENT\",\n"                                // unknown keyword: one field skipped
             "\"SCRIPT\", \"Newscript\", \"nwscx\",\n"       // five letters: the first four count
             "\"LANGUAGE\", \"Lang\", \"END\",\n"            // merged, then the file ends
             "\"FEATURE\", \"Never read\", \"kern\",\n");
    EXPECT_EQ(nameOf("liga", otl::tagKindFeature), "My ligatures");
    EXPECT_EQ(nameOf("nwsc", otl::tagKindScript), "Newscript");
    EXPECT_EQ(nameOf("END", otl::tagKindLanguage), "Lang");
    EXPECT_EQ(nameOf("kern", otl::tagKindFeature), "Kerning");
    EXPECT_EQ(otl::TagNames::entries().size(), before + 2);
}

TEST_F(TagNamesTest, FilesWithoutEndStopAtTheEndOfTheStream)
{
    struct Case {
        const char *text;
        std::size_t added;
    };
    const Case cases[] = {
        {"\"FEATURE\", \"A\", \"xa01\"", 1},                       // no comma after the last field
        {"\"FEATURE\", \"A\", \"xa01\",\n", 1},                    // a trailing line feed only
        {"\"FEATURE\", \"A\", \"xa01\",\n\"FEATURE\", \"B\"", 1}, // a record cut short is dropped
        {"no quotes at all", 0},
        {"", 0},
    };
    const std::size_t before = otl::TagNames::entries().size();
    for (const Case &c : cases) {
        otl::TagNames::entries().resize(before);
        readText(c.text);
        EXPECT_EQ(otl::TagNames::entries().size(), before + c.added) << c.text;
    }
}

} // namespace
