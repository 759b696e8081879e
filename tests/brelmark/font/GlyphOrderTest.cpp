#include "brelmark/font/GlyphOrder.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"

#include "SourcePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::Glyph;

namespace {

// Glyphs written as "name" or "name=U+hex".
Glyph makeOrderGlyph(const std::string &spec)
{
    const std::size_t eq = spec.find("=U+");
    Glyph g(spec.substr(0, eq));
    if (eq != std::string::npos)
        g.unicodes.push_back(std::stoi(spec.substr(eq + 3), nullptr, 16));
    return g;
}

class StandardGlyphOrder : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(bm::loadGlobalNameTable(bmtest::sourcePath("resources/standard.nam")));
    }
};

} // namespace

TEST(GlyphNameOrder, ByteOrderWithUnnamedAndMissingGlyphsLast)
{
    struct Case {
        const char *a;
        const char *b;
        bool less;
    };
    const Case cases[] = {
        {"A", "a", true},   // byte order: upper case first
        {"a", "A", false},  //
        {"a", "a.sc", true}, // a shorter common prefix first
        {"a", "a", false},  //
        {"z", "", true},    // the empty name last
        {"", "z", false},   //
        {"", "", false},    //
    };
    for (const Case &c : cases) {
        const Glyph a(c.a);
        const Glyph b(c.b);
        EXPECT_EQ(bm::glyphNameLess(&a, &b), c.less) << c.a << " < " << c.b;
    }
    const Glyph unnamed;
    EXPECT_TRUE(bm::glyphNameLess(&unnamed, nullptr));
    EXPECT_FALSE(bm::glyphNameLess(nullptr, &unnamed));
    EXPECT_FALSE(bm::glyphNameLess(nullptr, nullptr));
}

TEST_F(StandardGlyphOrder, UnicodeThenTableValueThenSuffix)
{
    struct Case {
        const char *a;
        const char *b;
        bool less;
    };
    const Case cases[] = {
        {"x=U+41", "y=U+61", true},
        {"x=U+61", "y=U+41", false},
        {"x=U+41", "y=U+41", false},
        {"zzz=U+10000", "A=U+41", false}, // values compare as numbers, not names
        {"x=U+FFFF", "a", true},          // encoded before unencoded
        {"a", "x=U+FFFF", false},
        // Unencoded: the table value of the base, then no suffix first, then the suffix.
        {"A", "a", true},           // 0x41 < 0x61
        {"a", "a.sc", true},        //
        {"a.sc", "a.sups", true},   // "sc" < "sups"
        {"a.sups", "a.sc", false},  //
        {"f", "f_i", true},         // f_i splits into f and i
        {"f_i", "f_l", true},       //
        {"f_l", "f.alt", false},    // "l" > "alt"
        {"a.sc", "zzzz", true},     // no table value: last
        {"zzzz", "a.sc", false},    //
        {"zzzz", "zzzy", false},    // neither has a value or a suffix: whole names
        {"zzzy", "zzzz", true},     //
        {"zz.b", "zy.c", true},     // same missing value: suffixes decide
        {".notdef", "A", false},    // a leading "." does not split: no value
        {"_part", "A", false},      // nor does a leading "_"
    };
    for (const Case &c : cases) {
        const Glyph a = makeOrderGlyph(c.a);
        const Glyph b = makeOrderGlyph(c.b);
        EXPECT_EQ(bm::standardGlyphLess(&a, &b), c.less) << c.a << " < " << c.b;
    }
    const Glyph a("a");
    EXPECT_TRUE(bm::standardGlyphLess(&a, nullptr));
    EXPECT_FALSE(bm::standardGlyphLess(nullptr, &a));
}

TEST(DisplayOrder, OrderAndInverse)
{
    std::vector<std::int32_t> order{9};
    std::vector<std::int32_t> position{9};
    const std::vector<char> keys{'c', 'a', 'b', 'a'};
    bm::fillDisplayOrder(order, position, 4, false,
                         [&keys](std::int32_t i, std::int32_t j) { return keys[std::size_t(i)] < keys[std::size_t(j)]; });
    // Stable: the two "a" keep their list order.
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 3, 2, 0}));
    EXPECT_EQ(position, (std::vector<std::int32_t>{3, 0, 2, 1}));

    bm::fillDisplayOrder(order, position, 3, true, nullptr);
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(position, (std::vector<std::int32_t>{2, 1, 0}));

    bm::fillDisplayOrder(order, position, 0, false, nullptr);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(position.empty());
}
