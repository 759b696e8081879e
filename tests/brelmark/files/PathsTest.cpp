#include "brelmark/files/Paths.h"
#include "brelmark/files/WideText.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Paths, SplitAtTheLastSeparatorOfEitherKind)
{
    const struct { const char *path, *folder, *name; } cases[] = {
        {"C:/fonts\\a.otf", "C:/fonts\\", "a.otf"},
        {"a.otf", "", "a.otf"},
        {"/x/", "/x/", ""},
        {"x\\y/z", "x\\y/", "z"},
    };
    for (const auto &c : cases) {
        std::string folder = "old", name = "old";
        bm::splitPath(c.path, folder, name);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

TEST(Paths, PartsCutTheExtensionAtTheLastPointOfTheName)
{
    const struct { const char *path, *folder, *name, *extension; } cases[] = {
        {"/x/y/Font.Bold.ufo", "/x/y/", "Font.Bold", ".ufo"},
        {".hidden", "", "", ".hidden"},
        {"dir.d/file", "dir.d/", "file", ""},
        {"a\\b.C", "a\\", "b", ".C"},
    };
    bm::PathParts parts;
    for (const auto &c : cases) {
        parts.parse(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.extension, c.extension) << c.path;
    }
}

TEST(Paths, AbsolutePathResolvesTheFolderOnly)
{
    bmtest::TempFolder temp;
    std::filesystem::create_directory(temp / "real");
    std::filesystem::create_directory_symlink(temp / "real", temp / "link");
    const std::string canonicalTemp = std::filesystem::canonical(temp.path()).string();

    std::string result;
    ASSERT_TRUE(bm::absolutePath(temp / "link/missing.txt", result));
    EXPECT_EQ(result, canonicalTemp + "/real/missing.txt");
    ASSERT_TRUE(bm::absoluteFolder(temp / "link", result));
    EXPECT_EQ(result, canonicalTemp + "/real");

    ASSERT_TRUE(bm::absolutePath("plain.txt", result));
    EXPECT_EQ(result, std::filesystem::current_path().string() + "/plain.txt");

    result = "untouched";
    EXPECT_FALSE(bm::absolutePath(temp / "nowhere/a.txt", result));
    EXPECT_FALSE(bm::absoluteFolder(temp.write("file.txt", "x"), result));
    EXPECT_EQ(result, "untouched");
}

TEST(Paths, CurrentDirectoryFollowsChangeDirectory)
{
    bmtest::TempFolder temp;
    std::string before;
    ASSERT_TRUE(bm::currentDirectory(before));
    ASSERT_EQ(bm::changeDirectory(temp.path()), 0);
    std::string inside;
    EXPECT_TRUE(bm::currentDirectory(inside));
    EXPECT_EQ(bm::changeDirectory(before), 0);
    EXPECT_EQ(inside, std::filesystem::canonical(temp.path()).string());
    EXPECT_EQ(bm::changeDirectory(temp / "missing"), -1);
}

TEST(WideText, ConvertsBothWaysAndReplacesWhatIsIllFormed)
{
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // A, e acute, euro, U+1F600
    const std::u16string wide = bm::toWide(text);
    EXPECT_EQ(wide, (std::u16string{u'A', 0xE9, 0x20AC, 0xD83D, 0xDE00}));
    EXPECT_EQ(bm::toNarrow(wide), text);

    EXPECT_EQ(bm::toWide("a\xE9z"), (std::u16string{u'a', 0xFFFD, u'z'}));
    EXPECT_EQ(bm::toWide(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(bm::toNarrow(std::u16string{u'a', 0xD800, u'b'}), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(bm::toNarrow(std::u16string(u"xy\0z", 4)), "xy");
}

} // namespace
