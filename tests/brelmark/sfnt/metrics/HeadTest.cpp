#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/HeadDate.h"

#include "../MetricsTestFont.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using metricstest::Bytes;
using metricstest::readFrom;
using metricstest::thrownCode;
using metricstest::writtenBytes;

// created 3,600,000,000 s = 0xD693A400; modified 2^32 + 7 needs the high word.
const Bytes kHandHead = {
    0x00, 0x01, 0x00, 0x00, // version 1.0
    0x00, 0x01, 0x80, 0x00, // fontRevision 1.5
    0x00, 0x00, 0x00, 0x00, // checkSumAdjustment: patched by the container
    0x5F, 0x0F, 0x3C, 0xF5, // magicNumber
    0x00, 0x0B,             // flags: bits 0, 1 and 3
    0x03, 0xE8,             // unitsPerEm 1000
    0x00, 0x00, 0x00, 0x00, 0xD6, 0x93, 0xA4, 0x00, // created
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x07, // modified
    0xFF, 0xCE, 0xFF, 0x38, // xMin -50, yMin -200
    0x03, 0xE8, 0x03, 0x20, // xMax 1000, yMax 800
    0x00, 0x03,             // macStyle bold and italic
    0x00, 0x08,             // lowestRecPPEM
    0x00, 0x02,             // fontDirectionHint
    0x00, 0x01,             // indexToLocFormat long
    0x00, 0x00,             // glyphDataFormat
};

ot::tHead handHead()
{
    ot::tHead head;
    head.fontRevision = 0x00018000;
    head.flags.baselineAtZero = true;
    head.flags.lsbAtZero = true;
    head.flags.forceIntegerPpem = true;
    head.unitsPerEm = 1000;
    head.created = 3600000000LL;
    head.modified = (1LL << 32) + 7;
    head.xMin = -50;
    head.yMin = -200;
    head.xMax = 1000;
    head.yMax = 800;
    head.macStyle.bold = true;
    head.macStyle.italic = true;
    head.lowestRecPPEM = 8;
    head.indexToLocFormat = 1;
    return head;
}

Bytes withByte(Bytes bytes, std::size_t at, std::uint8_t value)
{
    bytes.at(at) = value;
    return bytes;
}

TEST(HeadTable, WritesTheHandWorkedBytes)
{
    ot::tHead head = handHead();
    EXPECT_EQ(writtenBytes(head), kHandHead);
    EXPECT_EQ(head.state, ot::TableState::Written);
}

TEST(HeadTable, ReadsEveryFieldAndWritesTheAdjustmentAsZero)
{
    ot::tHead head;
    readFrom(head, withByte(kHandHead, 11, 0x42));
    EXPECT_EQ(head.state, ot::TableState::Loaded);
    EXPECT_EQ(head.checkSumAdjustment, 0x42u);
    EXPECT_EQ(head.unitsPerEm, 1000);
    EXPECT_EQ(head.created, 3600000000LL);
    EXPECT_EQ(head.modified, (1LL << 32) + 7);
    EXPECT_EQ(head.xMin, -50);
    EXPECT_TRUE(head.macStyle.italic);
    EXPECT_EQ(head.indexToLocFormat, 1);
    EXPECT_EQ(writtenBytes(head), kHandHead);
}

TEST(HeadTable, DatesKeepTheirSecondsWhateverTheLocalCalendar)
{
    // 2021-01-19 and 2021-07-19, 12:00 UTC: one of them falls in daylight saving time
    // wherever the test runs, and neither may move by an hour on a read and a write.
    for (const ot::HeadDate date : {ot::HeadDate{3693902400}, ot::HeadDate{3709540800}, ot::HeadDate{0},
                                    ot::HeadDate{-1}}) {
        ot::tHead head;
        Bytes bytes = kHandHead;
        const auto bits = static_cast<std::uint64_t>(date);
        for (int i = 0; i < 8; ++i)
            bytes[20 + i] = bytes[28 + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
        readFrom(head, bytes);
        EXPECT_EQ(head.created, date);
        EXPECT_EQ(head.modified, date);
        EXPECT_EQ(writtenBytes(head), bytes);
    }
}

TEST(HeadDate, LocalCalendarRoundTripKeepsTheSeconds)
{
    for (const ot::HeadDate date : {ot::HeadDate{3693902400}, ot::HeadDate{3709540800}}) {
        std::tm local{};
        ASSERT_TRUE(ot::headDateToLocalTime(date, local));
        EXPECT_EQ(local.tm_year + 1900, 2021);
        ot::HeadDate back = 0;
        ASSERT_TRUE(ot::headDateFromLocalTime(local, back));
        EXPECT_EQ(back, date);
    }
}

TEST(HeadTable, FlagsKeepOnlyTheBitsWithAMeaning)
{
    ot::tHead head;
    readFrom(head, withByte(withByte(kHandHead, 16, 0xFF), 17, 0xFF));
    const Bytes written = writtenBytes(head);
    // 0xFFFF without bit 6, 14 and 15.
    EXPECT_EQ(written[16], 0x3F);
    EXPECT_EQ(written[17], 0xBF);
}

TEST(HeadTable, ReadFailures)
{
    struct Case {
        const char *what;
        Bytes bytes;
        int code;
    };
    const Case cases[] = {
        {"version 1.0 plus one", withByte(kHandHead, 3, 0x01), 8},
        {"version 2.0", withByte(kHandHead, 1, 0x02), 8},
        {"cut short", Bytes(kHandHead.begin(), kHandHead.end() - 1), 2},
    };
    for (const Case &c : cases) {
        ot::tHead head;
        EXPECT_EQ(thrownCode([&] { readFrom(head, c.bytes); }), c.code) << c.what;
    }
    ot::tHead wrongMagic;
    readFrom(wrongMagic, withByte(kHandHead, 12, 0x00));
    EXPECT_EQ(wrongMagic.magicNumber, 0x000F3CF5u);

    ot::tHead unowned;
    EXPECT_EQ(thrownCode([&] { unowned.read(nullptr); }), 2);
    EXPECT_EQ(thrownCode([&] { unowned.write(nullptr); }), 6);
}

TEST(HeadTable, WriteTellsTheContainerWhereTheAdjustmentGoes)
{
    std::ostringstream out;
    out << "twenty bytes before.";
    ot::FontFile file(static_cast<std::ostream *>(&out));
    auto &head = static_cast<ot::tHead &>(*file.createAndAddTable(metricstest::tagOf("head")));
    head.write(nullptr);
    EXPECT_EQ(file.checkSumAdjustmentPosition, 28u); // 20 + version + fontRevision
}

TEST(HeadTable, PrepareStampsOnlyTheModificationDate)
{
    ot::tHead head = handHead();
    const ot::HeadDate before = ot::headDateNow();
    head.prepare();
    EXPECT_GE(head.modified, before);
    EXPECT_EQ(head.created, 3600000000LL);
    EXPECT_EQ(head.unitsPerEm, 1000);
    EXPECT_EQ(head.state, ot::TableState::Prepared);
}

} // namespace
