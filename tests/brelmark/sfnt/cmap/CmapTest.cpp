#include "CmapTestSupport.h"

#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "TestFonts.h"
#include "../SfntTestCommon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

using cmaptest::Bytes;
using cmaptest::GlyphList;
using ot::CmapSubtable;
using ot::tCmap;

using sfnttest::tagOf;
using sfnttest::thrownCode;

Bytes writtenTable(tCmap &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

void readTable(tCmap &table, const Bytes &bytes)
{
    ot::ByteInput input(bytes);
    const ot::BinaryStream stream(&input);
    table.offset = 0;
    table.length = static_cast<std::uint32_t>(bytes.size());
    table.read(&stream);
}

std::vector<std::tuple<int, int, int>> recordsOf(const tCmap &table)
{
    std::vector<std::tuple<int, int, int>> records;
    for (const CmapSubtable &subtable : table.subtables)
        records.emplace_back(subtable.platformId, subtable.encodingId, subtable.format);
    return records;
}

TEST(CmapWrite, Format4WithTwoSegmentsByHand)
{
    const GlyphList list({{}, {}, {}, {0x20}, {}, {}, {}, {0x21}});
    tCmap table;
    table.subtables.push_back(CmapSubtable::build(3, 1, 0, 4, list.glyphs, false));
    // Segments 0x20..0x21 with the glyph array {3, 7} and the final 0xFFFF: segCountX2 4,
    // searchRange 4, entrySelector 1, rangeShift 0; the first range offset points 2 * 2
    // bytes ahead at the array; the final delta is 0 - 0xFFFF = 1 in 16 bits. Body
    // 14 + 4 + 2 + 4 + 4 + 4 + 4 = 36 bytes at 4 + 2 * 8 = 20, shared by (0, 3).
    const Bytes expected = {0, 0, 0, 2,                                      // version, numTables
                            0, 0, 0, 3, 0, 0, 0, 20, 0, 3, 0, 1, 0, 0, 0, 20, // records
                            0, 4, 0, 36, 0, 0, 0, 4, 0, 4, 0, 1, 0, 0,       // header
                            0, 0x21, 0xFF, 0xFF, 0, 0, 0, 0x20, 0xFF, 0xFF,  // ends, pad, starts
                            0, 0, 0, 1, 0, 4, 0, 0, 0, 3, 0, 7};             // deltas, offsets, array
    EXPECT_EQ(writtenTable(table), expected);
    const CmapSubtable *shared = table.findSubtable(0, 3, 4, 0);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->offset, 20u);
    EXPECT_EQ(shared->length, 36u);
}

TEST(CmapWrite, Format12WithOneGroupByHand)
{
    const GlyphList list({{}, {0x1F600}, {0x1F601}, {0x1F602}});
    tCmap table;
    table.subtables.push_back(CmapSubtable::build(3, 10, 0, 12, list.glyphs, false));
    // One group 0x1F600..0x1F602 from glyph 1; body 16 + 12 = 28 bytes at 20, shared by (0, 4).
    const Bytes expected = {0, 0, 0, 2,                                        // version, numTables
                            0, 0, 0, 4, 0, 0, 0, 20, 0, 3, 0, 10, 0, 0, 0, 20,  // records
                            0, 12, 0, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 1,  // header
                            0, 1, 0xF6, 0, 0, 1, 0xF6, 2, 0, 0, 0, 1};         // the group
    EXPECT_EQ(writtenTable(table), expected);
}

TEST(CmapWrite, SubtablesWithoutAWriterAreLeftOut)
{
    tCmap table;
    table.subtables.emplace_back(0, 5, 0, 14);
    table.subtables.emplace_back(3, 1, 0, 13);
    table.subtables.emplace_back(1, 0, 0, 6);
    table.subtables.back().setMapping(0x41, 2);
    const Bytes bytes = writtenTable(table);
    // Version, one record, then the (1, 0) body of 12 bytes at 12.
    ASSERT_EQ(bytes.size(), 4u + 8u + 12u);
    tCmap read;
    readTable(read, bytes);
    ASSERT_EQ(recordsOf(read), (std::vector<std::tuple<int, int, int>>{{1, 0, 6}}));
    EXPECT_EQ(read.subtables[0].glyphFor(0x41), 2);
    EXPECT_EQ(read.subtables[0].length, 12u);
}

