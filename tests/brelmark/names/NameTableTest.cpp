#include "NameTableFixture.h"

#include "brelmark/names/NameTableLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using bm::NameTable;
using bmtest::SampleTable;

namespace {

std::vector<std::string> strings(std::initializer_list<const char *> items)
{
    return std::vector<std::string>(items.begin(), items.end());
}

bool loadText(NameTable &table, const std::string &text)
{
    std::istringstream in(text);
    return table.load(in);
}

} // namespace

TEST(NameTableLine, ParsesNumberAndName)
{
    const struct {
        std::string line;
        bool accepted;
        const char *name;
        int unicode;
        char marker; // 0, '!', '>' or '<'
    } cases[] = {
        {"65 A", true, "A", 65, 0},
        {"  0x41 A", true, "A", 0x41, 0},
        {"0X41\tA and the rest", true, "A", 0x41, 0},
        {"041 exclam", true, "exclam", 33, 0}, // octal: 4 * 8 + 1
        {"+7 bell", true, "bell", 7, 0},
        {"0 NULL", true, "NULL", 0, 0},
        {"65 A\r", true, "A", 65, 0},
        {"65 !A", true, "A", 65, '!'},
        {"65 >A", true, "A", 65, '>'},
        {"65 <A", true, "A", 65, '<'},
        {"0x7FFFFFFF big", true, "big", 0x7FFFFFFF, 0},
        {"-1 A", false, "", 0, 0},
        {"% 65 A", false, "", 0, 0},
        {"", false, "", 0, 0},
        {"65", false, "", 0, 0},
        {"65   ", false, "", 0, 0},
        {"A 65", false, "", 0, 0},
        {"65A", false, "", 0, 0},
        {"09 nine", false, "", 0, 0}, // 9 is no octal digit
        {"65 !", false, "", 0, 0},
        {"0x80000000 A", false, "", 0, 0},
        {"65 " + std::string(511, 'n'), true, nullptr, 65, 0},
        {"65 " + std::string(512, 'n'), false, "", 0, 0},
        {"65 " + std::string(2043, 'n'), false, "", 0, 0}, // name too long, line fits
        {"65 A" + std::string(2042, ' '), true, "A", 65, 0}, // 2046 characters
        {"65 A" + std::string(2043, ' '), false, "", 0, 0},  // 2047 characters
    };
    for (const auto &c : cases) {
        NameTable::Entry entry;
        ASSERT_EQ(bm::parseNameTableLine(c.line, entry), c.accepted) << c.line.substr(0, 40);
        if (!c.accepted)
            continue;
        if (c.name) {
            EXPECT_EQ(entry.name, c.name);
        }
        EXPECT_EQ(entry.unicode, c.unicode) << c.line.substr(0, 40);
        EXPECT_EQ(entry.secondary, c.marker != 0) << c.line;
        EXPECT_EQ(entry.friendly, c.marker == '>') << c.line;
        EXPECT_EQ(entry.alternative, c.marker == '<') << c.line;
    }
}

TEST(NameTableLoad, RefusesMissingHeaderAndLeavesTableEmpty)
{
    NameTable table;
    ASSERT_TRUE(loadText(table, bmtest::sampleNameTable()));
    ASSERT_TRUE(table.loaded());

    const std::string refused[] = {
        "",
        "65 A\n",
        "%%MORVANE NAMETABL\n65 A\n",
        "\xEF\xBB\xBF%%MORVANE NAMETABLE\n65 A\n", // a byte-order mark is not the header
        " %%MORVANE NAMETABLE\n65 A\n",
    };
    for (const std::string &text : refused) {
        ASSERT_TRUE(loadText(table, bmtest::sampleNameTable()));
        EXPECT_FALSE(loadText(table, text)) << text;
        EXPECT_FALSE(table.loaded());
        EXPECT_EQ(table.unicodeForName("uni0041"), -1);
        EXPECT_EQ(table.indexForUnicode(0x41), 0u);
    }

    std::istringstream bad(bmtest::sampleNameTable());
    bad.setstate(std::ios::failbit);
    EXPECT_FALSE(table.load(bad));
}

