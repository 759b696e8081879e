#include "brelmark/sfnt/tables/common/TableRange.h"

#include "brelmark/sfnt/Exception.h"

#include <istream>

namespace ot {

void requireTableBytes(const Table &table, const BinaryStream &s, std::uint64_t count)
{
    s.requireBytes(count);
    if (table.length == 0)
        return;
    const std::streamoff here = s.in->tellg();
    const std::uint64_t end = std::uint64_t{table.offset} + table.length;
    if (here < 0 || static_cast<std::uint64_t>(here) + count > end)
        throw Exception{kReadError};
}

} // namespace ot
