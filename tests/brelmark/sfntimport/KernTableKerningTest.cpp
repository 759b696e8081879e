#include "ParserTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>

namespace {

// A kern table of version 0 with one format 0 subtable holding the pairs.
std::string kernTable(const std::vector<std::array<int, 3>> &pairs, std::uint32_t claimedPairs)
{
    std::string kern;
    for (std::uint32_t word : {0, 1, 0})
        sfnttest::putU16(kern, word);
    sfnttest::putU16(kern, static_cast<std::uint32_t>(14 + 6 * pairs.size()));
    for (std::uint32_t word : {0x0001u, claimedPairs, 6u, 0u, 0u})
        sfnttest::putU16(kern, word);
    for (const auto &pair : pairs)
        for (int value : pair)
            sfnttest::putU16(kern, static_cast<std::uint16_t>(value));
    return kern;
}

bm::Opt_OTImport kernTableOptions()
{
    bm::Opt_OTImport options;
    options.readKerningFromTable = true;
    return options;
}

TEST(KernTableKerning, PairsBecomeGlyphPairs)
{
    const std::string bytes = parsertest::sfntOf(parsertest::tinyFontTables({{"kern", kernTable({{1, 2, -50}}, 1)}}));
    parsertest::ImportedFont imported(bytes, kernTableOptions());
    ASSERT_TRUE(imported.result);
    std::vector<bm::PlainKerningPair> pairs;
    imported.font->kerning.plainPairs(pairs);
    ASSERT_EQ(pairs.size(), 1u);
    auto it = imported.font->glyphs.begin();
    const bm::Glyph *first = *std::next(it, 1);
    const bm::Glyph *second = *std::next(it, 2);
    EXPECT_EQ(pairs[0].left, first->nameAtom);
    EXPECT_EQ(pairs[0].right, second->nameAtom);
    EXPECT_EQ(pairs[0].value, -50);
}

TEST(KernTableKerning, OnlyWithTheOption)
{
    const std::string bytes = parsertest::sfntOf(parsertest::tinyFontTables({{"kern", kernTable({{1, 2, -50}}, 1)}}));
    parsertest::ImportedFont imported(bytes);
    ASSERT_TRUE(imported.result);
    EXPECT_TRUE(imported.font->kerning.pairs.empty());
}

TEST(KernTableKerning, DamagedTableIsReportedAndTheImportGoesOn)
{
    // Three pairs claimed, one present.
    const std::string bytes = parsertest::sfntOf(parsertest::tinyFontTables({{"kern", kernTable({{1, 2, -50}}, 3)}}));
    testing::internal::CaptureStderr();
    parsertest::ImportedFont imported(bytes, kernTableOptions());
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(imported.result);
    EXPECT_NE(messages.find("[kern] table cannot be imported because of parsing error.\n"), std::string::npos)
        << messages;
}

} // namespace
