#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <vector>

namespace ot {

// A read-only, seekable stream buffer over bytes it does not own. Seeking outside the
// bytes fails (the end itself is a valid position).
class ByteBuffer : public std::streambuf {
public:
    ByteBuffer(const std::uint8_t *data, std::size_t size);

protected:
    pos_type seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode which) override;
    pos_type seekpos(pos_type position, std::ios::openmode which) override;
};

namespace detail {
// Constructs the buffer before the stream that uses it.
struct ByteBufferHolder {
    ByteBufferHolder(const std::uint8_t *data, std::size_t size) : buffer(data, size) {}
    ByteBuffer buffer;
};
} // namespace detail

// An input stream over a file read into memory once; the bytes must outlive the stream.
class ByteInput : private detail::ByteBufferHolder, public std::istream {
public:
    ByteInput(const std::uint8_t *data, std::size_t size);
    explicit ByteInput(const std::vector<std::uint8_t> &bytes);
    ByteInput(const ByteInput &) = delete;
    ByteInput &operator=(const ByteInput &) = delete;
};

} // namespace ot
