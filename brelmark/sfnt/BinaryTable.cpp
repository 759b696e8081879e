#include "brelmark/sfnt/BinaryTable.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"

#include <istream>
#include <ostream>

namespace ot {

tBinary::tBinary(Tag t, const std::vector<std::uint8_t> &bytes) : Table(t), data(bytes)
{
    state = TableState::Loaded;
}

void tBinary::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    // The count comes from the directory: bounded by the input before anything is sized.
    s.requireBytes(length);
    std::vector<std::uint8_t> bytes(length);
    if (length > 0 && !s.in->read(reinterpret_cast<char *>(bytes.data()), length))
        throw Exception{kReadError};
    data = std::move(bytes);
    state = TableState::Loaded;
}

void tBinary::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    if (!s.out->good())
        throw Exception{kWriteError};
    s.out->write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!s.out->good())
        throw Exception{kWriteError};
    state = TableState::Written;
}

} // namespace ot
