#include "brelmark/font/GlyphKeyIndex.h"
#include "brelmark/font/GlyphNameTable.h"
#include "brelmark/glyphs/Glyph.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TEST(GlyphKeyIndex, OverwritesGrowsAndResets)
{
    std::vector<bm::Glyph> glyphs(3);
    bm::GlyphKeyIndex index;
    EXPECT_EQ(index.find(7), nullptr);
    // Keys that share low bits and a run of consecutive keys, well past the first capacity.
    std::map<std::uint32_t, bm::Glyph *> expected;
    for (std::uint32_t k = 0; k < 600; ++k) {
        const std::uint32_t key = k < 300 ? k << 16 : 0x4E00 + k;
        bm::Glyph *glyph = &glyphs[k % 3];
        index.set(key, glyph);
        expected[key] = glyph;
    }
    index.set(0x4E00 + 450, &glyphs[0]); // a later entry replaces the earlier one
    expected[0x4E00 + 450] = &glyphs[0];
    EXPECT_EQ(index.size(), expected.size());
    for (const auto &entry : expected)
        ASSERT_EQ(index.find(entry.first), entry.second) << entry.first;
    EXPECT_EQ(index.find(1), nullptr);
    index.reset(10);
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.find(0x4E00 + 450), nullptr);
}

TEST(GlyphNameTable, EntriesVersionsAndReuse)
{
    std::vector<bm::Glyph> glyphs(2);
    bm::GlyphNameTable table;
    EXPECT_EQ(table.find("a"), nullptr);
    const std::uint64_t before = table.version();
    bm::Glyph *&made = table["a"];
    EXPECT_EQ(made, nullptr); // a new entry has no glyph yet
    made = &glyphs[0];
    EXPECT_GT(table.version(), before);
    const std::string longName(40, 'x'); // beyond the short-string buffer
    for (int i = 0; i < 500; ++i)
        table[longName + std::to_string(i)] = &glyphs[1];
    table["a"] = &glyphs[1];
    EXPECT_EQ(table.size(), 501u);
    EXPECT_EQ(table.find("a"), &glyphs[1]);
    EXPECT_EQ(table.find(longName + "499"), &glyphs[1]);
    EXPECT_EQ(table.find(longName), nullptr);
    std::size_t visited = 0;
    table.forEach([&visited](const std::string &, bm::Glyph *) { ++visited; });
    EXPECT_EQ(visited, 501u);
    table.reset(table.size());
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find("a"), nullptr);
    table["b"] = &glyphs[0];
    EXPECT_EQ(table.find("b"), &glyphs[0]);
    EXPECT_EQ(table.find(longName + "1"), nullptr);
}

} // namespace
