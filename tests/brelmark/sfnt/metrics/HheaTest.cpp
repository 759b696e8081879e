#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include "../MetricsTestFont.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using metricstest::Bytes;
using metricstest::MemoryFont;
using metricstest::readFrom;
using metricstest::thrownCode;
using metricstest::writtenBytes;

const Bytes kHandHhea = {
    0x00, 0x01, 0x00, 0x00, // version 1.0
    0x05, 0x9A,             // ascender 1434
    0xFE, 0x66,             // descender -410 = 0x10000 - 0x19A
    0x00, 0x66,             // lineGap 102
    0x04, 0xB0,             // advanceWidthMax 1200
    0xFF, 0xE2,             // minLeftSideBearing -30
    0xFF, 0xD8,             // minRightSideBearing -40
    0x04, 0x7E,             // xMaxExtent 1150
    0x00, 0x01, 0x00, 0x03, // caretSlopeRise 1, caretSlopeRun 3
    0x00, 0x05,             // caretOffset 5
    0, 0, 0, 0, 0, 0, 0, 0, // reserved
    0x00, 0x00,             // metricDataFormat
    0x01, 0x2C,             // numberOfHMetrics 300
};

TEST(HheaTable, WritesTheHandWorkedBytesAndReadsThemBack)
{
    ot::tHhea hhea;
    hhea.advanceWidthMax = 1200;
    hhea.minLeftSideBearing = -30;
    hhea.minRightSideBearing = -40;
    hhea.xMaxExtent = 1150;
    hhea.caretSlopeRun = 3;
    hhea.caretOffset = 5;
    hhea.numberOfHMetrics = 300;
    EXPECT_EQ(writtenBytes(hhea), kHandHhea);

    ot::tHhea read;
    readFrom(read, kHandHhea);
    EXPECT_EQ(read.state, ot::TableState::Loaded);
    EXPECT_EQ(read.descender, -410);
    EXPECT_EQ(read.caretSlopeRun, 3);
    EXPECT_FALSE(read.oneAdvance);
    EXPECT_EQ(writtenBytes(read), kHandHhea);
}

TEST(HheaTable, CaretOffsetBeyondHalfTheLineIsDropped)
{
    // ascender 800, descender -200, lineGap 0: half the line is (800 + 200 + 0) / 2 = 500.
    struct Case {
        std::int16_t stored;
        std::int16_t read;
    };
    for (const Case c : {Case{500, 500}, Case{501, 0}, Case{-600, -600}}) {
        ot::tHhea hhea;
        hhea.ascender = 800;
        hhea.descender = -200;
        hhea.lineGap = 0;
        hhea.caretOffset = c.stored;
        ot::tHhea read;
        readFrom(read, writtenBytes(hhea));
        EXPECT_EQ(read.caretOffset, c.read) << c.stored;
    }
}

TEST(HheaTable, ReadFailures)
{
    Bytes badVersion = kHandHhea;
    badVersion[1] = 0x02;
    ot::tHhea hhea;
    EXPECT_EQ(thrownCode([&] { readFrom(hhea, badVersion); }), 8);
    EXPECT_EQ(thrownCode([&] { readFrom(hhea, Bytes(kHandHhea.begin(), kHandHhea.begin() + 35)); }), 2);
}

std::vector<ot::HorizontalMetric> withAdvances(const std::vector<std::uint16_t> &advances)
{
    std::vector<ot::HorizontalMetric> records;
    for (std::uint16_t advance : advances)
        records.push_back({advance, 0, 0});
    return records;
}

// A container holding maxp and hmtx as read from a font.
struct HheaPrepare {
    MemoryFont font;
    ot::tHhea &hhea = font.added<ot::tHhea>("hhea");
    ot::tMaxp &maxp = font.added<ot::tMaxp>("maxp");
    ot::tHmtx &hmtx = font.added<ot::tHmtx>("hmtx");

    explicit HheaPrepare(std::vector<ot::HorizontalMetric> records)
    {
        maxp.numGlyphs = static_cast<std::uint16_t>(records.size());
        hmtx.records = std::move(records);
        maxp.state = hmtx.state = ot::TableState::Loaded;
    }
};

TEST(HheaTable, PrepareCountsTheLongMetrics)
{
    struct Case {
        std::vector<std::uint16_t> advances;
        std::uint16_t longMetrics;
    };
    const Case cases[] = {
        {{500, 600, 600, 600}, 2},
        {{600, 600, 600, 600}, 1},
        {{600, 500, 600}, 3},
        {{}, 0},
    };
    for (const Case &c : cases) {
        HheaPrepare fixture(withAdvances(c.advances));
        fixture.hhea.prepare();
        EXPECT_EQ(fixture.hhea.numberOfHMetrics, c.longMetrics) << c.advances.size();
        EXPECT_EQ(fixture.hhea.state, ot::TableState::Prepared);
    }
}

TEST(HheaTable, PrepareTakesTheExtremesOfEveryRecord)
{
    // An empty space glyph (lsb 0, rsb = advance 250) counts like any other.
    HheaPrepare fixture({{250, 0, 250}, {600, -20, 40}, {1100, 30, -15}});
    fixture.hhea.prepare();
    EXPECT_EQ(fixture.hhea.advanceWidthMax, 1100);
    EXPECT_EQ(fixture.hhea.minLeftSideBearing, -20);
    EXPECT_EQ(fixture.hhea.minRightSideBearing, -15);
    EXPECT_EQ(fixture.hhea.xMaxExtent, 1115); // 1100 - (-15)
    EXPECT_EQ(fixture.hhea.numberOfHMetrics, 3);

    HheaPrepare onlySpace({{250, 0, 250}});
    onlySpace.hhea.prepare();
    EXPECT_LE(onlySpace.hhea.minRightSideBearing, 250);
    EXPECT_EQ(onlySpace.hhea.xMaxExtent, 0);
}

TEST(HheaTable, PrepareFailures)
{
    HheaPrepare mismatch({{500, 0, 0}});
    mismatch.maxp.numGlyphs = 2;
    EXPECT_EQ(thrownCode([&] { mismatch.hhea.prepare(); }), 24);

    HheaPrepare noHmtx({});
    noHmtx.font.file.removeTable(metricstest::tagOf("hmtx"));
    EXPECT_EQ(thrownCode([&] { noHmtx.hhea.prepare(); }), 14);

    HheaPrepare noMaxp({});
    noMaxp.font.file.removeTable(metricstest::tagOf("maxp"));
    EXPECT_EQ(thrownCode([&] { noMaxp.hhea.prepare(); }), 12);
}

} // namespace
