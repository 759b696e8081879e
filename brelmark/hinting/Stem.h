#pragma once

#include "brelmark/hinting/StemProgram.h"

#include <string>

namespace bm {

// A standard stem of the font's hinting data.
struct Stem {
    std::string name;
    double value = 0; // width in font units
    StemProgram program;
};

} // namespace bm
