#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <memory>

namespace ot {

namespace {

struct PngReadSource {
    const std::uint8_t *bytes;
    std::size_t size;
    std::size_t position;
};

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto *source = static_cast<PngReadSource *>(png_get_io_ptr(png));
    if (count > source->size - source->position)
        png_error(png, "PNG data ends early");
    std::copy(source->bytes + source->position, source->bytes + source->position + count, out);
    source->position += count;
}

void pngWriteToMemory(png_structp png, png_bytep in, png_size_t count)
{
    auto *target = static_cast<std::vector<std::uint8_t> *>(png_get_io_ptr(png));
    target->insert(target->end(), in, in + count);
}

void pngFlushNothing(png_structp) {}

// libpng would print every warning and error to standard error; the result tells enough.
void pngQuietWarning(png_structp, png_const_charp) {}

[[noreturn]] void pngQuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

std::uint8_t pngChannelByte(double channel)
{
    const double clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
    return static_cast<std::uint8_t>(std::lround(clamped * 255));
}

// Runs the decoder. libpng reports errors by longjmp, so everything with a destructor
// (the row pointers, the picture) belongs to the caller.
bool pngDecodeInto(png_structp png, png_infop info, PngReadSource &source, std::vector<png_bytep> &rows,
                   bm::Bitmap &picture)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, pngReadFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || std::uint64_t{width} * height > kMaxEmbeddedPngPixels)
        return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4)
        return false;
    picture.create(width, height, 32);
    rows.assign(height, nullptr);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = picture.data + std::size_t{y} * picture.bytesPerRow;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

bool pngEncodeInto(png_structp png, png_infop info, const std::vector<std::uint8_t> &rgba,
                   std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> &out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, pngWriteToMemory, pngFlushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (std::uint32_t y = 0; y < height; ++y)
        png_write_row(png, rgba.data() + std::size_t{y} * width * 4);
    png_write_end(png, info);
    return true;
}

std::vector<std::uint8_t> pngRgbaPixels(const bm::Bitmap &picture)
{
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t{picture.width} * picture.height * 4);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const bm::Color c = picture.pixel(x, y);
            for (double channel : {c.r, c.g, c.b, c.a})
                rgba.push_back(pngChannelByte(channel));
        }
    }
    return rgba;
}

} // namespace

bool readEmbeddedPng(const std::uint8_t *bytes, std::size_t size, bm::Bitmap &picture)
{
    picture = bm::Bitmap();
    if (!bytes || size < 8 || png_sig_cmp(bytes, 0, 8) != 0)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngQuietError, pngQuietWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    PngReadSource source{bytes, size, 0};
    std::vector<png_bytep> rows;
    const bool decoded = info && pngDecodeInto(png, info, source, rows, picture);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!decoded)
        picture = bm::Bitmap();
    return decoded;
}

bool writeEmbeddedPng(const bm::Bitmap &picture, std::vector<std::uint8_t> &png)
{
    png.clear();
    if (picture.isEmpty() || picture.width == 0 || picture.height == 0)
        return false;
    const std::vector<std::uint8_t> rgba = pngRgbaPixels(picture);
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngQuietError, pngQuietWarning);
    if (!writer)
        return false;
    png_infop info = png_create_info_struct(writer);
    const bool encoded = info && pngEncodeInto(writer, info, rgba, picture.width, picture.height, png);
    png_destroy_write_struct(&writer, info ? &info : nullptr);
    if (!encoded)
        png.clear();
    return encoded;
}

} // namespace ot
