#include "brelmark/font/Font.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"

#include "SourcePath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using bm::Font;
using bm::Glyph;
using Names = std::vector<std::string>;

namespace {

// Glyphs written as "name" or "name=U+hex" (one value).
bm::Ref<Font> fontOf(const std::vector<const char *> &specs)
{
    auto font = bm::makeRef<Font>();
    for (const std::string spec : specs) {
        const std::size_t eq = spec.find("=U+");
        auto *glyph = new Glyph(spec.substr(0, eq));
        if (eq != std::string::npos)
            glyph->unicodes.push_back(std::stoi(spec.substr(eq + 3), nullptr, 16));
        font->addGlyph(glyph);
    }
    return font;
}

// "name" for glyphs without values, "name=U+hex,hex" otherwise; the index must match the place.
Names listOf(const Font &font)
{
    Names names;
    std::int32_t position = 0;
    for (const Glyph *g : font.glyphs) {
        std::string text = g->name;
        for (std::size_t i = 0; i < g->unicodes.size(); ++i) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%X", unsigned(g->unicodes[i]));
            text += (i == 0 ? "=U+" : ",") + std::string(hex);
        }
        if (g->index != position++)
            text += " (index " + std::to_string(g->index) + ")";
        names.push_back(text);
    }
    return names;
}

class GlyphOrdering : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(bm::loadGlobalNameTable(bmtest::sourcePath("resources/standard.nam")));
    }
};

} // namespace

TEST_F(GlyphOrdering, FixOrderingMovesCreatesAndSorts)
{
    struct Case {
        const char *what;
        std::vector<const char *> glyphs;
        bool createMissing;
        std::int32_t method;
        bool symbol;
        bool changed;
        Names after;
    };
    const Case cases[] = {
        // .notdef is made whatever createMissing says; a single further glyph is not sorted.
        {"lone glyph", {"A"}, false, bm::sortUnicode, false, true, {".notdef", "A"}},
        {"already fixed", {".notdef", "NULL"}, false, bm::sortUnicode, false, false, {".notdef", "NULL"}},
        {"fixed and sorted", {".notdef", "NULL", "CR", "space", "A", "B"}, false, bm::sortName, false, false,
         {".notdef", "NULL", "CR", "space", "A", "B"}},
        {"fixed, sort changes the order", {".notdef", "NULL", "CR", "space", "B", "A"}, false, bm::sortName, false,
         true, {".notdef", "NULL", "CR", "space", "A", "B"}},
        {"list order kept", {".notdef", "NULL", "CR", "space", "B", "A"}, false, bm::sortNone, false, false,
         {".notdef", "NULL", "CR", "space", "B", "A"}},
        {"other methods leave the rest in place", {".notdef", "NULL", "CR", "space", "B", "A"}, false,
         bm::sortIndexReverse, false, false, {".notdef", "NULL", "CR", "space", "B", "A"}},
        // Upm 1000: .notdef 500 wide, CR and space 250.
        {"all made", {"B", "A"}, true, bm::sortName, false, true,
         {".notdef", "NULL=U+0", "CR=U+D", "space=U+20", "A", "B"}},
        {"all made for a symbol font", {"B", "A"}, true, bm::sortNone, true, true,
         {".notdef", "NULL", "CR", "space=U+F020", "B", "A"}},
        // The moved null glyph takes 0 from every other glyph; the first listed name wins.
        {"null glyph moved", {".notdef", "A=U+0", "null", ".null=U+41"}, false, bm::sortNone, false, true,
         {".notdef", ".null=U+0", "A", "null"}},
        {"return glyph by the first name listed", {".notdef", "NULL", "X", "RETURN", "uni000D"}, false,
         bm::sortNone, false, true, {".notdef", "NULL", "uni000D", "X", "RETURN"}},
        // Without a carriage return, the space follows the null glyph; found by its value.
        {"space by value", {".notdef", "NULL", "X", "blank=U+20"}, false, bm::sortNone, false, true,
         {".notdef", "NULL", "blank=U+20", "X"}},
        {"space by value already in place", {".notdef", "NULL", "blank=U+20", "X"}, false, bm::sortNone, false,
         false, {".notdef", "NULL", "blank=U+20", "X"}},
        // A fixed glyph holding the space value stays where it is.
        {"fixed glyph holds the space value", {".notdef=U+20", "X", "Y"}, false, bm::sortNone, false, false,
         {".notdef=U+20", "X", "Y"}},
        {"symbol space", {".notdef", "X", "uniF020"}, false, bm::sortNone, true, true, {".notdef", "uniF020", "X"}},
        {"symbol space name in a normal font", {".notdef", "X", "uniF020"}, false, bm::sortNone, false, false,
         {".notdef", "X", "uniF020"}},
    };
    for (const Case &c : cases) {
        auto font = fontOf(c.glyphs);
        EXPECT_EQ(font->fixOrdering(1000, c.createMissing, c.method, c.symbol), c.changed) << c.what;
        EXPECT_EQ(listOf(*font), c.after) << c.what;
    }
}