TEST(CmapRead, MalformedTables)
{
    struct Case {
        const char *name;
        Bytes bytes;
        int code;
    };
    const std::vector<Case> cases = {
        {"version 1", {0, 1, 0, 0}, 8},
        {"a record past the table", {0, 0, 0, 1, 0, 3, 0, 1, 0, 0, 0, 12}, 2},
        {"records cut short", {0, 0, 0, 2, 0, 3, 0, 1, 0, 0, 0, 12}, 2},
        {"a subtable of unknown format", {0, 0, 0, 1, 0, 3, 0, 1, 0, 0, 0, 12, 0, 7, 0, 0}, 19},
    };
    for (const Case &c : cases) {
        tCmap table;
        EXPECT_EQ(thrownCode([&] { readTable(table, c.bytes); }), c.code) << c.name;
    }
}

// A container with glyph records carrying the given codes, a maxp and an empty OS/2.
class CmapPrepare : public ::testing::Test {
protected:
    tCmap &fontWith(const std::vector<std::vector<std::int32_t>> &codes, int maxpGlyphs = -1)
    {
        auto outlines = std::make_unique<ot::OutlineTable>();
        outlines->tag = tagOf("glyf");
        outlines->owner = &container_;
        outlines->state = ot::TableState::Loaded;
        for (const auto &values : codes) {
            outlines->glyphs.push_back(new bm::Glyph("g"));
            outlines->glyphs.back()->unicodes = values;
        }
        container_.addTable(std::move(outlines));
        auto &maxp = static_cast<ot::tMaxp &>(*container_.createAndAddTable(tagOf("maxp")));
        maxp.numGlyphs = static_cast<std::uint16_t>(maxpGlyphs < 0 ? codes.size() : maxpGlyphs);
        os2 = static_cast<ot::tOS2 *>(container_.createAndAddTable(tagOf("OS/2")));
        os2->ulUnicodeRange.reset();
        os2->ulCodePageRange.reset();
        return static_cast<tCmap &>(*container_.createAndAddTable(tagOf("cmap")));
    }

    static std::vector<std::size_t> bitsOf(const std::bitset<64> &bits)
    {
        std::vector<std::size_t> set;
        for (std::size_t bit = 0; bit < bits.size(); ++bit)
            if (bits[bit])
                set.push_back(bit);
        return set;
    }

    ot::tOS2 *os2 = nullptr;

private:
    std::stringstream file_;
    ot::FontFile container_{&file_};
};

TEST_F(CmapPrepare, LatinFontGetsWindowsAndMacintoshSubtables)
{
    tCmap &cmap = fontWith({{}, {0x41}, {0xE9}, {0x3A9}});
    cmap.prepare();
    ASSERT_EQ(recordsOf(cmap), (std::vector<std::tuple<int, int, int>>{{3, 1, 4}, {1, 0, 6}}));
    const CmapSubtable &mac = cmap.subtables[1];
    EXPECT_EQ(mac.glyphFor(0x41), 1);
    EXPECT_EQ(mac.glyphFor(0x8E), 2); // e acute in Mac Roman
    EXPECT_EQ(mac.glyphFor(0xBD), 0); // Mac Roman 0xBD is the ohm sign, not omega
    EXPECT_TRUE(os2->ulUnicodeRange[0]);
    EXPECT_TRUE(os2->ulUnicodeRange[1]);
    EXPECT_TRUE(os2->ulUnicodeRange[7]);
    EXPECT_EQ(os2->ulUnicodeRange.count(), 3u);
    EXPECT_EQ(bitsOf(os2->ulCodePageRange), (std::vector<std::size_t>{0}));

    writtenTable(cmap);
    const CmapSubtable *unicode = cmap.findSubtable(0, 3, 4, -1);
    ASSERT_NE(unicode, nullptr);
    EXPECT_EQ(unicode->offset, cmap.findSubtable(3, 1, 4, -1)->offset);
}

TEST_F(CmapPrepare, MacintoshOhmComesFromTheOhmSign)
{
    tCmap &cmap = fontWith({{}, {0x2126}});
    cmap.prepare();
    EXPECT_EQ(cmap.findSubtable(1, 0, 6, -1)->glyphFor(0xBD), 1);
}

