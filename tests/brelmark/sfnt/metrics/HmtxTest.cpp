#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include "../MetricsTestFont.h"

#include <gtest/gtest.h>

namespace {

using metricstest::Bytes;
using metricstest::MemoryFont;
using metricstest::thrownCode;
using metricstest::writtenBytes;

// One long metric and three glyphs: the advance once, then three bearings.
const Bytes kShortHmtx = {0x01, 0xF4, 0x00, 0x0A, 0x00, 0x14, 0xFF, 0xFB}; // 500; 10, 20, -5

struct HmtxFile {
    MemoryFont font{kShortHmtx};
    ot::tHmtx &hmtx = static_cast<ot::tHmtx &>(*font.listed("hmtx", 0, 8));
    ot::tHhea &hhea = font.added<ot::tHhea>("hhea");
    ot::tMaxp &maxp = font.added<ot::tMaxp>("maxp");

    HmtxFile()
    {
        hhea.numberOfHMetrics = 1;
        maxp.numGlyphs = 3;
        hhea.state = maxp.state = ot::TableState::Loaded;
    }
};

TEST(HmtxTable, ShortMetricsRepeatTheLastAdvance)
{
    HmtxFile file;
    ASSERT_TRUE(file.hmtx.load());
    ASSERT_EQ(file.hmtx.records.size(), 3u);
    const std::int16_t bearings[] = {10, 20, -5};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(file.hmtx.records[i].advance, 500) << i;
        EXPECT_EQ(file.hmtx.records[i].leftSideBearing, bearings[i]) << i;
    }
    EXPECT_EQ(writtenBytes(file.hmtx), kShortHmtx);
}

TEST(HmtxTable, ReadFailures)
{
    HmtxFile tooMany;
    tooMany.maxp.numGlyphs = 4; // a bearing more than the table holds
    EXPECT_EQ(thrownCode([&] { tooMany.hmtx.load(); }), 2);

    HmtxFile noHhea;
    noHhea.font.file.removeTable(metricstest::tagOf("hhea"));
    EXPECT_EQ(thrownCode([&] { noHhea.hmtx.load(); }), 11);

    HmtxFile noMaxp;
    noMaxp.font.file.removeTable(metricstest::tagOf("maxp"));
    EXPECT_EQ(thrownCode([&] { noMaxp.hmtx.load(); }), 12);

    ot::tHmtx unowned;
    ot::ByteInput input(kShortHmtx);
    const ot::BinaryStream stream(&input);
    EXPECT_EQ(thrownCode([&] { unowned.read(&stream); }), 3);
    EXPECT_EQ(thrownCode([&] { metricstest::writtenBytes(unowned); }), 3);
}

bm::Glyph *trueTypeGlyph(std::uint16_t advance, std::int16_t lsb, std::int16_t xMin, std::int16_t xMax)
{
    auto *glyph = new bm::Glyph("tt");
    bm::TrueTypeData *data = glyph->ttDataCreate();
    data->advanceWidth = advance;
    data->leftSideBearing = lsb;
    data->xMin = xMin;
    data->xMax = xMax;
    return glyph;
}

bm::Glyph *plainGlyph(double width)
{
    auto *glyph = new bm::Glyph("plain");
    glyph->defaultWidth = width;
    return glyph;
}

TEST(HmtxTable, PrepareTakesTrueTypeMetricsOrTheRoundedAdvance)
{
    MemoryFont font;
    font.glyf({trueTypeGlyph(600, 40, 40, 520), nullptr, plainGlyph(250.5), plainGlyph(-3)});
    auto &hmtx = font.added<ot::tHmtx>("hmtx");
    hmtx.prepare();
    ASSERT_EQ(hmtx.records.size(), 4u);
    struct Expected {
        std::uint16_t advance;
        std::int16_t lsb;
        std::int16_t rsb;
    };
    const Expected expected[] = {
        {600, 40, 80},  // 600 - (40 + 520 - 40)
        {0, 0, 0},      // no glyph
        {251, 0, 0},    // 250.5 rounded half away from zero
        {0, 0, 0},      // a negative advance is clamped to 0
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(hmtx.records[i].advance, expected[i].advance) << i;
        EXPECT_EQ(hmtx.records[i].leftSideBearing, expected[i].lsb) << i;
        EXPECT_EQ(hmtx.records[i].rightSideBearing, expected[i].rsb) << i;
    }
    EXPECT_EQ(hmtx.state, ot::TableState::Prepared);
}

TEST(HmtxTable, PrepareForCffOutlinesGivesAnEmptyGlyphItsAdvanceAsRightBearing)
{
    MemoryFont font;
    font.file.outlineKind = 1;
    auto outlines = std::make_unique<ot::OutlineTable>();
    outlines->tag = metricstest::tagOf("CFF ");
    outlines->owner = &font.file;
    outlines->glyphs = {plainGlyph(250)};
    outlines->state = ot::TableState::Loaded;
    font.file.addTable(std::move(outlines));
    auto &hmtx = font.added<ot::tHmtx>("hmtx");
    hmtx.prepare();
    ASSERT_EQ(hmtx.records.size(), 1u);
    EXPECT_EQ(hmtx.records[0].advance, 250);
    EXPECT_EQ(hmtx.records[0].leftSideBearing, 0);
    EXPECT_EQ(hmtx.records[0].rightSideBearing, 250);
}

} // namespace
