#include "brelmark/encoding/Codepages.h"
#include "brelmark/encoding/Encodings.h"
#include "brelmark/encoding/UnicodeRanges.h"
#include "brelmark/files/DataFolders.h"
#include "brelmark/files/FileChecks.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Paths = std::vector<std::string>;

TEST(DataFolders, SearchPathFromExplicitInputs)
{
    const struct { bm::DataFolderInputs inputs; Paths paths; } cases[] = {
        {{"/opt/m/bin", "/home/u", "", "", ""},
         {"/home/u/Documents/Morvane", "/opt/m/bin/Resources", "/home/u/.local/share/Morvane",
          "/usr/local/share/Morvane", "/usr/share/Morvane"}},
        {{"/opt/m/bin", "/home/u", "/x", "/a:relative::/b/:/a", "/data/mine"},
         {"/data/mine", "/opt/m/bin/Resources", "/x/Morvane", "/a/Morvane", "/b/Morvane"}},
        {{"/bin", "", "", "/usr/share", ""}, {"/bin/Resources", "/usr/share/Morvane"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::dataSearchPaths(c.inputs), c.paths) << c.inputs.dataPathSetting;
}

TEST(DataFolders, UserFolderGetsItsSubFoldersFoundInAnyLetterCase)
{
    bmtest::TempFolder temp;
    ASSERT_TRUE(bm::prepareUserDataFolder(temp / "user/Morvane"));
    for (const char *sub : {"Codepage", "Data", "Encoding", "Scripts"})
        EXPECT_TRUE(bm::isDirectory(temp / "user/Morvane/" + sub)) << sub;
    EXPECT_EQ(bm::dataSubFolder(temp / "user/Morvane", "encoding"), temp / "user/Morvane/Encoding");
    EXPECT_EQ(bm::dataSubFolder(temp / "user/Morvane", "missing"), temp / "user/Morvane/missing");
    EXPECT_FALSE(bm::prepareUserDataFolder(""));
}

// A user folder (capitalised sub-folders) and a shipped folder, both with data files.
class DataFolderLoading : public testing::Test {
protected:
    void SetUp() override
    {
        clearTables();
        temp.write("user/Encoding/mine.enc", "%%MORVANE ENCODING: 1; Zulu\nA\n");
        temp.write("user/Codepage/x.cpg", "%%MORVANE CODEPAGE: 1; Shared\n65 1\n");
        temp.write("user/Data/alias.dat", "%%MORVANE WRONG\nX Y\n");
        temp.write("user/Data/vendor.dat", "%%MORVANE OPENTYPE VENDOR CODES\nUSER User\n");
        temp.write("shipped/encoding/a.enc", "%%MORVANE ENCODING: 2; Alpha\nA\n");
        temp.write("shipped/codepage/x.cpg", "%%MORVANE CODEPAGE: 2; Shared\n65 2\n");
        temp.write("shipped/data/alias.dat", "%%MORVANE ALIASES\nAacute A+acutecomb\n");
        temp.write("shipped/data/vendor.dat", "%%MORVANE OPENTYPE VENDOR CODES\nSHIP Shipped\n");
        temp.write("shipped/data/uranges.dat", "%%MORVANE UNICODE RANGES\n0,127, Basic Latin\n");
        folders = {temp / "user", temp / "shipped", temp / "missing"};
    }
    void TearDown() override { clearTables(); }

    static void clearTables()
    {
        bm::Encodings::global() = bm::Encodings();
        bm::Codepages::global().codepages.clear();
        bm::UnicodeRanges::global().ranges.clear();
    }

    bmtest::TempFolder temp;
    Paths folders;
};

TEST_F(DataFolderLoading, EarlierFoldersWinAndEachDataFileLoadsOnce)
{
    bm::loadDataFolders(folders);
    const bm::Encodings &encodings = bm::Encodings::global();
    ASSERT_EQ(encodings.encodings.size(), 2u);
    EXPECT_EQ(*encodings.encodingAt(0), "Alpha");
    EXPECT_EQ(encodings.encodings[1].index, 1);
    ASSERT_EQ(bm::Codepages::global().codepages.size(), 1u);
    EXPECT_EQ(bm::Codepages::global().codepages[0].unicodeAt(65), 1);
    // The user's alias file is invalid, so the shipped one is read; the user's vendor
    // file is valid, so the shipped one is not.
    ASSERT_EQ(encodings.aliases.size(), 1u);
    EXPECT_EQ(encodings.vendorNames, (std::map<std::string, std::string>{{"USER", "User"}}));
    EXPECT_EQ(bm::UnicodeRanges::global().indexOf("Basic Latin"), 0);
}

TEST_F(DataFolderLoading, ReloadAfterExportReadsTheExportFolderFirstWithoutSorting)
{
    bm::loadDataFolders(folders);
    temp.write("export/encoding/z.enc", "%%MORVANE ENCODING: 3; Alpha\nB\n");
    temp.write("export/encoding/new.enc", "%%MORVANE ENCODING: 4; New\nB\n");
    bm::reloadEncodings(folders, temp / "export");
    const bm::Encodings &encodings = bm::Encodings::global();
    ASSERT_EQ(encodings.encodings.size(), 3u);
    EXPECT_EQ(encodings.findEncoding("Alpha")->id, 3);
    for (const bm::Encoding &encoding : encodings.encodings)
        EXPECT_EQ(encoding.index, -1) << encoding.name;
    EXPECT_EQ(encodings.aliases.size(), 1u);
}

TEST_F(DataFolderLoading, StartUpLoadsTheNameTableFromTheResourceFolder)
{
    temp.write("bin/Resources/standard.nam", "%%MORVANE NAMETABLE\n0x00C1 Aacute\n");
    temp.write("bin/Resources/encoding/e.enc", "%%MORVANE ENCODING: 5; Resource\nAacute 10\n");
    const bm::DataFolderInputs inputs{temp / "bin", temp / "home", "", "/nowhere", temp / "user"};
    const Paths searched = bm::loadStartUpData(inputs, "");
    ASSERT_GE(searched.size(), 2u);
    EXPECT_EQ(searched[0], temp / "user");
    const bm::Encoding *resource = bm::Encodings::global().findEncoding("Resource");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->unicodeAt(10), 0xC1);
}

} // namespace
