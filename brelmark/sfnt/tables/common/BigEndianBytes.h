#pragma once

#include "brelmark/sfnt/BinaryStream.h"

#include <cstdint>
#include <vector>

namespace ot {

// A table laid out in memory first, where later fields point back at earlier ones.
struct BigEndianBytes {
    std::vector<std::uint8_t> bytes;

    void u8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v)
    {
        u8(v >> 8 & 0xFF);
        u8(v & 0xFF);
    }
    void u32(std::uint32_t v)
    {
        u16(v >> 16);
        u16(v & 0xFFFF);
    }
    void append(const std::vector<std::uint8_t> &more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void patchU32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    }
    std::uint32_t size() const { return static_cast<std::uint32_t>(bytes.size()); }
    void writeTo(const BinaryStream &s) const
    {
        for (std::uint8_t b : bytes)
            s.writeByte(b);
    }
};

} // namespace ot
