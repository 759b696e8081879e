#pragma once

#include "brelmark/sfnt/ItemVariationStore.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/Tags.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace bm {
class Axes;
}

namespace ot {

// One varied font-wide metric of "MVAR".
struct MvarValueRecord {
    Tag valueTag = 0;
    std::uint16_t outer = 0;
    std::uint16_t inner = 0;
};

// The "MVAR" table: deltas of font-wide metrics. Read-only.
class tMvar : public Table {
public:
    using MetricDeltas = std::map<Tag, double>;

    std::vector<MvarValueRecord> records;
    ItemVariationStore store;
    std::vector<std::optional<MetricDeltas>> masterDeltas; // per master of the last evaluation

    tMvar();

    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    void prepare() override;

    // Per master of the design space: its nonzero deltas, none when there are none. All
    // none when the table is not loaded or a location does not fit the store.
    void evaluateMasters(const bm::Axes &designSpace);
};

} // namespace ot
