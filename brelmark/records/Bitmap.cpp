#include "brelmark/records/Bitmap.h"

#include <algorithm>
#include <utility>

namespace bm {

namespace {

constexpr double kBitmapByteMax = 255;

double bitmapByteChannel(std::uint8_t v) { return v / kBitmapByteMax; }

} // namespace

Bitmap::Bitmap(const Bitmap &other) { assign(other); }

Bitmap::Bitmap(Bitmap &&other) noexcept
    : width(other.width), height(other.height), bitsPerPixel(other.bitsPerPixel),
      bytesPerRow(other.bytesPerRow), data(std::exchange(other.data, nullptr)),
      size(std::exchange(other.size, 0)), ownsData(std::exchange(other.ownsData, false))
{
}

Bitmap &Bitmap::operator=(const Bitmap &other)
{
    assign(other);
    return *this;
}

Bitmap &Bitmap::operator=(Bitmap &&other) noexcept
{
    if (this != &other) {
        release();
        width = other.width;
        height = other.height;
        bitsPerPixel = other.bitsPerPixel;
        bytesPerRow = other.bytesPerRow;
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
        ownsData = std::exchange(other.ownsData, false);
    }
    return *this;
}

Bitmap::~Bitmap() { release(); }

void Bitmap::release()
{
    if (ownsData)
        delete[] data;
    data = nullptr;
    size = 0;
    ownsData = false;
}

void Bitmap::create(std::uint32_t width_, std::uint32_t height_, std::uint32_t bitsPerPixel_)
{
    release();
    width = width_;
    height = height_;
    bitsPerPixel = bitsPerPixel_;
    bytesPerRow = static_cast<std::uint32_t>((std::uint64_t(width) * bitsPerPixel + 7) / 8);
    size = std::size_t(bytesPerRow) * height;
    if (size > 0) {
        data = new std::uint8_t[size]();
        ownsData = true;
    }
}

void Bitmap::assign(const Bitmap &other)
{
    if (this == &other)
        return;
    release();
    width = other.width;
    height = other.height;
    bitsPerPixel = other.bitsPerPixel;
    bytesPerRow = other.bytesPerRow;
    if (other.isEmpty())
        return;
    data = new std::uint8_t[other.size];
    std::copy(other.data, other.data + other.size, data);
    size = other.size;
    ownsData = true;
}

void Bitmap::assignData(std::uint32_t width_, std::uint32_t height_, std::uint32_t rowBytes,
                        std::uint32_t bitsPerPixel_, std::size_t byteCount, std::uint8_t *buffer)
{
    release();
    width = width_;
    height = height_;
    bitsPerPixel = bitsPerPixel_;
    bytesPerRow = rowBytes;
    data = buffer;
    size = buffer ? byteCount : 0;
    ownsData = buffer != nullptr;
}

void Bitmap::setBytes(const std::uint8_t *bytes, std::size_t count)
{
    if (!bytes || isEmpty())
        return;
    std::copy(bytes, bytes + std::min(count, size), data);
}

Color Bitmap::pixel(std::uint32_t x, std::uint32_t y) const
{
    if (x >= width || y >= height || isEmpty())
        return {};
    const std::size_t row = std::size_t(y) * bytesPerRow;
    if (bitsPerPixel == 1) {
        const std::size_t offset = row + x / 8;
        if (offset >= size)
            return {};
        return (data[offset] & (0x80u >> (x % 8))) ? Color(0, 0, 0, 1) : Color();
    }
    const std::size_t bytes = bitsPerPixel / 8;
    const std::size_t offset = row + std::size_t(x) * bytes;
    if (offset + bytes > size) // sizes that disagree with the data read nothing
        return {};
    const std::uint8_t *p = data + offset;
    switch (bitsPerPixel) {
    case 8:
        return {0, 0, 0, bitmapByteChannel(p[0])};
    case 24:
        return {bitmapByteChannel(p[0]), bitmapByteChannel(p[1]), bitmapByteChannel(p[2]), 1};
    case 32:
        return {bitmapByteChannel(p[0]), bitmapByteChannel(p[1]), bitmapByteChannel(p[2]),
                bitmapByteChannel(p[3])};
    default:
        return {};
    }
}

} // namespace bm
