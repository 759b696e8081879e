#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include "../MetricsTestFont.h"

#include <gtest/gtest.h>

namespace {

using metricstest::Bytes;
using metricstest::readFrom;
using metricstest::thrownCode;
using metricstest::writtenBytes;

const Bytes kMaxp05 = {0x00, 0x00, 0x50, 0x00, 0x01, 0x2C}; // version 0.5, 300 glyphs

const Bytes kMaxp10 = {
    0x00, 0x01, 0x00, 0x00, 0x01, 0x2C, // version 1.0, 300 glyphs
    0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07,
    0x00, 0x08, 0x00, 0x09, 0x00, 0x0A, 0x00, 0x0B, 0x00, 0x0C, 0x00, 0x0D, // the maxima 1 to 13
};

ot::tMaxp maxpNumbered(std::uint32_t version)
{
    ot::tMaxp maxp;
    maxp.version = version;
    maxp.numGlyphs = 300;
    std::uint16_t n = 1;
    for (std::uint16_t *field : {&maxp.maxPoints, &maxp.maxContours, &maxp.maxCompositePoints,
                                 &maxp.maxCompositeContours, &maxp.maxZones, &maxp.maxTwilightPoints,
                                 &maxp.maxStorage, &maxp.maxFunctionDefs, &maxp.maxInstructionDefs,
                                 &maxp.maxStackElements, &maxp.maxSizeOfInstructions, &maxp.maxComponentElements,
                                 &maxp.maxComponentDepth})
        *field = n++;
    return maxp;
}

TEST(MaxpTable, WritesTheHandWorkedBytesOfBothVersions)
{
    ot::tMaxp short05 = maxpNumbered(ot::kMaxpVersion05);
    EXPECT_EQ(writtenBytes(short05), kMaxp05);
    ot::tMaxp full10 = maxpNumbered(ot::kMaxpVersion10);
    EXPECT_EQ(writtenBytes(full10), kMaxp10);
    EXPECT_EQ(full10.state, ot::TableState::Written);
}

TEST(MaxpTable, ReadsBothVersionsBack)
{
    ot::tMaxp full;
    readFrom(full, kMaxp10);
    EXPECT_EQ(full.numGlyphs, 300);
    EXPECT_EQ(full.maxPoints, 1);
    EXPECT_EQ(full.maxStackElements, 10);
    EXPECT_EQ(full.maxComponentDepth, 13);
    EXPECT_EQ(writtenBytes(full), kMaxp10);

    ot::tMaxp brief;
    readFrom(brief, kMaxp05);
    EXPECT_EQ(brief.version, ot::kMaxpVersion05);
    EXPECT_EQ(brief.numGlyphs, 300);
    EXPECT_EQ(writtenBytes(brief), kMaxp05);
}

TEST(MaxpTable, ReadFailures)
{
    ot::tMaxp maxp;
    EXPECT_EQ(thrownCode([&] { readFrom(maxp, {0x00, 0x02, 0x00, 0x00, 0x00, 0x01}); }), 8);
    EXPECT_EQ(thrownCode([&] { readFrom(maxp, Bytes(kMaxp10.begin(), kMaxp10.end() - 2)); }), 2);
}

} // namespace
