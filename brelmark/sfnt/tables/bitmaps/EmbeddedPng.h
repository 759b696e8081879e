#pragma once

#include "brelmark/records/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

// Decodes PNG bytes into a 32-bit RGBA picture (row 0 on top). Corrupt or truncated data,
// or a picture above kMaxEmbeddedPngPixels, leaves the picture empty and gives false.
bool readEmbeddedPng(const std::uint8_t *bytes, std::size_t size, bm::Bitmap &picture);

// Encodes the picture as an 8-bit RGBA PNG (any depth the bitmap knows is converted);
// false and no bytes for an empty picture or an encoder failure.
bool writeEmbeddedPng(const bm::Bitmap &picture, std::vector<std::uint8_t> &png);

// Guards the decoder against headers that claim huge pictures in a few bytes.
constexpr std::uint64_t kMaxEmbeddedPngPixels = std::uint64_t{1} << 26;

} // namespace ot
