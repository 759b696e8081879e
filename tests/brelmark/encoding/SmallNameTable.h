#pragma once

#include "brelmark/names/NameTable.h"

#include <sstream>

namespace bmtest {

// Fills the process-wide glyph-name table with a few names.
inline void loadSmallNameTable()
{
    std::istringstream in("%%MORVANE NAMETABLE\n"
                          "0x0020 space\n0x0041 A\n0x0042 B\n0x0043 C\n0x00C1 Aacute\n0x0301 acutecomb\n");
    bm::NameTable::global().load(in);
}

} // namespace bmtest
