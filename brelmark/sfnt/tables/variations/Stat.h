#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <map>
#include <string>

namespace bm {
class Axes;
}

namespace ot {

class tName;

// The "STAT" table: axis ordering, named axis values and the elided fallback name of a
// design space. Reading merges into the attached design space; writing writes it.
class tStat : public Table {
public:
    bm::Axes *axes = nullptr; // not owned
    std::uint16_t elidedFallbackNameId = 0; // 0: none stored
    std::map<std::string, std::uint16_t> axisNameIds; // axis name to name ID, filled by build

    tStat();

    // Needs an attached design space (kNoContainer without it).
    void read(const BinaryStream *stream) override;
    // Every axis value goes out in the range form. Needs the design space and the
    // container's naming table (kTableNotLoaded when there is none).
    void write(const BinaryStream *stream) override;
    void prepare() override;

    void setAxes(bm::Axes *designSpace) { axes = designSpace; }
    // Attaches the design space and gives its fallback, axis and value names name IDs.
    void build(bm::Axes *designSpace, tName &names);
    void assignNameIds(tName &names);
    // The custom name ID (256 or more) holding exactly this text, added to the naming
    // table when there is none.
    static std::uint16_t nameIdFor(const std::string &text, tName &names);
};

} // namespace ot
