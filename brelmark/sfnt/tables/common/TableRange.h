#pragma once

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Table.h"

#include <cstdint>

namespace ot {

// Throws kReadError unless count bytes follow the input position both in the stream and
// inside the table's own range (offset + length; a table of length 0 has no range yet).
void requireTableBytes(const Table &table, const BinaryStream &s, std::uint64_t count);

} // namespace ot
