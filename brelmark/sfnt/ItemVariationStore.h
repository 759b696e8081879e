#pragma once

#include "brelmark/sfnt/AxisRegion.h"

#include <cstdint>
#include <ios>
#include <vector>

namespace ot {

struct BinaryStream;

// The deltas of a run of items over some of the store's regions.
struct ItemVariationData {
    std::vector<std::uint16_t> regionIndexes; // into ItemVariationStore::regions
    // Row-major: one row per item, one column per region index. 32 bits wide for the
    // long-word form of the data.
    std::vector<std::int32_t> deltas;
};

// The item variation store of variable fonts, read from an sfnt stream and evaluated
// at locations in normalized design coordinates.
struct ItemVariationStore {
    using Region = std::vector<bm::AxisRegion>; // one entry per axis, in axis order

    std::int32_t axisCount = 0;
    std::vector<Region> regions;
    std::vector<ItemVariationData> itemData;

    // Empties the store.
    void reset();
    // Replaces the store by the one at the absolute offset. Counts are bounded by the
    // bytes left; stream failures throw ot::Exception (kReadError) and leave what was read.
    void read(const BinaryStream &stream, std::streamoff offset);
    // The delta of item (outer, inner) at the location, rounded half away from zero; 0 for
    // a location of another axis count and for any index outside the tables.
    double delta(const std::vector<double> &coordinates, int outer, int inner) const;
    // The factor of one axis of a region at a coordinate.
    static double regionScalar(const bm::AxisRegion &region, double coordinate);
};

} // namespace ot
