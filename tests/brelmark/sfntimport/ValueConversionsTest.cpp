#include "brelmark/sfntimport/ValueConversions.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A glyph list with an empty entry at 2; names as given.
struct GlyphList {
    std::vector<bm::Ref<bm::Glyph>> held;
    bm::GlyphVector glyphs;

    explicit GlyphList(std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            if (!name) {
                glyphs.push_back(nullptr);
                continue;
            }
            held.push_back(bm::makeRef<bm::Glyph>(name));
            glyphs.push_back(held.back().get());
        }
    }
};

} // namespace

TEST(ResolveGlyphReference, ByStandardEncodingCodeOrGlyphId)
{
    const GlyphList list({".notdef", "A", nullptr, "B", "AE"});
    const GlyphList withoutAE({".notdef", "A"});
    struct Case {
        bool cff;
        const GlyphList *list;
        const char *reference;
        bool resolved;
        const char *after;
    };
    const Case cases[] = {
        {true, &list, "65", true, "A"},          // StandardEncoding 65 is A
        {true, &list, "225", true, "AE"},        // 225 is AE
        {true, &withoutAE, "225", false, "225"}, // ... only when that glyph exists
        {true, &list, "20", false, "20"},        // control range
        {true, &list, "66x", true, "B"},         // 66 (B); the digits end the number
        {false, &list, "1", true, "A"},
        {false, &list, " 3", true, "B"},         // leading blanks skipped
        {false, &list, "0", false, "0"},         // glyph 0 is never a target
        {false, &list, "5", false, "5"},         // the glyph count
        {false, &list, "2", false, "2"},         // an empty entry
        {false, &list, "abc", false, "abc"},     // no digits: 0
        {false, &list, "3abc", true, "B"},       // read as 3
    };
    for (const Case &c : cases) {
        std::string reference = c.reference;
        const bool resolved = ot::resolveGlyphReference(c.cff, c.list->glyphs, reference);
        EXPECT_EQ(resolved, c.resolved) << c.reference;
        EXPECT_EQ(reference, c.after) << c.reference;
    }
}

TEST(AddToMetric, AddsToPresentMetricsOnly)
{
    std::map<std::string, double> metrics{{"strikeout_size", 50}};
    ot::addToMetric(metrics, "strikeout_size", -4.5);
    ot::addToMetric(metrics, "subscript_x_size", 10);
    EXPECT_EQ(metrics, (std::map<std::string, double>{{"strikeout_size", 45.5}}));
}

TEST(FixedToReal, SignedHighHalfPlusLowHalf)
{
    EXPECT_DOUBLE_EQ(ot::fixedToReal(0xFFFF8000u), -0.5); // -1 + 32768/65536
    EXPECT_DOUBLE_EQ(ot::fixedToReal(0x00018000u), 1.5);  // 1 + 32768/65536
    EXPECT_DOUBLE_EQ(ot::fixedToReal(0x80000000u), -32768.0);
}

TEST(ColorFromBytes, ComponentsOverTwoHundredFiftyFive)
{
    const bm::Color color = ot::colorFromBytes(255, 128, 0, 255);
    EXPECT_DOUBLE_EQ(color.r, 1.0);
    EXPECT_DOUBLE_EQ(color.g, 128.0 / 255.0); // 0.50196
    EXPECT_DOUBLE_EQ(color.b, 0.0);
    EXPECT_DOUBLE_EQ(color.a, 1.0);
}
