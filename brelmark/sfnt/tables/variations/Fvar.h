#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/style/Axes.h"

namespace ot {

// The "fvar" table: the axes and named instances of a variable font, read into a design
// space. Read-only: writing leaves no data.
class tFvar : public Table {
public:
    bm::Axes axes;

    tFvar();

    // Fills the design space; reads "avar" too when the container has one not yet
    // loaded (a failing avar is reported and does not fail fvar).
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    void prepare() override;
};

} // namespace ot
