#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/metrics/Gasp.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/Vhea.h"

#include "../SfntTestCommon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sfnttest::thrownCode;

template <typename T>
std::string written(T &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    return out.str();
}

template <typename T>
void readFrom(T &table, const std::string &bytes)
{
    std::istringstream in(bytes);
    const ot::BinaryStream stream(&in);
    table.read(&stream);
}

TEST(Gasp, DefaultRangesForFourteenPixels)
{
    ot::tGasp gasp;
    gasp.setDefaultRanges(14);
    // version 1, 3 ranges: (8, grey + smoothing 10), (14, grid-fit + symmetric 5), (0xFFFF, 15)
    const std::string expected("\x00\x01\x00\x03\x00\x08\x00\x0A\x00\x0E\x00\x05\xFF\xFF\x00\x0F", 16);
    EXPECT_EQ(written(gasp), expected);
    EXPECT_EQ(gasp.state, ot::TableState::Written);

    gasp.setDefaultRanges(8); // small sizes only: grey up to 8, then everything
    EXPECT_EQ(written(gasp), std::string("\x00\x01\x00\x02\x00\x08\x00\x0A\xFF\xFF\x00\x0F", 12));
}

TEST(Gasp, ReadsAnyVersionUpTo64AndWritesVersion1)
{
    const std::string version0("\x00\x00\x00\x01\x01\x00\x00\x03", 8);
    ot::tGasp gasp;
    readFrom(gasp, version0);
    ASSERT_EQ(gasp.ranges.size(), 1u);
    EXPECT_EQ(gasp.ranges[0].rangeMaxPPEM, 256);
    EXPECT_TRUE(gasp.ranges[0].GRIDFIT && gasp.ranges[0].DOGRAY);
    EXPECT_EQ(written(gasp), std::string("\x00\x01\x00\x01\x01\x00\x00\x03", 8));

    ot::tGasp newer;
    EXPECT_EQ(thrownCode([&] { readFrom(newer, std::string("\x00\x41\x00\x00", 4)); }), 8);
    // A range count beyond the data is a read error, before anything is sized by it.
    EXPECT_EQ(thrownCode([&] { readFrom(newer, std::string("\x00\x01\xFF\xFF\x00\x08", 6)); }), ot::kReadError);
    EXPECT_EQ(thrownCode([&] { newer.read(nullptr); }), ot::kNoContainer);
}

// ascent 900, descent -100, line gap 0, advance max 1000, min tsb 50, min bsb 60,
// extent 950, rise 1, run 0, offset 0, reserved, format 0, 3 long metrics.
const std::string kVhea11("\x00\x01\x10\x00\x03\x84\xFF\x9C\x00\x00\x03\xE8\x00\x32\x00\x3C\x03\xB6\x00\x01"
                          "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03",
                          36);

TEST(Vhea, ReadsAndWritesTheSameBytes)
{
    ot::tVhea vhea;
    readFrom(vhea, kVhea11);
    EXPECT_EQ(vhea.ascent, 900);
    EXPECT_EQ(vhea.descent, -100);
    EXPECT_EQ(vhea.yMaxExtent, 950);
    EXPECT_EQ(vhea.numOfLongVerMetrics, 3);
    EXPECT_EQ(written(vhea), kVhea11);

    std::string version2 = kVhea11;
    version2[1] = 2;
    EXPECT_EQ(thrownCode([&] { readFrom(vhea, version2); }), 8);
}

struct VerticalGlyph {
    std::int16_t advanceHeight, topSideBearing, yMin, yMax;
};

// A container with maxp and glyf over the given vertical metrics.
struct VerticalFont {
    std::stringstream file;
    ot::FontFile container{&file};
    ot::tVhea *vhea = nullptr;
    ot::tMaxp *maxp = nullptr;

    explicit VerticalFont(const std::vector<VerticalGlyph> &glyphs)
    {
        maxp = static_cast<ot::tMaxp *>(container.createAndAddTable(tag("maxp")));
        maxp->numGlyphs = static_cast<std::uint16_t>(glyphs.size());
        maxp->state = ot::TableState::Loaded;
        auto glyf = std::make_unique<ot::OutlineTable>();
        glyf->tag = tag("glyf");
        glyf->owner = &container;
        for (const VerticalGlyph &g : glyphs) {
            auto *glyph = new bm::Glyph("g");
            bm::TrueTypeData *data = glyph->ttDataCreate();
            data->advanceHeight = g.advanceHeight;
            data->topSideBearing = g.topSideBearing;
            data->yMin = g.yMin;
            data->yMax = g.yMax;
            glyf->glyphs.push_back(glyph);
        }
        glyf->state = ot::TableState::Loaded;
        container.addTable(std::move(glyf));
        vhea = static_cast<ot::tVhea *>(container.createAndAddTable(tag("vhea")));
    }

    static ot::Tag tag(const char *text)
    {
        ot::Tag t = 0;
        bm::tagFromString(t, text);
        return t;
    }
};

TEST(Vhea, PrepareFindsTheExtremesAndFoldsTheLastRun)
{
    struct Case {
        const char *name;
        std::vector<VerticalGlyph> glyphs;
        int longMetrics, advanceMax, minTop, minBottom, extent;
    };
    const Case cases[] = {
        // bottom 1000 - 200 - 700 - 100 = 0, extent 100 + 700 + 200 = 1000
        {"one glyph", {{1000, 100, -200, 700}}, 1, 1000, 100, 0, 1000},
        // the trailing 900s fold into one: 1000, 1000, 900
        {"trailing run",
         {{1000, 100, 0, 800}, {1000, 50, 0, 900}, {900, 0, 0, 0}, {900, 0, 0, 0}, {900, 0, 0, 0}},
         3, 1000, 0, 50, 950},
        {"all equal", {{800, 0, 0, 0}, {800, 0, 0, 0}}, 1, 800, 0, 800, 0},
    };
    for (const Case &c : cases) {
        VerticalFont font(c.glyphs);
        font.vhea->prepare();
        EXPECT_EQ(font.vhea->state, ot::TableState::Prepared) << c.name;
        EXPECT_EQ(font.vhea->numOfLongVerMetrics, c.longMetrics) << c.name;
        EXPECT_EQ(font.vhea->advanceHeightMax, c.advanceMax) << c.name;
        EXPECT_EQ(font.vhea->minTopSideBearing, c.minTop) << c.name;
        EXPECT_EQ(font.vhea->minBottomSideBearing, c.minBottom) << c.name;
        EXPECT_EQ(font.vhea->yMaxExtent, c.extent) << c.name;
    }
}

TEST(Vhea, PrepareNeedsMatchingSiblings)
{
    VerticalFont font({{1000, 0, 0, 0}});
    font.maxp->numGlyphs = 2;
    EXPECT_EQ(thrownCode([&] { font.vhea->prepare(); }), 24);

    std::stringstream file;
    ot::FontFile alone(&file);
    auto *vhea = static_cast<ot::tVhea *>(alone.createAndAddTable(VerticalFont::tag("vhea")));
    EXPECT_EQ(thrownCode([&] { vhea->prepare(); }), 12);
}

} // namespace
