#pragma once

#include "brelmark/sfnt/Exception.h"

#include <cstddef>
#include <cstdint>

namespace ot {

// Big-endian reads from bytes in memory that never pass their end: a read or seek
// outside them throws kReadError.
class ByteCursor {
public:
    ByteCursor(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    const std::uint8_t *data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t position() const { return position_; }
    std::size_t left() const { return size_ - position_; }
    bool holds(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }

    void seek(std::size_t at)
    {
        if (at > size_)
            throw Exception{kReadError};
        position_ = at;
    }
    void skip(std::size_t count) { seek(require(count) + count); }

    std::uint8_t u8()
    {
        const std::size_t at = require(1);
        ++position_;
        return data_[at];
    }
    std::uint16_t u16()
    {
        const std::size_t at = require(2);
        position_ += 2;
        return static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]);
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32()
    {
        const std::uint32_t high = u16();
        return high << 16 | u16();
    }
    // The u16 at a position, the cursor left where it is.
    std::uint16_t u16At(std::size_t at) const
    {
        if (!holds(at, 2))
            throw Exception{kReadError};
        return static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]);
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t position_ = 0;

    std::size_t require(std::size_t count) const
    {
        if (!holds(position_, count))
            throw Exception{kReadError};
        return position_;
    }
};

} // namespace ot
