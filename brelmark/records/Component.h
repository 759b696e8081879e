#pragma once

#include "brelmark/geometry/curves/Matrix.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

namespace bm {

// A reference to another glyph drawn under a matrix.
struct Component {
    std::string name; // the base glyph's name
    Matrix matrix;
    std::uint8_t nonSpacing = 0; // carried for readers and writers
    std::uint8_t automatic = 0;  // carried for readers and writers
    std::int32_t index = -1;     // insertion or element index, -1 for none

    // The debug dump element.
    void writeXml(std::ostream &out) const;
};

using ComponentList = std::list<Component>;

} // namespace bm
