#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/time.h>

namespace {

TEST(FileChecks, TellFoldersFilesAndLinksApart)
{
    bmtest::TempFolder temp;
    const std::string file = temp.write("file.txt", "x");
    std::filesystem::create_directory(temp / "folder");
    std::filesystem::create_directory_symlink(temp / "folder", temp / "folderLink");
    std::filesystem::create_symlink(temp / "gone", temp / "dangling");

    const struct { std::string path; bool directory, link, exists, readable; } cases[] = {
        {"", false, false, false, false},
        {temp / "missing", false, false, false, false},
        {file, false, false, true, true},
        {temp / "folder", true, false, true, false},
        {temp / "folderLink", true, true, true, false},
        {temp / "dangling", false, true, true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bm::isDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(bm::isSymbolicLink(c.path), c.link) << c.path;
        EXPECT_EQ(bm::pathExists(c.path), c.exists) << c.path;
        EXPECT_EQ(bm::fileReadable(c.path), c.readable) << c.path;
    }
}

TEST(FileChecks, ModificationTimeInSecondsSince1970)
{
    bmtest::TempFolder temp;
    const std::string file = temp.write("file.txt", "x");
    const timeval times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimes(file.c_str(), times), 0);
    EXPECT_EQ(bm::fileModificationTime(file), 1000000000);
    EXPECT_EQ(bm::fileModificationTime(""), 0);
    EXPECT_EQ(bm::fileModificationTime(temp / "missing"), 0);
}

TEST(FileStreams, OpenOrSetTheFailBit)
{
    bmtest::TempFolder temp;
    std::ofstream out;
    ASSERT_TRUE(bm::openOutputFileStream(out, temp / "new.txt"));
    out << "written";
    out.close();

    std::ifstream in;
    ASSERT_TRUE(bm::openFileStream(in, temp / "new.txt"));
    std::string word;
    in >> word;
    EXPECT_EQ(word, "written");

    std::fstream both;
    EXPECT_TRUE(bm::openIOFileStream(both, temp / "new.txt", std::ios::in | std::ios::out));

    std::ifstream missing;
    EXPECT_FALSE(bm::openFileStream(missing, temp / "missing.txt"));
    EXPECT_TRUE(missing.fail());
}

} // namespace
