#include "brelmark/names/GlyphNameForCode.h"

#include "NameTableFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(GlyphNameForCode, HexadecimalForms)
{
    const std::pair<std::uint32_t, const char *> cases[] = {
        {0x41, "uni0041"},    {0xABC, "uni0ABC"},   {0xFFFF, "uniFFFF"},
        {0x10000, "u010000"}, {0x1F600, "u01F600"}, {0x10FFFF, "u10FFFF"},
    };
    for (const auto &[value, name] : cases)
        EXPECT_EQ(bm::glyphNameForCode(value, false), name) << value;
}

TEST(GlyphNameForCode, NameTableNames)
{
    std::istringstream table(bmtest::sampleNameTable());
    ASSERT_TRUE(bm::NameTable::global().load(table));
    EXPECT_EQ(bm::glyphNameForCode(0x1F600, true), "grinning");
    EXPECT_EQ(bm::glyphNameForCode(0xE9, true), "eacute");
    EXPECT_EQ(bm::glyphNameForCode(0xE9, false), "uni00E9");
}

} // namespace
