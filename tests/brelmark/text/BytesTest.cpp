#include "brelmark/text/Bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(Bytes, ComparesVectors)
{
    EXPECT_TRUE(bm::bytesEqual({}, {}));
    EXPECT_TRUE(bm::bytesEqual({1, 2}, {1, 2}));
    EXPECT_FALSE(bm::bytesEqual({1, 2}, {1, 2, 0}));
    EXPECT_FALSE(bm::bytesEqual({1, 2}, {1, 3}));
}

TEST(Bytes, SwapsOnlyTheGivenCount)
{
    std::uint8_t a[] = {1, 2, 3};
    std::uint8_t b[] = {7, 8, 9};
    bm::swapBytes(a, b, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(a, a + 3), (std::vector<std::uint8_t>{7, 8, 3}));
    EXPECT_EQ(std::vector<std::uint8_t>(b, b + 3), (std::vector<std::uint8_t>{1, 2, 9}));

    bm::swapBytes(a, nullptr, 3);
    bm::swapBytes(nullptr, b, 3);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(b[0], 1);
}
