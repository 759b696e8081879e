#include "brelmark/files/TextLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> allLines(const std::string &bytes)
{
    std::istringstream in(bytes);
    std::vector<std::string> lines;
    std::string line;
    while (in.good()) {
        const std::int32_t length = bm::readLine(in, line);
        EXPECT_EQ(length, static_cast<std::int32_t>(line.size()));
        lines.push_back(line);
    }
    return lines;
}

TEST(TextLines, ReadLineEndsAtAnyLineEndAndSkipsBlankLines)
{
    using Lines = std::vector<std::string>;
    const struct { std::string bytes; Lines lines; } cases[] = {
        {"a\r\n\nb", {"a", "b"}},
        {"a\n", {"a"}},
        {"\r\rz", {"", "z"}},
        {std::string("x\0y", 3), {"x", "y"}},
        {"", {""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(allLines(c.bytes), c.lines) << c.bytes;

    std::istringstream done("");
    done.setstate(std::ios::eofbit);
    std::string line = "old";
    EXPECT_EQ(bm::readLine(done, line), 0);
    EXPECT_EQ(line, "");
}

TEST(TextLines, BoundedLineSkipsAnOverLongLineAndGoesOn)
{
    std::istringstream in("short\n" + std::string(11, 'x') + "\nafter\r\nlast");
    std::string line;
    EXPECT_EQ(bm::readBoundedLine(in, line, 10), bm::BoundedLine::complete);
    EXPECT_EQ(line, "short");
    EXPECT_EQ(bm::readBoundedLine(in, line, 10), bm::BoundedLine::tooLong);
    EXPECT_EQ(line, "");
    EXPECT_EQ(bm::readBoundedLine(in, line, 10), bm::BoundedLine::complete);
    EXPECT_EQ(line, "after\r");
    EXPECT_EQ(bm::readBoundedLine(in, line, 10), bm::BoundedLine::complete);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(bm::readBoundedLine(in, line, 10), bm::BoundedLine::end);

    std::istringstream exact(std::string(10, 'y') + "\n");
    EXPECT_EQ(bm::readBoundedLine(exact, line, 10), bm::BoundedLine::complete);
}

} // namespace
