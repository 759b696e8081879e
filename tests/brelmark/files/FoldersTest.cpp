#include "brelmark/files/FileChecks.h"
#include "brelmark/files/Folders.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Folders, CreateDirectoriesMakesEveryMissingLevel)
{
    bmtest::TempFolder temp;
    fs::create_directory(temp / "a");
    EXPECT_TRUE(bm::createDirectories(temp / "a/b/c/"));
    EXPECT_TRUE(bm::isDirectory(temp / "a/b/c"));
    EXPECT_TRUE(bm::createDirectories(temp / "a/b/c"));
    EXPECT_FALSE(bm::createDirectories(""));
}

TEST(Folders, CreateDirectoriesReportsTheLevelThatCannotBeMade)
{
    bmtest::TempFolder temp;
    temp.write("a", "a file, not a folder");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bm::createDirectories(temp / "a/b/c/"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "File error: couldn't create directory " + (temp / "a/b") + "\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bm::createDirectories(temp / "a"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "File error: couldn't create directory " + (temp / "a") + "\n");
}

// temp/tree holds a file, a sub-folder, and links to a folder and a file outside it.
class FolderLinks : public testing::Test {
protected:
    void SetUp() override
    {
        temp.write("outside/keep.txt", "keep");
        temp.write("tree/sub/x.txt", "x");
        temp.write("tree/.hidden", "h");
        fs::create_directory_symlink(temp / "outside", temp / "tree/outsideLink");
        fs::create_symlink(temp / "outside/keep.txt", temp / "tree/fileLink");
    }

    bool outsideIntact() const { return readAll(temp / "outside/keep.txt") == "keep"; }

    bmtest::TempFolder temp;
};

TEST_F(FolderLinks, RemoveTreeDeletesLinksNotWhatTheyPointAt)
{
    testing::internal::CaptureStdout();
    bm::removeDirectoryTree(temp / "tree");
    const std::string announced = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(bm::pathExists(temp / "tree"));
    EXPECT_TRUE(outsideIntact());
    EXPECT_NE(announced.find(temp / "tree/sub directory\n"), std::string::npos);
    EXPECT_NE(announced.find(temp / "tree/sub/x.txt file\n"), std::string::npos);
    EXPECT_NE(announced.find(temp / "tree/outsideLink file\n"), std::string::npos);
}

TEST_F(FolderLinks, RemoveTreeOfALinkRemovesTheLinkOnly)
{
    bm::removeDirectoryTree(temp / "tree/outsideLink");
    EXPECT_FALSE(bm::pathExists(temp / "tree/outsideLink"));
    EXPECT_TRUE(outsideIntact());
}

TEST_F(FolderLinks, CopyDirectoryCopiesLinksAsLinksAndLeavesHiddenEntries)
{
    ASSERT_TRUE(bm::copyDirectory(temp / "tree", temp / "copy"));
    EXPECT_EQ(readAll(temp / "copy/sub/x.txt"), "x");
    EXPECT_FALSE(bm::pathExists(temp / "copy/.hidden"));
    ASSERT_TRUE(bm::isSymbolicLink(temp / "copy/outsideLink"));
    EXPECT_EQ(fs::read_symlink(temp / "copy/outsideLink").string(), temp / "outside");
    EXPECT_TRUE(bm::isSymbolicLink(temp / "copy/fileLink"));
}

TEST_F(FolderLinks, CopyDirectoryAnswersFalseWhenACopyFails)
{
    temp.write("copy/sub/x.txt", "already there");
    EXPECT_FALSE(bm::copyDirectory(temp / "tree", temp / "copy"));
    EXPECT_EQ(readAll(temp / "copy/sub/x.txt"), "already there");
    // The other entries are copied all the same.
    EXPECT_TRUE(bm::isSymbolicLink(temp / "copy/outsideLink"));
    EXPECT_FALSE(bm::copyDirectory(temp / "missing", temp / "copy2"));
}

} // namespace
