#include "brelmark/files/FileWalk.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// top/ holds a plain file, a sub-folder, a ".ufo" package, a "__MACOSX" folder and a
// link to a folder outside top/.
class FileWalk : public testing::Test {
protected:
    void SetUp() override
    {
        temp.write("outside/secret.txt", "s");
        temp.write("top/file.txt", "f");
        temp.write("top/sub/deep.txt", "d");
        temp.write("top/x.ufo/inner.glif", "g");
        temp.write("top/__MACOSX/junk", "j");
        std::filesystem::create_directory_symlink(temp / "outside", temp / "top/outsideLink");
    }

    struct Call {
        std::string path;
        std::string relative; // "(null)" when none was passed
    };

    std::vector<Call> walk(bool recursive, const std::string *relative, bool stop, bool answer, bool *result = nullptr)
    {
        std::vector<Call> calls;
        const auto record = [&](const std::string &path, const std::string *rel) {
            calls.push_back({path.substr(temp.path().size() + 1), rel ? *rel : "(null)"});
            return answer;
        };
        const bool ran = bm::forEachFile(temp / "top", relative, recursive, record, stop);
        if (result)
            *result = ran;
        return calls;
    }

    static std::vector<std::string> pathsOf(const std::vector<Call> &calls)
    {
        std::vector<std::string> paths;
        for (const Call &call : calls)
            paths.push_back(call.path);
        return paths;
    }

    static long positionOf(const std::vector<std::string> &paths, const std::string &path)
    {
        return std::find(paths.begin(), paths.end(), path) - paths.begin();
    }

    bmtest::TempFolder temp;
};

TEST_F(FileWalk, RecursiveWalkReportsContentsFirstAndNeverLeavesTheTree)
{
    bool ran = false;
    std::vector<std::string> paths = pathsOf(walk(true, nullptr, false, true, &ran));
    EXPECT_TRUE(ran);
    EXPECT_LT(positionOf(paths, "top/sub/deep.txt"), positionOf(paths, "top/sub"));
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"top/file.txt", "top/outsideLink", "top/sub", "top/sub/deep.txt",
                                               "top/x.ufo"}));
}

TEST_F(FileWalk, RelativeFoldersFollowTheLevels)
{
    const std::string relative = "rel";
    for (const Call &call : walk(true, &relative, false, true))
        EXPECT_EQ(call.relative, call.path == "top/sub/deep.txt" ? "rel/sub" : "rel") << call.path;
    for (const Call &call : walk(true, nullptr, false, true))
        EXPECT_EQ(call.relative, "(null)") << call.path;
}

TEST_F(FileWalk, FlatWalkStaysAtTheTopLevel)
{
    std::vector<std::string> paths = pathsOf(walk(false, nullptr, false, true));
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"top/file.txt", "top/outsideLink", "top/sub", "top/x.ufo"}));
}

TEST_F(FileWalk, FalseFromTheCallbackStopsOnlyWhenAsked)
{
    bool ran = true;
    EXPECT_EQ(walk(false, nullptr, true, false, &ran).size(), 1u);
    EXPECT_FALSE(ran);
    EXPECT_EQ(walk(false, nullptr, false, false, &ran).size(), 4u);
    EXPECT_TRUE(ran);
}

TEST_F(FileWalk, MissingFolderCannotBeWalked)
{
    EXPECT_FALSE(bm::forEachFile(temp / "missing", nullptr, true, [](const std::string &, const std::string *) {
        return true;
    }, false));
}

} // namespace
