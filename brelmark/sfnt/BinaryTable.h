#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// A table kept as opaque bytes ("cvt ", "fpgm", the layout tables...).
class tBinary : public Table {
public:
    std::vector<std::uint8_t> data;

    tBinary() = default;
    explicit tBinary(Tag t) : Table(t) {}
    // Holds a copy of the bytes and counts as Loaded.
    tBinary(Tag t, const std::vector<std::uint8_t> &bytes);

    void setData(const std::vector<std::uint8_t> &bytes) { data = bytes; }

    // length bytes at offset; kReadError when the input ends before.
    void read(const BinaryStream *stream) override;
    // All of data; kWriteError without a good output.
    void write(const BinaryStream *stream) override;
};

} // namespace ot
