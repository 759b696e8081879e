#pragma once

#include "brelmark/records/Color.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace bm {

// A raster picture. Rows follow each other `bytesPerRow` apart, row 0 first. The pixels
// are either owned (freed with the bitmap) or borrowed from their producer (`ownsData`
// false). Copies always own a deep copy of the pixels.
struct Bitmap {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerPixel = 0; // 1, 8, 24 or 32
    std::uint32_t bytesPerRow = 0;
    std::uint8_t *data = nullptr;
    std::size_t size = 0; // bytes at data
    bool ownsData = false;

    Bitmap() = default;
    Bitmap(const Bitmap &other);
    Bitmap(Bitmap &&other) noexcept;
    Bitmap &operator=(const Bitmap &other);
    Bitmap &operator=(Bitmap &&other) noexcept;
    ~Bitmap();

    bool isEmpty() const { return data == nullptr || size == 0; }
    // Sizes the bitmap (rows padded to whole bytes) with owned, cleared pixels.
    void create(std::uint32_t width_, std::uint32_t height_, std::uint32_t bitsPerPixel_);
    // Deep copy of other; owned pixels are freed first.
    void assign(const Bitmap &other);
    // Takes over a buffer made with new[] holding byteCount bytes of rows rowBytes apart.
    void assignData(std::uint32_t width_, std::uint32_t height_, std::uint32_t rowBytes, std::uint32_t bitsPerPixel_,
                    std::size_t byteCount, std::uint8_t *buffer);
    // Copies raw pixel bytes from the start; no more than the bitmap holds.
    void setBytes(const std::uint8_t *bytes, std::size_t count);

    // The pixel at column x of row y, each channel 0..1: 1 bit gives alpha only (most
    // significant bit first), 8 bits alpha only, 24 bits opaque colour, 32 bits all four
    // channels in byte order. Outside the bitmap: all zero.
    Color pixel(std::uint32_t x, std::uint32_t y) const;
    // A sketch of the first 20 rows and columns: "[]" for pixels at least half opaque.
    void writeText(std::ostream &out) const;

private:
    void release();
};

} // namespace bm
