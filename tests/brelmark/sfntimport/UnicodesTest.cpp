#include "StageContextFixture.h"

#include "brelmark/font/Style.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Values = std::vector<std::int32_t>;

// Four glyphs and a cmap table built in memory, taken in the order given.
class CmapPreference : public stagetest::StageContext {
protected:
    CmapPreference() : file(&empty)
    {
        for (const char *name : {".notdef", "one", "two", "three"})
            add(name);
        context.file = &file;
        context.style = &style;
        style.coding.symbol = true;
        cmap = stagetest::addLoadedTable<ot::tCmap>(file, "cmap");
    }

    // A subtable mapping each code to the glyph id given.
    void addSubtable(std::uint16_t platform, std::uint16_t encoding, std::int32_t format,
                     const std::map<std::uint32_t, std::int32_t> &mapping)
    {
        ot::CmapSubtable subtable(platform, encoding, 0, format);
        for (const auto &[code, glyph] : mapping)
            subtable.setMapping(code, glyph);
        cmap->subtables.push_back(subtable);
    }

    Values unicodesOf(std::size_t id) const { return context.ownGlyphVector[id]->unicodes; }

    std::istringstream empty;
    ot::FontFile file;
    bm::Style style;
    ot::tCmap *cmap = nullptr;
};

} // namespace

TEST_F(CmapPreference, WindowsBmpSubtableHidesUnicodePlatform)
{
    addSubtable(0, 3, 4, {{0x42, 2}});
    addSubtable(3, 1, 4, {{0x41, 1}, {0x50, 0}, {0x51, 9}}); // glyph 0 and 9 get nothing
    ot::readUnicodes(context);
    EXPECT_EQ(unicodesOf(0), Values{});
    EXPECT_EQ(unicodesOf(1), Values{0x41});
    EXPECT_EQ(unicodesOf(2), Values{});
    EXPECT_FALSE(style.coding.symbol);
}

TEST_F(CmapPreference, BmpAndFullRepertoireSubtablesBothApply)
{
    addSubtable(3, 1, 4, {{0x41, 1}});
    addSubtable(3, 10, 12, {{0x41, 1}, {0x1F600, 2}});
    ot::readUnicodes(context);
    EXPECT_EQ(unicodesOf(1), Values{0x41}); // a value is added once
    EXPECT_EQ(unicodesOf(2), Values{0x1F600});
}

TEST_F(CmapPreference, FirstUnicodePlatformSubtableWhenWindowsHasNone)
{
    addSubtable(0, 3, 4, {{0x41, 1}});
    addSubtable(0, 4, 12, {{0x42, 2}}); // a later platform-0 subtable is not considered
    ot::readUnicodes(context);
    EXPECT_EQ(unicodesOf(1), Values{0x41});
    EXPECT_EQ(unicodesOf(2), Values{});
}

TEST_F(CmapPreference, SymbolSubtableSetsTheSymbolFlag)
{
    addSubtable(3, 0, 4, {{0xF041, 1}});
    ot::readUnicodes(context);
    EXPECT_EQ(unicodesOf(1), Values{0xF041});
    EXPECT_TRUE(style.coding.symbol);
}

// A Macintosh subtable alone: codes through Mac OS Roman (0x80 is U+00C4, 0xE0 U+2021).
TEST_F(CmapPreference, MacRomanSubtableAsLastResort)
{
    addSubtable(1, 0, 0, {{0x80, 1}, {0xE0, 2}, {0x41, 3}});
    ot::readUnicodes(context);
    EXPECT_EQ(unicodesOf(1), Values{0xC4});
    EXPECT_EQ(unicodesOf(2), Values{0x2021});
    EXPECT_EQ(unicodesOf(3), Values{0x41});
    EXPECT_FALSE(style.coding.symbol);
}

// A file of 2000 groups that each map every code point to glyph 1 (allowed in format 13)
// gives each code once and stays fast.
TEST_F(CmapPreference, OverlappingGroupsGiveEachCodeOnce)
{
    ot::CmapSubtable subtable(3, 10, 0, 12);
    ot::CmapRange all;
    all.startCode = 0;
    all.endCode = 0x10FFFF;
    all.glyph = 1;
    all.sequential = false;
    subtable.ranges.assign(2000, all);
    cmap->subtables.push_back(subtable);
    ot::readUnicodes(context);
    const Values got = unicodesOf(1);
    ASSERT_EQ(got.size(), 0x110000u);
    EXPECT_EQ(got.front(), 0);
    EXPECT_EQ(got.back(), 0x10FFFF);
}
