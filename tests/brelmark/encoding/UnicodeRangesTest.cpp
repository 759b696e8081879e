#include "brelmark/encoding/UnicodeRanges.h"

#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeRanges, LinesMakeHeadingsAndMembers)
{
    bmtest::TempFolder temp;
    const std::string path = temp.write("uranges.dat", "%%MORVANE UNICODE RANGES\r\n"
                                                       "% comment\n"
                                                       "0x0000,0xFFFF,BMP Basic Multilingual Plane\n"
                                                       "0x0000,0x007F, Basic Latin  \n"
                                                       "0x0080,0x00FF,\t Latin Supplement,extra\n"
                                                       "0x0100,0x00FF,Backwards\n"
                                                       "-1,5,Negative\n"
                                                       "0x0300\n"
                                                       "0x0370,0x03FF,   \n"
                                                       "x,010,Octal from nothing\n"
                                                       "0x0400,0x04FF\n");
    bm::UnicodeRanges ranges;
    ASSERT_TRUE(ranges.load(path));
    const struct { const char *name; int first, last; bool heading; } expected[] = {
        {"BMP Basic Multilingual Plane", 0, 0xFFFF, true},
        {"Basic Latin", 0, 0x7F, false},
        {"Latin Supplement", 0x80, 0xFF, false},
        {"", 0x370, 0x3FF, false},
        {"Octal from nothing", 0, 8, true},
        {"", 0x400, 0x4FF, false},
    };
    ASSERT_EQ(ranges.ranges.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(ranges.ranges[i].name, expected[i].name) << i;
        EXPECT_EQ(ranges.ranges[i].first, expected[i].first) << i;
        EXPECT_EQ(ranges.ranges[i].last, expected[i].last) << i;
        EXPECT_EQ(ranges.ranges[i].heading, expected[i].heading) << i;
    }

    // Headings are looked up without their first word.
    EXPECT_EQ(ranges.indexOf("Basic Multilingual Plane"), 0);
    EXPECT_EQ(ranges.indexOf("BMP Basic Multilingual Plane"), -1);
    EXPECT_EQ(ranges.indexOf("Basic Latin"), 1);
    EXPECT_EQ(ranges.indexOf("from nothing"), 4);
    EXPECT_EQ(ranges.indexOf("Cyrillic"), -1);

    EXPECT_FALSE(ranges.load(path));
}

TEST(UnicodeRanges, MissingFileOrHeaderLoadsNothing)
{
    bmtest::TempFolder temp;
    bm::UnicodeRanges ranges;
    EXPECT_FALSE(ranges.load(temp / "missing.dat"));
    EXPECT_FALSE(ranges.load(temp.write("bad.dat", "%%MORVANE UNICODE\n0,1,A\n")));
    EXPECT_TRUE(ranges.ranges.empty());
}

} // namespace
