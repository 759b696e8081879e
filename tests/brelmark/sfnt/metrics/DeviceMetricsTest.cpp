#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/tables/metrics/Hdmx.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Ltsh.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/Vdmx.h"

#include "../MetricsTestFont.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using metricstest::Bytes;
using metricstest::MemoryFont;
using metricstest::thrownCode;
using metricstest::writtenBytes;

bm::Glyph *glyphWith(std::uint16_t advance, std::map<std::uint8_t, std::uint8_t> widths, std::uint8_t yPels = 1)
{
    auto *glyph = new bm::Glyph("g");
    bm::TrueTypeData *data = glyph->ttDataCreate();
    data->advanceWidth = advance;
    data->hdmx = std::move(widths);
    data->yPels = yPels;
    return glyph;
}

// head, maxp and glyf of a TrueType font built in memory, over the given input bytes.
struct DeviceFont {
    MemoryFont font;
    ot::tHead &head = font.added<ot::tHead>("head");
    ot::tMaxp &maxp = font.added<ot::tMaxp>("maxp");
    ot::OutlineTable *glyf = nullptr;

    DeviceFont(const std::vector<bm::Glyph *> &glyphs, Bytes input = {}) : font(std::move(input))
    {
        glyf = &font.glyf(glyphs);
        head.unitsPerEm = 2048;
        maxp.numGlyphs = static_cast<std::uint16_t>(glyphs.size());
        head.state = maxp.state = ot::TableState::Loaded;
    }
};

TEST(HdmxTable, PrepareGathersTheGlyphWidthsAndScalesTheMissingOnes)
{
    // Size 20 is met first (glyph 0) but written after 12. Missing widths: glyph 0 at 12 is
    // 1000 * 12 / 2048 = 5.86 -> 5; glyph 1 at 20 is 1000 * 20 / 2048 = 9.77 -> 9.
    DeviceFont f({glyphWith(1000, {{20, 11}}), glyphWith(1000, {{12, 6}}), nullptr});
    auto &hdmx = f.font.added<ot::tHdmx>("hdmx");
    hdmx.prepare();
    EXPECT_TRUE(f.head.flags.instructionsAlterWidth);
    const Bytes expected = {
        0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x08, // version 0, 2 records of 3 + 2 -> 8 bytes
        12, 6, 5, 6, 0, 0, 0, 0,                         // size 12: max 6, widths 5 6 0, padding
        20, 11, 11, 9, 0, 0, 0, 0,                       // size 20: max 11, widths 11 9 0
    };
    EXPECT_EQ(writtenBytes(hdmx), expected);
    EXPECT_EQ(hdmx.pixelSizeAt(1), 20);
    EXPECT_EQ(hdmx.widthAt(1, 1), 9);
    EXPECT_EQ(hdmx.widthAt(5, 0), 0);
}

TEST(HdmxTable, ComputedWidthsClampToAByte)
{
    // 60000 * 200 / 2048 = 5859 does not fit a byte.
    DeviceFont f({glyphWith(60000, {}), glyphWith(100, {{200, 10}})});
    auto &hdmx = f.font.added<ot::tHdmx>("hdmx");
    hdmx.prepare();
    EXPECT_EQ(hdmx.widthAt(0, 0), 255);
    EXPECT_EQ(hdmx.records[0].maxWidth, 255);
}

TEST(HdmxTable, RecordSizeIsPaddedToFourBytes)
{
    struct Case {
        std::size_t glyphs;
        std::uint8_t recordSize;
    };
    for (const Case c : {Case{2, 4}, Case{3, 8}, Case{7, 12}}) {
        ot::tHdmx hdmx;
        hdmx.records.push_back({9, 0, std::vector<std::uint8_t>(c.glyphs, 1)});
        const Bytes bytes = writtenBytes(hdmx);
        EXPECT_EQ(bytes.at(7), c.recordSize) << c.glyphs;
        EXPECT_EQ(bytes.size(), 8u + c.recordSize) << c.glyphs;
    }
}

