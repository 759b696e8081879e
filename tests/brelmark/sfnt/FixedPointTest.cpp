#include "brelmark/sfnt/FixedPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

TEST(FixedPoint, ConvertsToF2Dot14)
{
    const struct { double x; std::int16_t word; } cases[] = {
        {0.0, 0},
        {1.0, 16384},
        {0.5, 8192},
        {-0.5, -8192},   // 0xE000: rounding is symmetric about zero
        {-1.0, -16384},  // 0xC000
        {1.75, 0x7000},
        {32767 / 16384.0, 32767},
        {-2.0, -32768},
        {2.0, 32767},    // beyond the format: clamped
        {-3.5, -32768},
        {1.5 / 16384, 2},   // x·16384 = 1.5, half away from zero
        {-1.5 / 16384, -2},
        {0.4 / 16384, 0},
        {-0.6 / 16384, -1},
        {std::nan(""), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::toF2Dot14(c.x), c.word) << c.x;
}

TEST(FixedPoint, ReadsF2Dot14)
{
    const struct { std::uint16_t word; double x; } cases[] = {
        {0x7FFF, 32767 / 16384.0}, // 1 + 16383/16384
        {0x7000, 1.75},
        {0x0001, 1 / 16384.0},
        {0x0000, 0.0},
        {0xFFFF, -1 / 16384.0},    // -1 + 16383/16384
        {0xC000, -1.0},
        {0x8000, -2.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::fromF2Dot14(static_cast<std::int16_t>(c.word)), c.x) << std::hex << c.word;
}

TEST(FixedPoint, ConvertsToFixed)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    const struct { double x; std::uint32_t word; } cases[] = {
        {1.0, 0x00010000},
        {0.5, 0x00008000},
        {-1.5, 0xFFFE8000},   // integer part -2, fraction one half
        {-0.25, 0xFFFFC000},  // -1 and three quarters
        {-1e-9, 0xFFFFFFFF},  // -1 and the largest fraction: truncation toward minus infinity
        {1.0 / 65536 * 0.9, 0},
        {32767.5, 0x7FFF8000},
        {-32768.0, 0x80000000},
        {40000.0, static_cast<std::uint32_t>(highest)},
        {-40000.0, static_cast<std::uint32_t>(lowest)},
        {std::nan(""), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(bm::toFixed(c.x)), c.word) << c.x;
}
