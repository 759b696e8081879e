#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

TEST(GlyphCase, UppercaseLetter)
{
    std::istringstream in("%%MORVANE NAMETABLE\n0x0041 A\n0x0061 a\n0x0410 afii10017\n0x0031 one\n");
    ASSERT_TRUE(bm::NameTable::global().load(in));
    struct Case {
        const char *name;
        std::vector<std::int32_t> unicodes;
        bool upper;
    };
    const Case cases[] = {
        {"anything", {0x61, 0x41}, true},  // any own value decides
        {"Anything", {0x61}, false},       // own values win over the name
        {"A", {}, true},                   // the table's value of the name
        {"afii10017", {}, true},           // a known afii name: Cyrillic capital A
        {"afii99999", {}, false},          // unknown afii names are not read by letter
        {"Aring.alt", {}, true},           // unknown: the first letter of the base
        {"a_A", {}, false},                // the value of the part before "_"
        {"one", {}, false},
        {"", {}, false},
    };
    for (const Case &c : cases) {
        bm::Glyph glyph(c.name);
        glyph.unicodes = c.unicodes;
        EXPECT_EQ(bm::Glyph::isUppercaseLetter(&glyph), c.upper) << c.name;
    }
    EXPECT_FALSE(bm::Glyph::isUppercaseLetter(nullptr));
}

} // namespace