TEST(NameTableLoad, OverLongLineIsSkippedAndReadingGoesOn)
{
    NameTable table;
    const std::string text = "%%MORVANE NAMETABLE\n65 A\n66 " + std::string(3000, 'x') + "\n67 C\n";
    ASSERT_TRUE(loadText(table, text));
    EXPECT_EQ(table.entries().size(), 2u);
    EXPECT_EQ(table.unicodeForName("A"), 65);
    EXPECT_EQ(table.unicodeForName("C"), 67);
    EXPECT_EQ(table.nameForUnicode(66), "uni0042");
}

TEST(NameTableLoad, NewContentReplacesOld)
{
    NameTable table;
    ASSERT_TRUE(loadText(table, bmtest::sampleNameTable()));
    ASSERT_TRUE(loadText(table, "%%MORVANE NAMETABLE\n0x41 Alpha\n"));
    EXPECT_EQ(table.unicodeForName("A"), -1);
    EXPECT_EQ(table.nameForUnicode(0x41), "Alpha");
    EXPECT_EQ(table.nameForUnicode(0xE9), "uni00E9");
    EXPECT_EQ(table.entries().size(), 1u);
}

TEST_F(SampleTable, EntriesAreSortedByteWise)
{
    const auto &entries = table.entries();
    ASSERT_EQ(entries.size(), 21u);
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].name, entries[i].name);
    // Upper case sorts before lower case.
    EXPECT_EQ(entries.front().name, "A");
    EXPECT_EQ(entries.back().name, "uni0046");
}

