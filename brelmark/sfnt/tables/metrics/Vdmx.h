#pragma once

#include "brelmark/hinting/VdmxRecord.h"
#include "brelmark/sfnt/Table.h"

#include <vector>

namespace ot {

// The vertical device metrics table; only the 1:1 ratio group is kept.
class tVdmx : public Table {
public:
    std::vector<bm::VdmxRecord> records;

    tVdmx();

    // The records of the last ratio of x 1 and y 1 (kNoContainer, kUnsupportedVersion
    // from version 2).
    void read(const BinaryStream *stream) override;
    // Nothing without records; else one 1:1 group of the records with heights 1 to 255,
    // in ascending height, each height once.
    void write(const BinaryStream *stream) override;
    void prepare() override;
};

} // namespace ot