TEST_F(CmapPrepare, SupplementaryCharactersAddFormat12AndBit57)
{
    tCmap &cmap = fontWith({{}, {0x41}, {0x1F600}});
    cmap.prepare();
    const CmapSubtable *groups = cmap.findSubtable(3, 10, 12, 0);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->glyphFor(0x1F600), 2);
    EXPECT_TRUE(os2->ulUnicodeRange[57]);

    writtenTable(cmap);
    const CmapSubtable *unicode = cmap.findSubtable(0, 4, 12, -1);
    ASSERT_NE(unicode, nullptr);
    EXPECT_EQ(unicode->offset, cmap.findSubtable(3, 10, 12, -1)->offset);
    EXPECT_EQ(unicode->length, 16u + 2 * 12u); // groups for U+0041 and U+1F600
}

TEST_F(CmapPrepare, PresetRangesStayButBit57FollowsTheFont)
{
    tCmap &cmap = fontWith({{}, {0x41}});
    os2->ulUnicodeRange.set(5);
    os2->ulUnicodeRange.set(57);
    cmap.prepare();
    EXPECT_TRUE(os2->ulUnicodeRange[5]);
    EXPECT_FALSE(os2->ulUnicodeRange[0]);
    EXPECT_FALSE(os2->ulUnicodeRange[57]);
}

TEST_F(CmapPrepare, SymbolFontGetsTheSymbolCodePageOnly)
{
    tCmap &cmap = fontWith({{}, {0xF041}});
    cmap.symbol = true;
    cmap.prepare();
    ASSERT_EQ(recordsOf(cmap), (std::vector<std::tuple<int, int, int>>{{3, 0, 4}, {1, 0, 6}}));
    EXPECT_EQ(cmap.subtables[1].glyphFor(0x41), 1); // Macintosh byte b is U+F000 + b
    EXPECT_TRUE(os2->ulUnicodeRange.none());
    EXPECT_EQ(bitsOf(os2->ulCodePageRange), (std::vector<std::size_t>{31}));
}

TEST_F(CmapPrepare, CodePagesByTheirTestCharacters)
{
    tCmap &cmap = fontWith({{}, {0x451}});
    cmap.prepare();
    EXPECT_EQ(bitsOf(os2->ulCodePageRange), (std::vector<std::size_t>{0, 2}));
}

TEST_F(CmapPrepare, AFormat4TooLargeLeansOnFormat12)
{
    std::vector<std::vector<std::int32_t>> codes(1);
    for (std::int32_t code = 2; code < 0xFFFE; code += 2)
        codes.push_back({code});
    tCmap &cmap = fontWith(codes);
    cmap.prepare();
    const CmapSubtable *groups = cmap.findSubtable(3, 10, 12, 0);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->glyphFor(0xFFFC), static_cast<std::int32_t>(codes.size() - 1));
    EXPECT_FALSE(os2->ulUnicodeRange[57]);
}

TEST_F(CmapPrepare, GlyphCountMustAgreeWithMaxp)
{
    tCmap &cmap = fontWith(std::vector<std::vector<std::int32_t>>(11), 10);
    EXPECT_EQ(thrownCode([&] { cmap.prepare(); }), 24);
}

// The cmap of a font, read through the container, written and read back: the same
// subtables with the same mappings.
TEST(CmapRoundTrip, TestFontsKeepTheirMappings)
{
    for (const char *name : {"DejaVuSans.ttf", "NotoSans-Regular.ttf", "NimbusRoman-Bold.otf"}) {
        const std::string path = bmtest::systemFont(name);
        if (path.empty()) {
            ADD_FAILURE() << name << " is not installed";
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        const Bytes file((std::istreambuf_iterator<char>(in)), {});
        ot::ByteInput input(file);
        ot::FontFile container(&input);
        container.readDirectory();
        auto *original = dynamic_cast<tCmap *>(container.table(tagOf("cmap"), true));
        ASSERT_NE(original, nullptr) << name;
        const std::size_t count = original->subtables.size();

        const Bytes written = writtenTable(*original);
        tCmap read;
        readTable(read, written);
        ASSERT_EQ(original->subtables.size(), count) << name; // nothing shared was added
        ASSERT_EQ(recordsOf(read), recordsOf(*original)) << name;
        for (std::size_t i = 0; i < count; ++i) {
            const auto mapping = cmaptest::mappingOf(original->subtables[i]);
            EXPECT_GT(mapping.size(), 100u) << name << " subtable " << i;
            EXPECT_EQ(cmaptest::mappingOf(read.subtables[i]), mapping) << name << " subtable " << i;
        }
    }
}

} // namespace
