#pragma once

#include "brelmark/records/OtValue.h"

#include <cstdint>
#include <string>

namespace bm {

struct Anchor {
    OtValue x;
    OtValue y;
    std::string name;
    std::uint32_t data = 0;
    std::uint32_t mark = 0; // hue used to colour the anchor when drawn
};

} // namespace bm
