#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include "../MetricsTestFont.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

namespace {

using metricstest::Bytes;
using metricstest::MemoryFont;
using metricstest::tagOf;
using metricstest::writtenBytes;

// Values decoded by hand from each file's bytes, so that a field order shared by the
// reader and the writer cannot hide behind the round trip.
struct FontCase {
    const char *file;
    std::uint16_t unitsPerEm;
    std::int16_t headXMin;
    std::int16_t descender;
    std::uint16_t numberOfHMetrics;
    std::uint32_t maxpVersion;
    std::uint16_t numGlyphs;
    std::uint16_t firstAdvance;
};

const FontCase kFonts[] = {
    {"DejaVuSans.ttf", 2048, -2090, -483, 6238, 0x00010000, 6253, 1229},
    {"NotoSans-Regular.ttf", 1000, -621, -293, 3316, 0x00010000, 3317, 600},
    {"NimbusRoman-Bold.otf", 1000, -168, -324, 855, 0x00005000, 855, 250},
};

TEST(MetricsTables, FontTablesReadAndWriteBackTheirBytes)
{
    for (const FontCase &c : kFonts) {
        const std::string path = bmtest::systemFont(c.file);
        if (path.empty()) {
            ADD_FAILURE() << c.file << " is not installed";
            continue;
        }
        const auto font = MemoryFont::fromFile(path);
        auto &head = static_cast<ot::tHead &>(*font->file.table(tagOf("head"), true));
        auto &hhea = static_cast<ot::tHhea &>(*font->file.table(tagOf("hhea"), true));
        auto &maxp = static_cast<ot::tMaxp &>(*font->file.table(tagOf("maxp"), true));
        auto &hmtx = static_cast<ot::tHmtx &>(*font->file.table(tagOf("hmtx"), true));
        EXPECT_EQ(head.unitsPerEm, c.unitsPerEm) << c.file;
        EXPECT_EQ(head.xMin, c.headXMin) << c.file;
        EXPECT_EQ(hhea.descender, c.descender) << c.file;
        EXPECT_EQ(hhea.numberOfHMetrics, c.numberOfHMetrics) << c.file;
        EXPECT_EQ(maxp.version, c.maxpVersion) << c.file;
        EXPECT_EQ(maxp.numGlyphs, c.numGlyphs) << c.file;
        ASSERT_EQ(hmtx.records.size(), c.numGlyphs) << c.file;
        EXPECT_EQ(hmtx.records.front().advance, c.firstAdvance) << c.file;
        // The last glyphs repeat the last long advance.
        EXPECT_EQ(hmtx.records.back().advance, hmtx.records[c.numberOfHMetrics - 1].advance) << c.file;

        Bytes headBytes = font->original("head");
        for (std::size_t i = 8; i < 12; ++i)
            headBytes[i] = 0; // checkSumAdjustment is the container's to patch
        EXPECT_EQ(writtenBytes(head), headBytes) << c.file;
        EXPECT_EQ(writtenBytes(hhea), font->original("hhea")) << c.file;
        EXPECT_EQ(writtenBytes(maxp), font->original("maxp")) << c.file;
        EXPECT_EQ(writtenBytes(hmtx), font->original("hmtx")) << c.file;
    }
}

} // namespace
