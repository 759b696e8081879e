#include "brelmark/importer/FontImporter.h"

#include "ImporterTestFiles.h"
#include "TestFonts.h"
#include "brelmark/font/Font.h"
#include "brelmark/importer/ZipExtraction.h"
#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A driver over a zip written into a scratch folder, extracting below its own "temp".
class ArchiveImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        font_ = bmtest::readWholeFile(bmtest::dejaVuSans());
        ASSERT_FALSE(font_.empty());
        std::filesystem::create_directory(folder_ / "temp");
    }

    bool importZip(const std::vector<bmtest::ZipEntry> &entries)
    {
        const std::string zip = folder_ / "in/Fonts.zip";
        std::filesystem::create_directories(folder_ / "in");
        EXPECT_TRUE(bmtest::writeZip(zip, entries));
        importer_.setPath(zip);
        importer_.tempFolder = folder_ / "temp/";
        return importer_.run();
    }

    bool tempFolderIsEmpty() const { return std::filesystem::is_empty(folder_ / "temp"); }

    bmtest::TempFolder folder_;
    std::string font_;
    bm::FontImporter importer_;
};

TEST_F(ArchiveImport, ReadsAFontInASubfolderOnce)
{
    ASSERT_TRUE(importZip({{"family/", ""}, {"family/regular/DejaVu.ttf", font_}, {"readme.txt.md", "hello"}}));
    ASSERT_EQ(importer_.packages().size(), 1u);
    EXPECT_EQ(importer_.packages().front().font->glyphCount(), 6253);
    // The extracted files are gone, so the font records no path.
    EXPECT_EQ(importer_.packages().front().font->file.path, "");
    EXPECT_FALSE(importer_.inArchive);
    EXPECT_TRUE(tempFolderIsEmpty());
}

TEST_F(ArchiveImport, ReadsEveryFontOfTheArchive)
{
    ASSERT_TRUE(importZip({{"A.ttf", font_}, {"B.ttf", font_}}));
    EXPECT_EQ(importer_.packages().size(), 2u);
}

TEST_F(ArchiveImport, AnArchiveWithoutFontsGivesNothing)
{
    EXPECT_FALSE(importZip({{"readme.md", "hello"}}));
    EXPECT_TRUE(importer_.packages().empty());
}

TEST_F(ArchiveImport, EntriesLeadingOutsideAreNeverWritten)
{
    const std::string outsideName = "outside-" + std::filesystem::path(folder_.path()).filename().string() + ".ttf";
    const std::string absolute = folder_ / "absolute.ttf";
    const std::vector<std::vector<bmtest::ZipEntry>> archives = {
        {{"../" + outsideName, font_}},
        {{"a/../../" + outsideName, font_}},
        {{"..\\" + outsideName, font_}},
        {{absolute, font_}},
        {{"link.ttf", folder_ / "in/target.ttf", true}},
    };
    folder_.write("in/target.ttf", font_);
    for (const auto &entries : archives) {
        EXPECT_FALSE(importZip(entries)) << entries.front().name;
        EXPECT_TRUE(importer_.packages().empty()) << entries.front().name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / outsideName));
    EXPECT_FALSE(std::filesystem::exists(folder_ / ("temp/" + outsideName)));
    EXPECT_FALSE(std::filesystem::exists(absolute));
    EXPECT_TRUE(tempFolderIsEmpty());
}

TEST_F(ArchiveImport, ArchivesOverTheLimitsAreRefusedWhole)
{
    importer_.archiveLimits.maxEntries = 2;
    EXPECT_FALSE(importZip({{"A.ttf", font_}, {"b.txt", "b"}, {"c.txt", "c"}}));
    EXPECT_TRUE(importer_.packages().empty());

    importer_.archiveLimits.maxEntries = 10;
    importer_.archiveLimits.maxTotalBytes = font_.size() + 10;
    EXPECT_FALSE(importZip({{"A.ttf", font_}, {"padding.bin", std::string(11, 'x')}}));
    EXPECT_TRUE(importer_.packages().empty());
    EXPECT_TRUE(tempFolderIsEmpty());

    // Exactly at the limit is allowed.
    EXPECT_TRUE(importZip({{"A.ttf", font_}, {"padding.bin", std::string(10, 'x')}}));
}

TEST_F(ArchiveImport, ArchivesInsideArchivesStopAtTheNestingLimit)
{
    const std::string inner = folder_ / "inner.zip";
    ASSERT_TRUE(bmtest::writeZip(inner, {{"A.ttf", font_}}));
    importer_.archiveLimits.maxNesting = 1;
    EXPECT_FALSE(importZip({{"inner.zip", bmtest::readWholeFile(inner)}}));
    importer_.archiveLimits.maxNesting = 2;
    EXPECT_TRUE(importZip({{"inner.zip", bmtest::readWholeFile(inner)}}));
    EXPECT_EQ(importer_.packages().size(), 1u);
}

TEST_F(ArchiveImport, NeedsAnExistingTempFolderAndAReadableArchive)
{
    importer_.setPath(folder_.write("in/Fonts.zip", "not a zip"));
    importer_.tempFolder = folder_ / "temp/";
    EXPECT_FALSE(importer_.run());
    ASSERT_TRUE(bmtest::writeZip(folder_ / "in/Fonts.zip", {{"A.ttf", font_}}));
    importer_.tempFolder = folder_ / "no-such-folder/";
    EXPECT_FALSE(importer_.run());
    EXPECT_TRUE(importer_.packages().empty());
}

TEST(ZipExtraction, WritesTheSafeEntriesOnly)
{
    const bmtest::TempFolder folder;
    const std::string zip = folder / "x.zip";
    ASSERT_TRUE(bmtest::writeZip(zip, {{"a/b.txt", "b"},
                                       {"link.txt", "/etc/passwd", true},
                                       {"../up.txt", "up"},
                                       {"c\\d.txt", "d"},
                                       {"empty/", ""}}));
    std::filesystem::create_directory(folder / "out");
    EXPECT_EQ(bm::extractZipArchive(zip, folder / "out", bm::ArchiveLimits()), bm::ZipExtraction::extracted);
    EXPECT_EQ(bmtest::readWholeFile(folder / "out/a/b.txt"), "b");
    EXPECT_EQ(bmtest::readWholeFile(folder / "out/c/d.txt"), "d"); // a backslash separates folders
    EXPECT_TRUE(std::filesystem::is_directory(folder / "out/empty"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out/link.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "up.txt"));
    EXPECT_EQ(bm::extractZipArchive(folder / "missing.zip", folder / "out", bm::ArchiveLimits()),
              bm::ZipExtraction::cannotOpen);
}

TEST(ZipEntryNames, StayInsideTheExtractionFolder)
{
    struct NameCase {
        const char *name;
        bool safe;
    };
    const NameCase cases[] = {
        {"Font.ttf", true},       {"a/b/Font.ttf", true}, {"a/", true},         {"..hidden.ttf", true},
        {"a/..b/c", true},        {"./Font.ttf", true},   {"", false},          {"..", false},
        {"../Font.ttf", false},   {"a/../../b", false},   {"a/..", false},      {"a\\..\\b", false},
        {"/etc/passwd", false},   {"\\server\\x", false}, {"C:/x.ttf", false},  {"c:x.ttf", false},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(bm::isSafeEntryName(c.name), c.safe) << c.name;
}

} // namespace
