#include "brelmark/encoding/Codepages.h"
#include "brelmark/encoding/Encodings.h"
#include "brelmark/encoding/UnicodeRanges.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/files/FileWalk.h"
#include "brelmark/names/NameTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The data files of resources/, as the program ships them.
class ShippedData : public testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream names;
        ASSERT_TRUE(bm::openFileStream(names, resources + "/standard.nam"));
        ASSERT_TRUE(bm::NameTable::global().load(names));
    }

    const std::string sourceDir = MORVANE_SOURCE_DIR;
    const std::string resources = sourceDir + "/resources";
};

TEST_F(ShippedData, CodepagesMapCodesAsPythonsCodecsDo)
{
    bm::Codepages codepages;
    ASSERT_TRUE(codepages.loadFolder(resources + "/codepage"));
    std::ifstream expectations(sourceDir + "/tests/brelmark/encoding/data/codepage_expectations.txt");
    ASSERT_TRUE(expectations.good());
    std::string line;
    int checked = 0;
    while (std::getline(expectations, line)) {
        if (line.empty() || line[0] == '%')
            continue;
        std::istringstream fields(line);
        std::string file;
        std::uint32_t code = 0, unicode = 0;
        fields >> file >> std::hex >> code >> unicode;
        std::ifstream in;
        ASSERT_TRUE(bm::openFileStream(in, resources + "/codepage/" + file + ".cpg")) << file;
        bm::Codepage codepage;
        ASSERT_TRUE(codepage.load(in)) << file;
        ASSERT_NE(codepages.find(codepage.name), nullptr) << file;
        EXPECT_EQ(codepage.unicodeAt(static_cast<std::int32_t>(code)), static_cast<std::int32_t>(unicode)) << line;
        ++checked;
    }
    EXPECT_GT(checked, 150);
}

TEST_F(ShippedData, CodepagesKeepTheBuiltInDepartures)
{
    const struct { const char *file; int code, unicode; } cases[] = {
        {"mac-roman", 0xBD, 0x2126}, {"windows-1253", 0xAA, 0xF8F9}, {"windows-1252", 0x8E, 0x8E},
        {"windows-1252", 0x02, 0}, {"symbol", 0x41, 0xF041}, {"windows-950", 0xC6A1, 0xF6B1},
    };
    for (const auto &c : cases) {
        std::ifstream in;
        bm::Codepage codepage;
        ASSERT_TRUE(bm::openFileStream(in, resources + "/codepage/" + c.file + ".cpg") && codepage.load(in));
        EXPECT_EQ(codepage.unicodeAt(c.code), c.unicode) << c.file << ' ' << c.code;
    }
}

TEST_F(ShippedData, EveryEncodingLoadsWithNamedCells)
{
    bm::Encodings encodings;
    ASSERT_TRUE(encodings.loadFolder(resources + "/encoding"));
    EXPECT_EQ(encodings.encodings.size(), 31u);
    for (const bm::Encoding &encoding : encodings.encodings)
        EXPECT_GT(encoding.codeToAtom.size(), 90u) << encoding.name;

    const bm::Encoding *western = encodings.findEncoding("MS Windows 1252 Western");
    ASSERT_NE(western, nullptr);
    EXPECT_EQ(western->nameAt(0x41), "A");
    EXPECT_EQ(western->nameAt(0x80), "Euro");
    EXPECT_EQ(western->unicodeAt(0xE9), 0xE9);
    EXPECT_EQ(western->windowsCharset, 0);
    const bm::Encoding *standard = encodings.findEncoding("Adobe Standard");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->nameAt(0x27), "quoteright");
}

TEST_F(ShippedData, RangesAliasesAndVendorsLoad)
{
    bm::UnicodeRanges ranges;
    ASSERT_TRUE(ranges.load(resources + "/data/uranges.dat"));
    const int latin = ranges.indexOf("Basic Latin");
    ASSERT_GE(latin, 0);
    EXPECT_EQ(ranges.ranges[static_cast<std::size_t>(latin)].last, 0x7F);
    EXPECT_FALSE(ranges.ranges[static_cast<std::size_t>(latin)].heading);
    EXPECT_EQ(ranges.indexOf("Basic Multilingual Plane"), 0);

    bm::Encodings tables;
    std::ifstream aliases, vendors;
    ASSERT_TRUE(bm::openFileStream(aliases, resources + "/data/alias.dat") && tables.loadAliases(aliases));
    const int aacute = tables.findAlias("Aacute", 0, false);
    ASSERT_GE(aacute, 0);
    EXPECT_EQ(tables.aliases[static_cast<std::size_t>(aacute)].aliasText, "A+acutecomb");
    ASSERT_TRUE(bm::openFileStream(vendors, resources + "/data/vendor.dat") && tables.loadVendorCodes(vendors));
    EXPECT_FALSE(tables.vendorNames.empty());
}

} // namespace