TEST(HdmxTable, NoWidthsWriteNothingAndClearTheHeadFlag)
{
    DeviceFont f({glyphWith(500, {})});
    f.head.flags.instructionsAlterWidth = true;
    auto &hdmx = f.font.added<ot::tHdmx>("hdmx");
    hdmx.prepare();
    EXPECT_FALSE(f.head.flags.instructionsAlterWidth);
    EXPECT_TRUE(writtenBytes(hdmx).empty());
    EXPECT_EQ(hdmx.state, ot::TableState::Prepared);
}

TEST(HdmxTable, PrepareFailures)
{
    DeviceFont noData({new bm::Glyph("bare")});
    EXPECT_EQ(thrownCode([&] { noData.font.added<ot::tHdmx>("hdmx").prepare(); }), 30);

    DeviceFont mismatch({glyphWith(500, {})});
    mismatch.maxp.numGlyphs = 2;
    EXPECT_EQ(thrownCode([&] { mismatch.font.added<ot::tHdmx>("hdmx").prepare(); }), 24);

    DeviceFont noHead({glyphWith(500, {})});
    noHead.font.file.removeTable(metricstest::tagOf("head"));
    EXPECT_EQ(thrownCode([&] { noHead.font.added<ot::tHdmx>("hdmx").prepare(); }), 10);
}

const Bytes kTwoGlyphHdmx = {
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04, // version 0, 2 records of 4 bytes
    9, 7, 4, 7,                                      // size 9: widths 4 and 7
    16, 12, 8, 12,                                   // size 16: widths 8 and 12
};

TEST(HdmxTable, ReadScattersTheWidthsIntoTheGlyphs)
{
    DeviceFont f({new bm::Glyph("a"), nullptr}, kTwoGlyphHdmx);
    ot::Table &hdmx = *f.font.listed("hdmx", 0, 16);
    ASSERT_TRUE(hdmx.load());
    const auto &widths = f.glyf->glyphs[0]->ttData()->hdmx;
    EXPECT_EQ(widths, (std::map<std::uint8_t, std::uint8_t>{{9, 4}, {16, 8}}));
    EXPECT_TRUE(static_cast<ot::tHdmx &>(hdmx).records.empty());
}

TEST(HdmxTable, ReadFailures)
{
    Bytes version1 = kTwoGlyphHdmx;
    version1[1] = 1;
    DeviceFont badVersion({nullptr, nullptr}, version1);
    EXPECT_EQ(thrownCode([&] { badVersion.font.listed("hdmx", 0, 16)->load(); }), 8);

    DeviceFont cutShort({nullptr, nullptr}, kTwoGlyphHdmx);
    EXPECT_EQ(thrownCode([&] { cutShort.font.listed("hdmx", 0, 15)->load(); }), 2);

    MemoryFont noGlyf(kTwoGlyphHdmx);
    EXPECT_EQ(thrownCode([&] { noGlyf.listed("hdmx", 0, 16)->load(); }), 17);
}

TEST(LtshTable, ReadsThePixelHeightsIntoTheGlyphsAndWritesThemBack)
{
    const Bytes table = {0x00, 0x00, 0x00, 0x03, 1, 14, 9}; // version 0, 3 glyphs
    DeviceFont f({new bm::Glyph("a"), new bm::Glyph("b"), nullptr}, table);
    ASSERT_TRUE(f.font.listed("LTSH", 0, 7)->load());
    EXPECT_EQ(f.glyf->glyphs[1]->ttData()->yPels, 14);

    auto &ltsh = f.font.added<ot::tLtsh>("LTSH");
    ltsh.prepare();
    // The empty glyph id keeps 1 where the file said 9: nothing holds its value.
    EXPECT_EQ(writtenBytes(ltsh), (Bytes{0x00, 0x00, 0x00, 0x03, 1, 14, 1}));
}

