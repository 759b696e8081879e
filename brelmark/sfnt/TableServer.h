#pragma once

#include "brelmark/sfnt/Tags.h"

#include <cstdint>

namespace ot {

// A source of tables other than a file (the platform's font engine hands them out by tag).
class TableServer {
public:
    virtual ~TableServer() = default;
    // The table's bytes with their count in length, or null when absent or empty.
    virtual const std::uint8_t *tableData(Tag tag, std::uint32_t &length) = 0;
    virtual bool hasTable(Tag tag) = 0;
};

} // namespace ot
