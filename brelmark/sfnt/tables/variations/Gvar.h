#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/variations/TupleVariation.h"

#include <cstdint>
#include <vector>

namespace ot {

constexpr std::int32_t kGvarFvarMissing = 33; // gvar without "fvar"

// The "gvar" table: outline deltas of a variable TrueType font. Reading turns every
// location a glyph varies at into a master of fvar's design space and a layer of the
// glyph holding its whole outline there. Read-only.
class tGvar : public Table {
public:
    // How the layers' contours are made from TrueType points, as for the default outlines.
    bool splitRuns = false;
    bool cubicHandles = false;
    // Per glyph id, the tuples read, kept so that outlines can be evaluated anywhere.
    std::vector<std::vector<TupleVariation>> glyphTuples;

    tGvar();

    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    void prepare() override;
};

} // namespace ot
