#include "brelmark/encoding/ScanInteger.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ScanInteger, ReadsLikeThePercentIConversion)
{
    const struct { const char *text; bool ok; std::int64_t value; std::size_t end; } cases[] = {
        {"65", true, 65, 2},
        {"  \t-0x1F rest", true, -31, 8},
        {"041", true, 33, 3},   // octal: 4 * 8 + 1
        {"09", true, 0, 1},     // 9 is no octal digit
        {"0x", true, 0, 1},     // no hex digit after the prefix: the 0 alone
        {"+7", true, 7, 2},
        {"x1", false, 0, 0},
        {"-", false, 0, 0},
        {"", false, 0, 0},
        {"99999999999999999999", true, std::numeric_limits<std::int64_t>::max(), 20},
    };
    for (const auto &c : cases) {
        std::size_t pos = 0;
        std::int64_t value = 0;
        EXPECT_EQ(bm::scanCInteger(c.text, pos, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(pos, c.end) << c.text;
    }
}

TEST(ScanInteger, ThirtyTwoBitFormRefusesWhatDoesNotFit)
{
    std::size_t pos = 0;
    std::int32_t value = 5;
    EXPECT_FALSE(bm::scanCInteger32("0x80000000", pos, value));
    EXPECT_EQ(pos, 0u);
    EXPECT_TRUE(bm::scanCInteger32("-0x80000000", pos, value));
    EXPECT_EQ(value, std::numeric_limits<std::int32_t>::min());
}

} // namespace