TEST(LtshTable, AnotherGlyphCountIsIgnoredAndANewerVersionRejected)
{
    DeviceFont mismatch({new bm::Glyph("a")}, {0x00, 0x00, 0x00, 0x02, 5, 6});
    ot::Table &ltsh = *mismatch.font.listed("LTSH", 0, 6);
    ltsh.read(nullptr);
    EXPECT_EQ(ltsh.state, ot::TableState::Listed);
    EXPECT_EQ(mismatch.glyf->glyphs[0]->ttData(), nullptr);

    DeviceFont newer({new bm::Glyph("a")}, {0x00, 0x41, 0x00, 0x01, 5});
    EXPECT_EQ(thrownCode([&] { newer.font.listed("LTSH", 0, 5)->read(nullptr); }), 8);
}

// Version 1 with a 2:1 ratio and a 1:1 ratio; the 1:1 group holds heights 8 and 9.
const Bytes kVdmx = {
    0x00, 0x01, 0x00, 0x02, 0x00, 0x02, // version 1, numRecs 2, numRatios 2
    0x01, 0x02, 0x01, 0x01,             // ratio 2:1
    0x01, 0x01, 0x01, 0x01,             // ratio 1:1
    0x00, 0x1A, 0x00, 0x1A,             // both groups at 26 (6 + 8 + 4 + 8 = the second one)
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // an unused group
    0x00, 0x02, 0x08, 0x09,             // group: 2 records, startsz 8, endsz 9
    0x00, 0x08, 0x00, 0x07, 0xFF, 0xFE, // height 8: yMax 7, yMin -2
    0x00, 0x09, 0x00, 0x08, 0xFF, 0xFD, // height 9: yMax 8, yMin -3
};

TEST(VdmxTable, ReadsTheOneToOneGroup)
{
    MemoryFont f(kVdmx);
    auto &vdmx = static_cast<ot::tVdmx &>(*f.listed("VDMX", 0, static_cast<std::uint32_t>(kVdmx.size())));
    ASSERT_TRUE(vdmx.load());
    ASSERT_EQ(vdmx.records.size(), 2u);
    EXPECT_EQ(vdmx.records[1].yPelHeight, 9);
    EXPECT_EQ(vdmx.records[1].yMin, -3);
}

TEST(VdmxTable, OnlyATwoToOneRatioReadsNothingAndWritesNothing)
{
    Bytes twoToOne = kVdmx;
    twoToOne[11] = 0x02; // the second ratio becomes 2:1 as well
    MemoryFont f(twoToOne);
    auto &vdmx = static_cast<ot::tVdmx &>(*f.listed("VDMX", 0, static_cast<std::uint32_t>(twoToOne.size())));
    ASSERT_TRUE(vdmx.load());
    EXPECT_TRUE(vdmx.records.empty());
    EXPECT_TRUE(writtenBytes(vdmx).empty());
    EXPECT_EQ(thrownCode([&] {
                  Bytes v2 = kVdmx;
                  v2[1] = 2;
                  MemoryFont g(v2);
                  g.listed("VDMX", 0, static_cast<std::uint32_t>(v2.size()))->load();
              }),
              8);
}

TEST(VdmxTable, WriteKeepsOneRecordPerHeightFromOneTo255)
{
    ot::tVdmx vdmx;
    for (const std::uint16_t height : {10, 10, 0, 300, 8})
        vdmx.records.push_back({height, static_cast<std::int16_t>(height), -1});
    const Bytes expected = {
        0x00, 0x01, 0x00, 0x01, 0x00, 0x01, // version 1, numRecs 1, numRatios 1
        0x01, 0x01, 0x01, 0x01,             // ratio 1:1
        0x00, 0x0C,                         // the group at 12
        0x00, 0x02, 0x08, 0x0A,             // 2 records, startsz 8, endsz 10
        0x00, 0x08, 0x00, 0x08, 0xFF, 0xFF, // height 8
        0x00, 0x0A, 0x00, 0x0A, 0xFF, 0xFF, // the first height 10
    };
    EXPECT_EQ(writtenBytes(vdmx), expected);
}

} // namespace
