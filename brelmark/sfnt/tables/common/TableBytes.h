#pragma once

#include <cstdint>
#include <vector>

namespace ot {

struct BinaryStream;

// The bytes of a table at offset in the input: length bytes, or everything that is left
// when the length is unknown (0, a table read from a bare byte string). kReadError when
// the input holds fewer.
std::vector<std::uint8_t> tableBytes(const BinaryStream &stream, std::uint32_t offset, std::uint32_t length);

} // namespace ot
