#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <vector>

namespace ot {

// One signature block: a PKCS#7 signed-data block.
struct DsigSignature {
    std::uint32_t format = 1;
    std::vector<std::uint8_t> bytes;
};

// The digital signature table: it stores and writes signature blocks, it computes nothing.
class tDsig : public Table {
public:
    std::vector<DsigSignature> signatures;

    tDsig() { state = TableState::Created; }

    // kUnsupportedVersion unless the version is 1.
    void read(const BinaryStream *stream) override;
    // Every record as format 1, flags 0.
    void write(const BinaryStream *stream) override;
    void prepare() override { state = TableState::Prepared; }
};

} // namespace ot
