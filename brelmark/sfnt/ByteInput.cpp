#include "brelmark/sfnt/ByteInput.h"

namespace ot {

ByteBuffer::ByteBuffer(const std::uint8_t *data, std::size_t size)
{
    // The get area is never written through: putback of a different byte fails.
    char *begin = const_cast<char *>(reinterpret_cast<const char *>(data));
    setg(begin, begin, begin + size);
}

ByteBuffer::pos_type ByteBuffer::seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode which)
{
    if (!(which & std::ios::in))
        return pos_type(off_type(-1));
    off_type base = 0;
    if (direction == std::ios::cur)
        base = gptr() - eback();
    else if (direction == std::ios::end)
        base = egptr() - eback();
    const off_type size = egptr() - eback();
    if (offset < -base || offset > size - base)
        return pos_type(off_type(-1));
    const off_type target = base + offset;
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

ByteBuffer::pos_type ByteBuffer::seekpos(pos_type position, std::ios::openmode which)
{
    return seekoff(off_type(position), std::ios::beg, which);
}

ByteInput::ByteInput(const std::uint8_t *data, std::size_t size)
    : detail::ByteBufferHolder(data, size), std::istream(&buffer)
{
}

ByteInput::ByteInput(const std::vector<std::uint8_t> &bytes) : ByteInput(bytes.data(), bytes.size()) {}

} // namespace ot
