#include "brelmark/charsets/CodepageMap.h"
#include "brelmark/charsets/GlyphNameEncoding.h"
#include "brelmark/names/NameTable.h"

#include "SourcePath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using bm::NameTable;
using bm::NamingMode;

namespace {

std::string standardNamPath() { return bmtest::sourcePath("resources/standard.nam"); }

class StandardNameTable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(table().loaded()) << standardNamPath(); }

    static NameTable &table()
    {
        static NameTable shared;
        if (!shared.loaded()) {
            std::ifstream in(standardNamPath(), std::ios::binary);
            shared.load(in);
        }
        return shared;
    }
};

} // namespace

TEST_F(StandardNameTable, NamesAndValuesRoundTrip)
{
    const struct { const char *name; int unicode; const char *nameOfValue; } cases[] = {
        {"A", 0x41, "A"},
        {"Aacute", 0xC1, "Aacute"},
        {"space", 0x20, "space"},
        {"f_i", 0xFB01, "f_i"},
        {"fi", 0xFB01, "f_i"},       // legacy spelling, found but never chosen
        {"uni0410", 0x410, "uni0410"},
        {"u1F600", 0x1F600, "u1F600"},
        {"twosuperior", 0xB2, "twosuperior"},
        {"CR", 0x0D, "uni000D"},
        {".notdef", -1, nullptr},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(table().unicodeForName(c.name), c.unicode) << c.name;
        if (c.nameOfValue) {
            EXPECT_EQ(table().nameForUnicode(static_cast<std::uint32_t>(c.unicode)), c.nameOfValue) << c.name;
        }
    }
    EXPECT_EQ(table().glyphName(".notdef", 0, NamingMode::Friendly, true), ".notdef");
    EXPECT_EQ(table().glyphName("f_i.sc", 0, NamingMode::UniLower, true), "unifb01.sc");
    EXPECT_EQ(table().glyphName("A_Aacute", 0, NamingMode::UniUpper, true), "uni004100C1");

    std::vector<std::string> names;
    std::string suffix;
    EXPECT_EQ(table().getAlternativeNames("f_i.alt", names, &suffix), 4);
    EXPECT_EQ(names, (std::vector<std::string>{"f_i", "fi", "uniFB01", "unifb01"}));
    EXPECT_EQ(suffix, ".alt");
}

// The names of the built-in Windows and Macintosh tables must stand for the
// characters of their code pages, so both are derived consistently.
TEST_F(StandardNameTable, BuiltInTableNamesMatchTheirCodePages)
{
    const struct { const bm::GlyphNameEncoding &encoding; int map; } tables[] = {
        {bm::WindowsAnsiTable, 0},
        {bm::MacStandardTable, 9},
    };
    for (const auto &t : tables) {
        const bm::CodepageMap *map = bm::codepageMap(t.map);
        for (int code = 32; code < 256; ++code) {
            const std::string_view name = t.encoding.nameForCode(code);
            // The Western map keeps 142 and 158 as their own codes; the names are Zcaron, zcaron.
            const bool keptCode = t.map == 0 && (code == 142 || code == 158);
            if (!name.empty() && !keptCode) {
                EXPECT_EQ(table().unicodeForName(name), map->unicode[code]) << name << " at " << code;
            }
        }
    }
    for (std::size_t i = 0; i < bm::StandardEncodingTable.size(); ++i)
        EXPECT_GT(table().unicodeForName(bm::StandardEncodingTable.pair(i).name), 0)
            << bm::StandardEncodingTable.pair(i).name;
    for (std::size_t i = 0; i < bm::WindowsMetricsTable.size(); ++i)
        EXPECT_NE(table().unicodeForName(bm::WindowsMetricsTable.pair(i).name), -1)
            << bm::WindowsMetricsTable.pair(i).name;
}

TEST(GlobalNameTable, LoadsGivenPathOrFallsBack)
{
    const std::string own = ::testing::TempDir() + "names_own.nam";
    {
        std::ofstream out(own, std::ios::binary);
        out << "%%MORVANE NAMETABLE\n0x41 Alpha\n";
    }
    const std::string missing = ::testing::TempDir() + "names_missing.nam";
    std::remove(missing.c_str());

    NameTable &global = NameTable::global();
    ASSERT_TRUE(bm::loadGlobalNameTable(own, standardNamPath()));
    EXPECT_EQ(global.nameForUnicode(0x41), "Alpha");

    ASSERT_TRUE(bm::loadGlobalNameTable(missing, standardNamPath()));
    EXPECT_EQ(global.nameForUnicode(0x41), "A");
    ASSERT_TRUE(bm::loadGlobalNameTable("", standardNamPath()));
    EXPECT_EQ(global.nameForUnicode(0xFB01), "f_i");

    EXPECT_FALSE(bm::loadGlobalNameTable(missing, missing));
    EXPECT_FALSE(bm::loadGlobalNameTable(missing));
    std::remove(own.c_str());
}
