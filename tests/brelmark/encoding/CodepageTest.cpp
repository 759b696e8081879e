#include "brelmark/encoding/Codepages.h"

#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

bm::Codepage codepageFrom(const std::string &text, bool *loaded = nullptr)
{
    std::istringstream in(text);
    bm::Codepage codepage;
    const bool ok = codepage.load(in);
    if (loaded)
        *loaded = ok;
    return codepage;
}

TEST(Codepage, HeaderGivesNumberAndName)
{
    const struct { const char *header; bool ok; int number; const char *name; } cases[] = {
        {"%%MORVANE CODEPAGE: 1252; Western   ", true, 1252, "Western"},
        {"%%MORVANE CODEPAGE: 1252 Western", false, 0xFFFF, ""},
        {"%%MORVANE CODEPAGE: ", false, 0xFFFF, ""},
        {"\xEF\xBB\xBF%%MORVANE CODEPAGE: 1; BOM", false, 0xFFFF, ""},
        {"%%MORVANE CODEPAGE: abc; Unnumbered", true, 0xFFFF, "Unnumbered"},
        {"%%MORVANE CODEPAGE: 70000; Too big", true, 0xFFFF, "Too big"},
    };
    for (const auto &c : cases) {
        bool loaded = false;
        const bm::Codepage codepage = codepageFrom(std::string(c.header) + "\n65 65\n", &loaded);
        EXPECT_EQ(loaded, c.ok) << c.header;
        EXPECT_EQ(codepage.number, c.number) << c.header;
        EXPECT_EQ(codepage.name, c.name) << c.header;
    }
}

TEST(Codepage, LinesMapCodesInBlocks)
{
    const bm::Codepage codepage = codepageFrom("%%MORVANE CODEPAGE: 1; Test\r\n"
                                               "%%GROUP: First\n%%GROUP:  Second \n%%Source: here\n% comment\n"
                                               "0x41 0x391 trailing text\n"
                                               "0101 66\n"             // octal 0101 is 65: replaces the line above
                                               "0x10041 0x4E00\n"
                                               "0x1000000 1\n-1 1\n"  // outside 0..0xFFFFFF
                                               "0x42\nword 5\n\n\n"
                                               "0x10042 0x4E01\n");
    EXPECT_EQ(codepage.group, "Second");
    EXPECT_EQ(codepage.source, "here");
    EXPECT_EQ(codepage.unicodeAt(0x41), 66);
    EXPECT_EQ(codepage.unicodeAt(0x42), 0);
    EXPECT_EQ(codepage.unicodeAt(0x10041), 0x4E00);
    EXPECT_EQ(codepage.unicodeAt(0x10042), 0x4E01);
    EXPECT_EQ(codepage.unicodeAt(0x1000000), 0);
    ASSERT_EQ(codepage.moreBlocks.size(), 1u);
    EXPECT_EQ(codepage.moreBlocks[0].high, 0x100);
}

TEST(Codepages, FirstFileOfANameWinsAndOnlyCpgFilesCount)
{
    bmtest::TempFolder temp;
    temp.write("user/codepage/mine.cpg", "%%MORVANE CODEPAGE: 1; Shared\n65 1\n");
    temp.write("user/codepage/notes.txt", "%%MORVANE CODEPAGE: 2; Text file\n");
    temp.write("user/codepage/sub/upper.CPG", "%%MORVANE CODEPAGE: 3; Upper\n");
    temp.write("shipped/codepage/theirs.cpg", "%%MORVANE CODEPAGE: 4; Shared\n65 2\n");

    bm::Codepages codepages;
    EXPECT_TRUE(codepages.loadFolder(temp / "user/codepage"));
    EXPECT_TRUE(codepages.loadFolder(temp / "shipped/codepage"));
    EXPECT_FALSE(codepages.loadFolder(temp / "missing"));
    ASSERT_EQ(codepages.codepages.size(), 2u);
    int position = -1;
    const bm::Codepage *shared = codepages.find("Shared", &position);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->unicodeAt(65), 1);
    EXPECT_NE(codepages.find("Upper"), nullptr);
    EXPECT_EQ(codepages.find("Text file", &position), nullptr);
    EXPECT_EQ(position, -1);
}

TEST(Codepages, SortPutsGroupsFirstAndUngroupedIbmPagesInGroupIbm)
{
    bm::Codepages codepages;
    const struct { const char *name, *group; } records[] = {
        {"Zeta", ""}, {"IBM 850", ""}, {"Beta", "Windows"}, {"Alpha", "Windows"}, {"Other", "Apple"},
        {"Alpha", ""}, {"Mid", "IBM"},
    };
    for (const auto &r : records) {
        codepages.codepages.emplace_back();
        codepages.codepages.back().name = r.name;
        codepages.codepages.back().group = r.group;
    }
    codepages.sort();
    std::vector<std::string> order;
    for (int i = 0; codepages.codepageAt(i); ++i) {
        order.push_back(*codepages.codepageAt(i));
        EXPECT_EQ(codepages.codepages[static_cast<std::size_t>(i)].index, i);
    }
    // Groups: Apple, IBM (IBM 850 sorts as if grouped), Windows; then the ungrouped.
    EXPECT_EQ(order, (std::vector<std::string>{"Other", "IBM 850", "Mid", "Alpha", "Beta", "Alpha", "Zeta"}));
    EXPECT_EQ(codepages.codepageAt(-1), nullptr);
}

} // namespace
