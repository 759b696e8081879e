#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/cff/CffPredefinedCharsets.h"

#include <gtest/gtest.h>

#include <string>

// The predefined charsets name their glyphs through the standard strings.
TEST(CffPredefinedCharsets, SizesAndNames)
{
    const struct {
        std::uint32_t which;
        std::size_t size;
        std::size_t glyph;
        const char *name;
    } cases[] = {
        {0, 229, 1, "space"},
        {0, 229, 228, "zcaron"},
        {1, 166, 2, "exclamsmall"},
        {1, 166, 4, "dollaroldstyle"},
        {1, 166, 100, "onequarter"},
        {1, 166, 165, "Ydieresissmall"},
        {2, 87, 2, "dollaroldstyle"},
        {2, 87, 86, "commainferior"},
    };
    for (const auto &c : cases) {
        const std::vector<std::uint16_t> sids = ot::predefinedCffCharset(c.which);
        ASSERT_EQ(sids.size(), c.size) << c.which;
        EXPECT_EQ(sids[0], 0);
        EXPECT_EQ(ot::cffStandardString(sids[c.glyph]), std::string(c.name)) << c.which << " " << c.glyph;
    }
    EXPECT_TRUE(ot::predefinedCffCharset(3).empty());
}
