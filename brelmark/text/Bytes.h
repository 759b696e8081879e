#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bm {

// Same length and content; two empty vectors are equal.
bool bytesEqual(const std::vector<std::uint8_t> &a, const std::vector<std::uint8_t> &b);
// Exchanges the first n bytes of two non-overlapping buffers; nothing when either is null.
void swapBytes(void *a, void *b, std::size_t n);

} // namespace bm
