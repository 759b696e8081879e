#pragma once

#include "brelmark/names/NameTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace bmtest {

// The process-wide glyph-name table for the font tests: "Aalias" is another spelling of A.
inline void loadFontTestNames()
{
    std::istringstream in("%%MORVANE NAMETABLE\n"
                          "0x0020 space\n0x0041 A\n0x0041 !Aalias\n0x004F O\n0x0061 a\n0x0062 b\n"
                          "0x0078 x\n0x0301 acutecomb\n0x00C1 Aacute\n");
    ASSERT_TRUE(bm::NameTable::global().load(in));
}

} // namespace bmtest
