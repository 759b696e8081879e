#include "brelmark/charsets/GlyphNameEncoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using bm::GlyphNameEncoding;

TEST(GlyphNameEncoding, TablesHaveTheirSizeAndUniqueSortedNames)
{
    const struct { const GlyphNameEncoding &table; std::size_t size; } tables[] = {
        {bm::StandardEncodingTable, 149},
        {bm::WindowsAnsiTable, 223},
        {bm::WindowsMetricsTable, 228},
        {bm::MacStandardTable, 255},
    };
    for (const auto &t : tables) {
        ASSERT_EQ(t.table.size(), t.size);
        for (std::size_t i = 0; i < t.table.size(); ++i) {
            const bm::GlyphNamePair &pair = t.table.pair(i);
            if (i > 0) {
                EXPECT_LT(std::string(t.table.pair(i - 1).name), pair.name);
            }
            EXPECT_EQ(t.table.codeForName(pair.name), pair.code) << pair.name;
            EXPECT_EQ(t.table.nameForCode(pair.code), pair.name);
        }
    }
}

TEST(GlyphNameEncoding, NamesAndCodes)
{
    const struct { const GlyphNameEncoding &table; int code; const char *name; } cases[] = {
        {bm::StandardEncodingTable, 39, "quoteright"},
        {bm::StandardEncodingTable, 96, "quoteleft"},
        {bm::StandardEncodingTable, 174, "fi"},
        {bm::StandardEncodingTable, 251, "germandbls"},
        {bm::StandardEncodingTable, 176, ""},
        {bm::WindowsAnsiTable, 39, "quotesingle"},
        {bm::WindowsAnsiTable, 96, "grave"},
        {bm::WindowsAnsiTable, 1, "NULL"},
        {bm::WindowsAnsiTable, 13, "CR"},
        {bm::WindowsAnsiTable, 45, "hyphen"},
        {bm::WindowsAnsiTable, 128, "Euro"},
        {bm::WindowsAnsiTable, 160, "uni00A0"},
        {bm::WindowsAnsiTable, 173, "uni00AD"},
        {bm::WindowsAnsiTable, 178, "twosuperior"},
        {bm::WindowsAnsiTable, 129, ""},
        {bm::WindowsAnsiTable, 0, ""},
        {bm::WindowsMetricsTable, 45, "minus"},
        {bm::WindowsMetricsTable, 173, "hyphen"},
        {bm::WindowsMetricsTable, 10, "hungarumlaut"},
        {bm::WindowsMetricsTable, 13, "dotlessi"},
        {bm::WindowsMetricsTable, 26, "fi"},
        {bm::WindowsMetricsTable, 128, ""},
        {bm::WindowsMetricsTable, 1, ""},
        {bm::MacStandardTable, 0, ""},
        {bm::MacStandardTable, 1, "Eth"},
        {bm::MacStandardTable, 39, "quotesingle"},
        {bm::MacStandardTable, 96, "grave"},
        {bm::MacStandardTable, 127, "DEL"},
        {bm::MacStandardTable, 189, "Omega"},
        {bm::MacStandardTable, 198, "Delta"},
        {bm::MacStandardTable, 202, "uni00A0"},
        {bm::MacStandardTable, 219, "Euro"},
        {bm::MacStandardTable, 240, "apple"},
        {bm::MacStandardTable, 255, "caron"},
        {bm::MacStandardTable, -1, ""},
        {bm::MacStandardTable, 256, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.table.nameForCode(c.code), c.name) << c.code;

    EXPECT_EQ(bm::WindowsMetricsTable.codeForName("minus"), 45);
    EXPECT_EQ(bm::WindowsMetricsTable.codeForName("hyphen"), 173);
    EXPECT_EQ(bm::WindowsAnsiTable.codeForName("hyphen"), 45);
    EXPECT_EQ(bm::WindowsAnsiTable.codeForName("minus"), -1);
    EXPECT_EQ(bm::StandardEncodingTable.codeForName(""), -1);
    EXPECT_EQ(bm::StandardEncodingTable.codeForName("zzz"), -1);
    EXPECT_EQ(bm::StandardEncodingTable.codeForName("A"), 65);
}
