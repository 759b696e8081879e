#include "brelmark/style/FontNaming.h"
#include "brelmark/style/StyleWords.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleWordLookup, WidthClassFromPercent)
{
    struct Case {
        double percent;
        double widthClass;
    };
    const Case cases[] = {
        {30, 1},       // clamped
        {50, 1},  {56.25, 1.5}, // halfway from 50 to 62.5
        {100, 5}, {106.25, 5.5}, {175, 8.5}, // halfway from 150 to 200
        {200, 9}, {400, 9},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(bm::widthClassFromPercent(c.percent), c.widthClass) << c.percent;
}

TEST(StyleWordLookup, WeightAndSlopeWordsInNames)
{
    EXPECT_EQ(bm::FontNaming::findStyleWord("Condensed Semi Bold"), 600);
    EXPECT_EQ(bm::FontNaming::findStyleWord("Condensed"), 0);
    EXPECT_TRUE(bm::FontNaming::isStyleWord("Bold Italic"));
    EXPECT_TRUE(bm::FontNaming::isStyleWord("Oblique"));
    EXPECT_FALSE(bm::FontNaming::isStyleWord("Upright"));
    EXPECT_FALSE(bm::FontNaming::isStyleWord("Bold"));
}

} // namespace
