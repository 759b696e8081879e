#pragma once

#include "brelmark/names/NameTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace bmtest {

// A small table with every kind of entry: production, alias (!), friendly (>)
// and alternative (<) names, two production names for one value, a "uni" name
// with another value, and a supplementary value.
inline const char *sampleNameTable()
{
    return "%%MORVANE NAMETABLE sample\n"
           "% comment\n"
           "0x0041 A\n"
           "0x0041 !Aalias\n"
           "0x0042 B\n"
           "0x0042 >Bee2\n"
           "0x0042 >Bee1\n"
           "0x0043 !Cee\n"
           "0x0044 Dee\n"
           "0x0044 D\n"
           "0x0045 E\n"
           "0x0045 uni0046\n"
           "0x00E9 eacute\n"
           "0x00E9 >eacuteNice\n"
           "0x00E9 <eacuteAlt\n"
           "0x00E9 !eacuteAlias\n"
           "0x002D hyphen\n"
           "0x0031 one\n"
           "0x003F question\n"
           "0x0061 a\n"
           "0xFB01 f_i\n"
           "0xFB01 !fi\n"
           "0x1F600 grinning\n";
}

class SampleTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(sampleNameTable());
        ASSERT_TRUE(table.load(in));
    }

    bm::NameTable table;
};

} // namespace bmtest
