#include "brelmark/records/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using bm::Color;

namespace {

void expectColor(const Color &c, double r, double g, double b, double a)
{
    EXPECT_DOUBLE_EQ(c.r, r);
    EXPECT_DOUBLE_EQ(c.g, g);
    EXPECT_DOUBLE_EQ(c.b, b);
    EXPECT_DOUBLE_EQ(c.a, a);
}

} // namespace

TEST(Color, ToTextScalesClampsAndRoundsHalfAway)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct { Color color; const char *expected; } cases[] = {
        {{1, 0.5, 0, 1}, "#ffff80000000ffff"},       // 0.5 * 65535 = 32767.5 -> 32768
        {{-0.5, 2, 0.25, 0}, "#0000ffff40000000"},   // clamped; 0.25 * 65535 = 16383.75 -> 16384
        {{1.0 / 65535, 0, 0, nan}, "#0001000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.color.toText(), c.expected);
}

TEST(Color, FromTextReadsFourHexGroups)
{
    Color c;
    ASSERT_TRUE(c.fromText("#ffff00000000ffff"));
    expectColor(c, 1, 0, 0, 1);
    ASSERT_TRUE(c.fromText("#8000FFFF00010000")); // upper-case digits read as well
    expectColor(c, 32768 / 65535.0, 1, 1 / 65535.0, 0);
}

TEST(Color, FromTextRejectsOtherTextsAndKeepsTheColour)
{
    const char *rejected[] = {
        "#ffff00000000fff",   // 16 characters
        "#ffff00000000ffff0", // 18 characters
        "ffff00000000ffff0",  // no leading #
        "#ffffzzzz0000ffff",  // second group has no digit
        "#ff 000000000ffff",  // a group cut short leaves a blank where the next one starts
        "",
    };
    for (const char *text : rejected) {
        Color c(0.25, 0.5, 0.75, 1);
        EXPECT_FALSE(c.fromText(text)) << text;
        expectColor(c, 0.25, 0.5, 0.75, 1);
    }
}

TEST(Color, TextRoundTrip)
{
    for (const char *text : {"#0000000000000000", "#ffffffffffffffff", "#12ab34cd56ef7890"}) {
        Color c;
        ASSERT_TRUE(c.fromText(text));
        EXPECT_EQ(c.toText(), text);
    }
}