TEST_F(GlyphOrdering, MadeGlyphsGetWidthsAndAreIndexed)
{
    auto font = fontOf({"A"});
    ASSERT_TRUE(font->fixOrdering(2048, true, bm::sortNone, false));
    struct Expected {
        const char *name;
        double width;
    };
    // .notdef half the em, carriage return and space a quarter.
    const Expected expected[] = {{".notdef", 1024}, {"CR", 512}, {"space", 512}};
    for (const Expected &e : expected) {
        const Glyph *g = font->findGlyph(e.name);
        ASSERT_NE(g, nullptr) << e.name;
        EXPECT_EQ(g->advanceWidth(), e.width) << e.name;
    }
    EXPECT_EQ(font->glyphByUnicode(0)->name, "NULL");
    EXPECT_EQ(font->glyphAt(4)->name, "A");
}

TEST_F(GlyphOrdering, FontsTooLargeForAnSfntAreLeftAlone)
{
    auto font = bm::makeRef<Font>();
    for (int i = 0; i < 65535; ++i)
        font->glyphs.push_back(new Glyph("g" + std::to_string(65535 - i)));
    EXPECT_FALSE(font->fixOrdering(1000, true, bm::sortName, false));
    EXPECT_EQ(font->glyphCount(), 65535);
    EXPECT_EQ(font->glyphs.front()->name, "g65535");

    // One glyph fewer: .notdef is made, and the rest is sorted.
    Glyph *first = font->glyphs.front();
    font->removeGlyph(first, true);
    first->release();
    EXPECT_TRUE(font->fixOrdering(1000, false, bm::sortName, false));
    EXPECT_EQ(font->glyphs.front()->name, ".notdef");
    EXPECT_EQ(font->glyphAt(1)->name, "g1");
}

TEST_F(GlyphOrdering, EmptyFontIsLeftAlone)
{
    auto font = bm::makeRef<Font>();
    EXPECT_FALSE(font->fixOrdering(1000, true, bm::sortName, false));
    EXPECT_EQ(font->glyphCount(), 0);
}

TEST_F(GlyphOrdering, SortGlyphsFillsADisplayOrder)
{
    struct Case {
        std::int32_t method;
        std::vector<std::int32_t> order;
        std::vector<std::int32_t> position;
    };
    // List: "b" (U+62), "" (no value), "a" (U+61).
    const Case cases[] = {
        {bm::sortNone, {0, 1, 2}, {0, 1, 2}},
        {bm::sortIndex, {0, 1, 2}, {0, 1, 2}},
        {bm::sortIndexReverse, {2, 1, 0}, {2, 1, 0}},
        {bm::sortName, {2, 0, 1}, {1, 2, 0}},    // a, b, then the unnamed glyph
        {bm::sortUnicode, {2, 0, 1}, {1, 2, 0}}, // U+61, U+62, then the unencoded glyph
        {17, {0, 1, 2}, {0, 1, 2}},              // unknown methods keep the list order
    };
    auto font = fontOf({"b=U+62", "", "a=U+61"});
    for (const Case &c : cases) {
        font->sortGlyphs(c.method);
        EXPECT_EQ(font->sortOrder, c.order) << c.method;
        EXPECT_EQ(font->sortPosition, c.position) << c.method;
    }
    EXPECT_EQ(listOf(*font), (Names{"b=U+62", "", "a=U+61"}));

    auto empty = bm::makeRef<Font>();
    empty->sortOrder = {5};
    empty->sortGlyphs(bm::sortName);
    EXPECT_TRUE(empty->sortOrder.empty());
    EXPECT_TRUE(empty->sortPosition.empty());
}