TEST_F(SampleTable, UnicodeForName)
{
    const struct { const char *name; int unicode; } cases[] = {
        {"A", 0x41}, {"Aalias", 0x41}, {"Cee", 0x43}, {"eacuteNice", 0xE9}, {"grinning", 0x1F600},
        {"uni0046", 0x45},             // the table wins over the digits
        {"uni00e9", 0xE9}, {"uniFB01", 0xFB01},
        {"uni00E", -1}, {"uni00E9A", -1}, {"uniGGGG", -1}, {"uni", -1},
        {"u41", 0x41}, {"u1f601", 0x1F601}, {"u10FFFF", 0x10FFFF},
        {"u", -1}, {"u110000", -1}, {"u0000041", -1}, {"u4G", -1},
        {"", -1}, {"unknown", -1}, {"a.sc", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.unicodeForName(c.name), c.unicode) << c.name;
}

TEST(NameTableEmpty, GivesOnlyHexadecimalNames)
{
    NameTable table;
    EXPECT_FALSE(table.loaded());
    EXPECT_EQ(table.unicodeForName("uni0041"), -1);
    EXPECT_EQ(table.unicodeForName("u41"), -1);
    EXPECT_EQ(table.nameForUnicode(0x41), "uni0041");
    EXPECT_EQ(table.nameForUnicode(0), "uni0000");
    EXPECT_EQ(table.indexForUnicode(0x41), 0u);
}

TEST_F(SampleTable, NameForUnicodeGivesProductionNames)
{
    const struct { std::uint32_t value; const char *name; } cases[] = {
        {0x41, "A"},
        {0x44, "Dee"},      // two production names: the one sorting last
        {0x43, "uni0043"},  // an alias is never chosen
        {0xE9, "eacute"},
        {0x1F600, "grinning"},
        {0x1F601, "u1F601"},
        {0, "uni0000"},
        {0xFFFFFFFFu, "uFFFFFFFF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.nameForUnicode(c.value), c.name) << std::hex << c.value;

    EXPECT_EQ(table.entries()[table.indexForUnicode(0x44) - 1].name, "Dee");
    EXPECT_EQ(table.entries()[table.indexForUnicode(0x1F600) - 1].name, "grinning");
    for (std::uint32_t none : {0u, 0xFFFFFFFFu, 0x43u, 0x1F601u})
        EXPECT_EQ(table.indexForUnicode(none), 0u) << none;
}

TEST(NameTableHex, UniNameAndIsUniName)
{
    EXPECT_EQ(NameTable::uniName(0xE9, true), "uni00E9");
    EXPECT_EQ(NameTable::uniName(0xE9, false), "uni00e9");
    EXPECT_EQ(NameTable::uniName(0x1F600, true), "u1F600");
    EXPECT_EQ(NameTable::uniName(0x1F600, false), "u1f600");
    EXPECT_EQ(NameTable::uniName(0xFFFF, false), "uniffff");
    EXPECT_EQ(NameTable::uniName(0x10000, true), "u10000");

    const struct { const char *name; bool uni; } cases[] = {
        {"uni0041", true}, {"uni00410042", true}, {"uni41", true}, {"uniabcd", true},
        {"u1F600", true}, {"u0041", true},
        {"uni", false}, {"uniXYZW", false}, {"u41", false}, {"u123", false}, {"U0041", false},
        {"u12G45", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NameTable::isUniName(c.name), c.uni) << c.name;
}

TEST_F(SampleTable, EasyCompare)
{
    const struct { const char *a; const char *b; bool same; } cases[] = {
        {"A", "A", true}, {"", "", true}, {"A", "uni0041", true}, {"Aalias", "A", true},
        {"uni0046", "E", true}, {"A", "B", false}, {"foo", "bar", false}, {"A", "", false},
        {"", "A", false}, {"foo", "uni0041", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.easyCompare(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST_F(SampleTable, AlternativeNames)
{
    const struct {
        const char *name;
        std::vector<std::string> names;
        const char *suffix;
    } cases[] = {
        {"A", strings({"Aalias", "uni0041"}), ""},
        {"A.sc", strings({"A", "Aalias", "uni0041"}), ".sc"},
        {"eacute", strings({"eacuteAlias", "eacuteAlt", "eacuteNice", "uni00E9", "uni00e9"}), ""},
        // The hexadecimal entry stands for the value the table gives it.
        {"E", strings({"uni0045"}), ""},
        {"uni0660", strings({"uni0660"}), ""},
        {"u1F601", strings({"u1F601", "u1f601"}), ""},
        {"f_i.alt", strings({"f_i", "fi", "uniFB01", "unifb01"}), ".alt"},
        {"foo.sc", strings({}), ".sc"},
        {"unknown", strings({}), ""},
        {"", strings({}), ""},
    };
    for (const auto &c : cases) {
        std::vector<std::string> names{"stale"};
        std::string suffix = "stale";
        const int count = table.getAlternativeNames(c.name, names, &suffix);
        EXPECT_EQ(count, static_cast<int>(c.names.size())) << c.name;
        EXPECT_EQ(names, c.names) << c.name;
        EXPECT_EQ(suffix, c.suffix) << c.name;
    }
    std::vector<std::string> names;
    EXPECT_EQ(table.getAlternativeNames("A.sc", names), 3);
}

TEST_F(SampleTable, AlternativesForUnicode)
{
    const struct { std::uint32_t value; std::vector<std::string> names; } cases[] = {
        {0x41, strings({"A", "Aalias", "uni0041"})},
        {0x45, strings({"E", "uni0046"})},
        {0x1F601, strings({"u1F601"})},
        {0, strings({})},
        {0xFFFFFFFFu, strings({})},
    };
    for (const auto &c : cases) {
        std::vector<std::string> names{"stale"};
        EXPECT_EQ(table.alternativesForUnicode(c.value, names), static_cast<int>(c.names.size()));
        EXPECT_EQ(names, c.names) << std::hex << c.value;
    }
}
