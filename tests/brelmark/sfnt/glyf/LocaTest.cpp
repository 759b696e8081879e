#include "brelmark/sfnt/tables/glyf/Loca.h"

#include "brelmark/sfnt/tables/glyf/OutlineCodes.h"

#include "GlyfTestFont.h"

#include <gtest/gtest.h>

namespace {

using glyftest::Bytes;
using glyftest::tagOf;
using glyftest::thrownCode;

// A container whose input is the loca bytes, with head and maxp made in memory.
struct LocaFont {
    Bytes bytes;
    ot::ByteInput input;
    ot::FontFile file;
    ot::tLoca &loca;

    LocaFont(Bytes locaBytes, std::int16_t format, std::uint16_t glyphs)
        : bytes(std::move(locaBytes)), input(bytes), file(&input),
          loca(static_cast<ot::tLoca &>(*file.createAndAddTable(tagOf("loca"))))
    {
        static_cast<ot::tHead &>(*file.createAndAddTable(tagOf("head"))).indexToLocFormat = format;
        static_cast<ot::tMaxp &>(*file.createAndAddTable(tagOf("maxp"))).numGlyphs = glyphs;
        loca.length = static_cast<std::uint32_t>(bytes.size());
    }
};

TEST(Loca, ReadsBothFormats)
{
    struct Case {
        Bytes bytes;
        std::int16_t format;
        bool shortFormat;
    };
    // Offsets 0, 4, 4, 10: the short format holds them halved.
    const std::vector<Case> cases = {
        {{0, 0, 0, 2, 0, 2, 0, 5}, 0, true},
        {{0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 10}, 1, false},
    };
    for (const Case &c : cases) {
        LocaFont font(c.bytes, c.format, 3);
        font.loca.read(nullptr);
        EXPECT_EQ(font.loca.shortFormat, c.shortFormat);
        ASSERT_EQ(font.loca.entries.size(), 4u);
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> lengths;
        for (const ot::LocaEntry &e : font.loca.entries) {
            offsets.push_back(e.offset);
            lengths.push_back(e.length);
        }
        EXPECT_EQ(offsets, (std::vector<std::uint32_t>{0, 4, 4, 10}));
        EXPECT_EQ(lengths, (std::vector<std::uint32_t>{4, 0, 6, 0}));
    }
}

TEST(Loca, LengthMustFitTheGlyphCountAndFormat)
{
    // Three glyphs need 4 short offsets (8 bytes); 4 long ones would be 16.
    LocaFont font(Bytes(8, 0), 1, 3);
    EXPECT_EQ(thrownCode([&] { font.loca.read(nullptr); }), ot::kLocaLengthMismatch);
}

TEST(Loca, OffsetsThatGoBackwardsLeaveTheGlyphEmpty)
{
    LocaFont font({0, 4, 0, 2, 0, 6}, 0, 2);
    font.loca.read(nullptr);
    EXPECT_EQ(font.loca.entries[0].length, 0u);
    EXPECT_EQ(font.loca.entries[1].length, 8u);
}

TEST(Loca, WriteSetsHeadFormatAndHalvesShortOffsets)
{
    for (const bool shortFormat : {true, false}) {
        LocaFont font({}, shortFormat ? 1 : 0, 0);
        font.loca.entries = {{0, 4}, {4, 0}, {4, 8}, {12, 0}};
        font.loca.shortFormat = shortFormat;
        std::ostringstream out;
        const ot::BinaryStream stream(&out);
        font.loca.write(&stream);
        const Bytes expected = shortFormat ? Bytes{0, 0, 0, 2, 0, 2, 0, 6}
                                           : Bytes{0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 12};
        EXPECT_EQ(glyftest::outputBytes(out), expected);
        EXPECT_EQ(static_cast<ot::tHead &>(*font.file.table(tagOf("head"), false)).indexToLocFormat, shortFormat ? 0 : 1);
    }
}

} // namespace
