#include "brelmark/style/FsSelection.h"
#include "brelmark/style/GaspRecord.h"
#include "brelmark/style/HeadFlags.h"
#include "brelmark/style/MacStyleFlags.h"
#include "brelmark/style/Panose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

namespace {

TEST(HeadFlags, EachMemberHasItsBit)
{
    const std::pair<bool bm::HeadFlags::*, int> members[] = {
        {&bm::HeadFlags::baselineAtZero, 0},      {&bm::HeadFlags::lsbAtZero, 1},
        {&bm::HeadFlags::instructionsDependOnSize, 2}, {&bm::HeadFlags::forceIntegerPpem, 3},
        {&bm::HeadFlags::instructionsAlterWidth, 4}, {&bm::HeadFlags::vertical, 5},
        {&bm::HeadFlags::linguisticLayout, 7},    {&bm::HeadFlags::metamorphosis, 8},
        {&bm::HeadFlags::strongRightToLeft, 9},   {&bm::HeadFlags::indicRearrangement, 10},
        {&bm::HeadFlags::lossless, 11},           {&bm::HeadFlags::converted, 12},
        {&bm::HeadFlags::clearTypeOptimized, 13},
    };
    for (const auto &[member, bit] : members) {
        bm::HeadFlags flags;
        flags.setFromBits(static_cast<std::uint16_t>(1u << bit));
        EXPECT_TRUE(flags.*member) << bit;
        EXPECT_EQ(flags.toBits(), 1u << bit);
    }
}

TEST(HeadFlags, BitsWithoutAMemberAreDropped)
{
    bm::HeadFlags flags;
    flags.setFromBits(0x0040);
    EXPECT_EQ(flags.toBits(), 0);
    flags.setFromBits(0xFFFF);
    EXPECT_EQ(flags.toBits(), 0x3FBF); // bits 0 to 13 without bit 6
}

TEST(MacStyleFlags, BitsWordsAndOrder)
{
    bm::MacStyleFlags flags;
    flags.setFromBits(0x0023 | 0xFF80); // bold, italic, condensed; bits above 6 dropped
    EXPECT_TRUE(flags.bold && flags.italic && flags.condensed);
    EXPECT_EQ(flags.toBits(), 0x23);
    std::ostringstream text;
    flags.writeText(text);
    EXPECT_EQ(text.str(), "Bold Italic Condensed ");

    bm::MacStyleFlags bold;
    bold.bold = true;
    bm::MacStyleFlags italic;
    italic.italic = true;
    std::vector<bm::MacStyleFlags> styles{flags, italic, bold, bm::MacStyleFlags()};
    std::sort(styles.begin(), styles.end());
    const std::vector<std::uint16_t> order{0x00, 0x01, 0x02, 0x23};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(styles[i].toBits(), order[i]);
    EXPECT_EQ(bold, styles[1]);
    EXPECT_NE(bold, italic);
}

TEST(MacStyleFlags, FontFamilyStyleByte)
{
    bm::MacStyleFlags flags;
    flags.condensed = true;
    flags.extended = true;
    flags.underline = true;
    EXPECT_EQ(flags.toFondStyle(), 0x10); // extended only without condensed; no underline
    flags.condensed = false;
    EXPECT_EQ(flags.toFondStyle(), 0x20);

    flags.fromFondStyle(0xFF);
    EXPECT_FALSE(flags.underline);
    EXPECT_EQ(flags.toBits(), 0x7B); // every bit but underline (bit 2)
    flags.fromFondStyle(0x0C);
    EXPECT_EQ(flags.toBits(), 0x18); // outline and shadow move up past underline
}

TEST(GaspRecord, BehaviorBits)
{
    bm::GaspRecord record;
    record.rangeMaxPPEM = 20;
    record.setBehavior(0x000F);
    EXPECT_EQ(record.behavior(), 0x000F);
    record.reset();
    EXPECT_EQ(record.rangeMaxPPEM, 1);
    EXPECT_EQ(record.behavior(), 0);
    record.setBehavior(0x0002);
    EXPECT_TRUE(record.DOGRAY);
    EXPECT_FALSE(record.GRIDFIT);
    record.setBehavior(0x0009);
    EXPECT_TRUE(record.GRIDFIT && record.SYMMETRIC_SMOOTHING && !record.DOGRAY && !record.SYMMETRIC_GRIDFIT);
}

TEST(FsSelection, BitsAndDefaults)
{
    const bm::FsSelection selection(0x0241 | 0xFC00);
    EXPECT_TRUE(selection.italic && selection.regular && selection.oblique);
    EXPECT_EQ(selection.toBits(), 0x0241); // bits above 9 are dropped
    bm::FsSelection defaults(0xFFFF);
    defaults.setDefaults();
    EXPECT_EQ(defaults.toBits(), 0x0080);
}

TEST(Panose, TextBothWays)
{
    bm::Panose panose;
    EXPECT_EQ(panose.parse("2 11 6 3 3 8 4 2 2 4"), 10);
    EXPECT_EQ(panose.toText(), "2 11 6 3 3 8 4 2 2 4");

    struct Case {
        const char *text;
        int read;
        const char *after; // starting from 9 9 9 ...
    };
    const Case cases[] = {
        {"1 2 x 4", 2, "1 2 9 9 9 9 9 9 9 9"},
        {"", 0, "9 9 9 9 9 9 9 9 9 9"},
        {"  \t5\n+6", 2, "5 6 9 9 9 9 9 9 9 9"},
        {"-1 70000", 2, "65535 4464 9 9 9 9 9 9 9 9"}, // wraps like "%hu": 70000 - 65536
        {"1 2 3 4 5 6 7 8 9 10 11", 10, "1 2 3 4 5 6 7 8 9 10"},
    };
    for (const Case &c : cases) {
        panose.values.fill(9);
        EXPECT_EQ(panose.parse(c.text), c.read) << c.text;
        EXPECT_EQ(panose.toText(), c.after) << c.text;
    }
    panose.clear();
    EXPECT_EQ(panose.toText(), "0 0 0 0 0 0 0 0 0 0");
}

} // namespace
