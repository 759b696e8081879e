#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ot {

class tFvar;

// Codes of the variation axis tables.
constexpr std::int32_t kAxisCountMismatch = 9; // avar and fvar count different axes

// The "avar" table: per axis, a map from the mapped normalized coordinate to the plain
// one. Reading rebuilds the normalized maps of the fvar axes. Read-only.
class tAvar : public Table {
public:
    tFvar *fvar = nullptr; // not owned; the axes this table maps
    std::vector<std::map<double, double>> maps; // per axis: toCoordinate to fromCoordinate

    tAvar();

    // Needs fvar (kNoContainer without it).
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    void prepare() override;
};

} // namespace ot
