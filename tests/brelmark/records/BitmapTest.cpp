#include "brelmark/records/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

using bm::Bitmap;
using bm::Color;

namespace {

Bitmap bitmapWith(std::uint32_t width, std::uint32_t height, std::uint32_t bits,
                  const std::vector<std::uint8_t> &bytes)
{
    Bitmap b;
    b.create(width, height, bits);
    EXPECT_EQ(b.size, bytes.size());
    std::copy(bytes.begin(), bytes.end(), b.data);
    return b;
}

void expectColor(const Color &c, const Color &expected)
{
    EXPECT_DOUBLE_EQ(c.r, expected.r);
    EXPECT_DOUBLE_EQ(c.g, expected.g);
    EXPECT_DOUBLE_EQ(c.b, expected.b);
    EXPECT_DOUBLE_EQ(c.a, expected.a);
}

} // namespace

TEST(Bitmap, DefaultIsEmpty)
{
    const Bitmap b;
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(b.width, 0u);
    EXPECT_EQ(b.data, nullptr);
    expectColor(b.pixel(0, 0), Color());
}

TEST(Bitmap, CreatePadsRowsToWholeBytes)
{
    const struct { std::uint32_t width, height, bits, bytesPerRow; } cases[] = {
        {9, 2, 1, 2},  // 9 bits -> 2 bytes
        {3, 2, 8, 3},
        {3, 2, 24, 9},
        {3, 2, 32, 12},
    };
    for (const auto &c : cases) {
        Bitmap b;
        b.create(c.width, c.height, c.bits);
        EXPECT_EQ(b.bytesPerRow, c.bytesPerRow) << c.bits;
        EXPECT_EQ(b.size, std::size_t(c.bytesPerRow) * c.height) << c.bits;
        EXPECT_FALSE(b.isEmpty());
        EXPECT_TRUE(std::all_of(b.data, b.data + b.size, [](std::uint8_t v) { return v == 0; }));
    }
    Bitmap none;
    none.create(0, 5, 32);
    EXPECT_TRUE(none.isEmpty());
}

TEST(Bitmap, PixelReadsEachFormat)
{
    // 1 bit: 10 pixels a row, 2 bytes; row 1 is 0x40 0x40 (pixels 1 and 9 set).
    const Bitmap mono = bitmapWith(10, 2, 1, {0x80, 0x00, 0x40, 0x40});
    // 8 bits: alpha only. 24 bits: opaque colour. 32 bits: four channels in byte order.
    const Bitmap gray = bitmapWith(2, 1, 8, {0, 51});
    const Bitmap rgb = bitmapWith(1, 2, 24, {0, 0, 0, 255, 51, 0});
    const Bitmap rgba = bitmapWith(1, 1, 32, {255, 0, 102, 51});

    const struct { const Bitmap *bitmap; std::uint32_t x, y; Color expected; } cases[] = {
        {&mono, 0, 0, {0, 0, 0, 1}},
        {&mono, 1, 0, {}},
        {&mono, 1, 1, {0, 0, 0, 1}},
        {&mono, 9, 1, {0, 0, 0, 1}},
        {&mono, 8, 1, {}},
        {&gray, 1, 0, {0, 0, 0, 0.2}}, // 51 / 255
        {&gray, 0, 0, {}},
        {&rgb, 0, 1, {1, 0.2, 0, 1}},
        {&rgb, 0, 0, {0, 0, 0, 1}},
        {&rgba, 0, 0, {1, 0, 0.4, 0.2}},
        // Outside the bitmap.
        {&mono, 10, 0, {}},
        {&gray, 0, 1, {}},
        {&rgba, 1, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitmap->bitsPerPixel << " bits at " << c.x << "," << c.y);
        expectColor(c.bitmap->pixel(c.x, c.y), c.expected);
    }
}

TEST(Bitmap, CopiesOwnTheirPixels)
{
    Bitmap original = bitmapWith(2, 1, 8, {10, 20});
    const Bitmap copy = original;
    Bitmap assigned;
    assigned.create(4, 4, 32);
    assigned.assign(original);
    original.data[0] = 99;

    for (const Bitmap *b : {&copy, static_cast<const Bitmap *>(&assigned)}) {
        EXPECT_NE(b->data, original.data);
        EXPECT_TRUE(b->ownsData);
        EXPECT_EQ(b->width, 2u);
        EXPECT_EQ(b->bitsPerPixel, 8u);
        ASSERT_EQ(b->size, 2u);
        EXPECT_EQ(b->data[0], 10);
        EXPECT_EQ(b->data[1], 20);
    }

    assigned.assign(Bitmap());
    EXPECT_TRUE(assigned.isEmpty());
}

TEST(Bitmap, BorrowedPixelsAreCopiedButNotFreed)
{
    std::uint8_t pixels[] = {255, 0, 0, 255};
    Bitmap view;
    view.width = 1;
    view.height = 1;
    view.bitsPerPixel = 32;
    view.bytesPerRow = 4;
    view.data = pixels;
    view.size = sizeof pixels;
    {
        const Bitmap copy = view;
        EXPECT_TRUE(copy.ownsData);
        EXPECT_NE(copy.data, pixels);
        expectColor(copy.pixel(0, 0), Color(1, 0, 0, 1));
    }
    Bitmap moved = std::move(view);
    EXPECT_EQ(moved.data, pixels);
    EXPECT_FALSE(moved.ownsData);
    EXPECT_TRUE(view.isEmpty());
}

namespace {

TEST(Bitmap, AssignedBuffersKeepTheirRowLength)
{
    Bitmap b;
    auto *buffer = new std::uint8_t[8]{1, 2, 3, 0, 4, 5, 6, 0};
    b.assignData(1, 2, 4, 24, 8, buffer);
    EXPECT_TRUE(b.ownsData);
    EXPECT_EQ(b.bytesPerRow, 4u);
    EXPECT_EQ(b.pixel(0, 1).r, 4 / 255.0);
    const Bitmap copy(b);
    EXPECT_EQ(copy.bytesPerRow, 4u);
}

TEST(Bitmap, SetBytesCopiesNoMoreThanTheBitmapHolds)
{
    Bitmap b;
    b.create(2, 1, 8);
    const std::uint8_t bytes[] = {7, 8, 9};
    b.setBytes(bytes, sizeof bytes);
    EXPECT_EQ(b.data[0], 7);
    EXPECT_EQ(b.data[1], 8);
    Bitmap empty;
    empty.setBytes(bytes, sizeof bytes);
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
