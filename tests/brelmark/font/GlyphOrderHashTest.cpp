#include "brelmark/font/Font.h"
#include "brelmark/font/GlyphOrderHash.h"
#include "brelmark/glyphs/Glyph.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

std::uint64_t hashOfNames(std::initializer_list<const char *> names)
{
    bm::Font font;
    for (const char *name : names)
        font.glyphs.push_back(name ? new bm::Glyph(name) : nullptr);
    return bm::glyphOrderHash(font);
}

TEST(GlyphOrderHash, EmptyFontIsTheFnvOffsetBasis)
{
    EXPECT_EQ(hashOfNames({}), 0xcbf29ce484222325ULL);
}

TEST(GlyphOrderHash, OneNameIsFnv1aOfItsBytesAndTheSeparator)
{
    // FNV-1a over "a" then the zero separator.
    std::uint64_t expected = 0xcbf29ce484222325ULL;
    for (unsigned char byte : {static_cast<unsigned char>('a'), static_cast<unsigned char>(0)})
        expected = (expected ^ byte) * 0x100000001b3ULL;
    EXPECT_EQ(hashOfNames({"a"}), expected);
}

TEST(GlyphOrderHash, OrderNamesAndSplitsChangeTheHash)
{
    const std::uint64_t base = hashOfNames({"A", "B", "C"});
    EXPECT_EQ(hashOfNames({"A", "B", "C"}), base);
    EXPECT_NE(hashOfNames({"B", "A", "C"}), base);
    EXPECT_NE(hashOfNames({"A", "B", "D"}), base);
    EXPECT_NE(hashOfNames({"A", "B"}), base);
    EXPECT_NE(hashOfNames({"ab", "c"}), hashOfNames({"a", "bc"}));
    // A null entry counts as an empty name in its place.
    EXPECT_NE(hashOfNames({"A", nullptr, "B"}), hashOfNames({"A", "B"}));
}

TEST(GlyphOrderHash, CopiesOfAFontKeepTheStoredHash)
{
    bm::Font font;
    font.storedTablesGlyphHash = 42;
    font.maxContext = 3;
    bm::Font copy(font);
    EXPECT_EQ(copy.storedTablesGlyphHash, 42u);
    EXPECT_EQ(copy.maxContext, 3);
    bm::Font assigned;
    assigned = font;
    EXPECT_EQ(assigned.storedTablesGlyphHash, 42u);
    EXPECT_EQ(assigned.maxContext, 3);
}

} // namespace
