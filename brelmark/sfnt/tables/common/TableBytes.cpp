#include "brelmark/sfnt/tables/common/TableBytes.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"

#include <istream>

namespace ot {

std::vector<std::uint8_t> tableBytes(const BinaryStream &stream, std::uint32_t offset, std::uint32_t length)
{
    std::istream &in = stream.seek(offset);
    const std::uint64_t count = length ? length : stream.bytesLeft();
    stream.requireBytes(count);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (count && !in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(count)))
        throw Exception{kReadError};
    return bytes;
}

} // namespace ot
