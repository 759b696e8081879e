#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"

#include "FontTestNames.h"
#include "tests/brelmark/glyphs/GlyphFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FontMeasures : public ::testing::Test {
protected:
    void SetUp() override { bmtest::loadFontTestNames(); }

    // A glyph with one rectangle (x1, y1)-(x2, y2) and the advance width.
    bm::Glyph *addBox(const std::string &name, double x1, double y1, double x2, double y2, double advance,
                      std::vector<std::int32_t> unicodes = {})
    {
        bm::Glyph *glyph = bmtest::boxGlyph(name, x1, y1, x2 - x1, y2 - y1).detach();
        glyph->setAdvanceWidth(advance);
        glyph->unicodes = std::move(unicodes);
        font.addGlyph(glyph);
        return glyph;
    }

    bm::Font font;
};

void expectRect(const bm::Rect &r, double x1, double y1, double x2, double y2)
{
    EXPECT_FALSE(r.empty);
    EXPECT_DOUBLE_EQ(r.x1, x1);
    EXPECT_DOUBLE_EQ(r.y1, y1);
    EXPECT_DOUBLE_EQ(r.x2, x2);
    EXPECT_DOUBLE_EQ(r.y2, y2);
}

TEST_F(FontMeasures, BoundingBoxSkipsGlyphsWithoutOutlines)
{
    EXPECT_TRUE(font.boundingBox(bm::Matrix()).empty);
    font.addGlyph(new bm::Glyph("blank"));
    addBox("box", 10, -5, 500, 700, 600);
    font.addGlyph(new bm::Glyph("blank2"));
    expectRect(font.boundingBox(bm::Matrix()), 10, -5, 500, 700);
    expectRect(font.boundingBox(bm::Matrix::scaling(2, 1)), 20, -5, 1000, 700);
}

TEST_F(FontMeasures, BoundingBoxFollowsGlyphsAddedToValidIndexes)
{
    font.addGlyph(bmtest::compositeGlyph("composite", {bmtest::componentOf("base", bm::Matrix::translation(0, 100))})
                      .detach());
    EXPECT_TRUE(font.boundingBox(bm::Matrix()).empty);
    addBox("base", 0, 0, 50, 60, 100);
    expectRect(font.boundingBox(bm::Matrix()), 0, 0, 50, 160);
}

TEST_F(FontMeasures, AverageWidthCountsNullEntries)
{
    EXPECT_EQ(font.averageWidth(), 0);
    addBox("a", 0, 0, 1, 1, 500);
    font.glyphs.push_back(nullptr);
    addBox("b", 0, 0, 1, 1, 700);
    EXPECT_DOUBLE_EQ(font.averageWidth(), 400); // (500 + 700) / 3
}

TEST_F(FontMeasures, CaretOffset)
{
    const double slope = std::tan(-12 * 3.14159265358979323846 / 180);
    EXPECT_EQ(font.caretOffset(0, 1000, ""), 0);
    EXPECT_NEAR(font.caretOffset(-12, 1000, ""), slope * 250, 1e-9); // about -53.14
    addBox("o", 100, 0, 500, 700, 600);
    // Slanted box x1 = 100 + 700 t, x2 = 500; (x1 + x2 - advance) / 2 = 350 t.
    EXPECT_NEAR(font.caretOffset(-12, 1000, ""), 350 * slope, 1e-9);
}

TEST_F(FontMeasures, ScaleTouchesKerningAndGlyphsOnly)
{
    addBox("a", 0, 0, 100, 100, 500);
    const std::int32_t a = bm::NameAtoms::instance().atomFor("a");
    font.kerning.setPair(bm::KerningObject::glyph(a), bm::KerningObject::glyph(a), -50, false);
    for (double unchanged : {0.0, 1.0}) {
        EXPECT_EQ(font.scale(unchanged), 0);
        expectRect(font.boundingBox(bm::Matrix()), 0, 0, 100, 100);
    }
    font.scale(2);
    expectRect(font.boundingBox(bm::Matrix()), 0, 0, 200, 200);
    EXPECT_EQ(font.kerning.pairs.begin()->second, -100);
}

struct ComponentsCase {
    const char *title;
    std::int32_t unicode;
    std::vector<std::int32_t> decomposition;
    const char *name;
    std::vector<std::string> parts;
    std::vector<bm::Point> offsets;
    double width;
};

TEST_F(FontMeasures, FindComponents)
{
    addBox("a", 0, 0, 500, 500, 500, {0x61});
    addBox("b", 0, 0, 600, 700, 600);
    addBox("A", 0, 0, 600, 700, 600, {0x41});
    addBox("acutecomb", 200, 600, 300, 700, 0, {0x301}); // middle at x = 250
    const ComponentsCase cases[] = {
        {"a glyph holding the value", 0x61, {}, "", {"a"}, {{0, 0}}, 500},
        {"a glyph of the name", -1, {}, "b", {"b"}, {{0, 0}}, 600},
        // The mark is centred on A's advance: (600 - (200 + 300)) / 2 = 50.
        {"decomposition", 0xC1, {0x41, 0x301}, "", {"A", "acutecomb"}, {{0, 0}, {50, 0}}, 600},
        {"decomposition without its base", 0xC1, {0x42, 0x301}, "", {}, {}, 0},
        {"decomposition skips missing marks", 0xC1, {0x41, 0xFFFF, 0x301}, "", {"A", "acutecomb"},
         {{0, 0}, {50, 0}}, 600},
        {"ligature parts side by side", -1, {}, "a_b", {"a", "b"}, {{0, 0}, {500, 0}}, 1100},
        // The accent's middle on a's right edge: 0 + 500 - 250 = 250, and 250 + 250 = 500.
        {"mark after a plus", -1, {}, "a+acutecomb", {"a", "acutecomb"}, {{0, 0}, {250, 0}}, 500},
        {"mark before any base", -1, {}, "+acutecomb_a", {"acutecomb", "a"}, {{0, 0}, {0, 0}}, 500},
        {"unknown parts are skipped", -1, {}, "a_zz_b", {"a", "b"}, {{0, 0}, {500, 0}}, 1100},
        {"base of a suffixed name", -1, {}, "a.sc", {"a"}, {{0, 0}}, 500},
        {"a suffixed ligature", -1, {}, "a_b.liga", {"a", "b"}, {{0, 0}, {500, 0}}, 1100},
        {"nothing to build from", -1, {}, "zz", {}, {}, 0},
    };
    for (const ComponentsCase &c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<bm::Glyph *> parts;
        std::vector<bm::Point> offsets;
        double width = -1;
        const std::int32_t count = font.findComponents(c.unicode, c.decomposition, c.name, nullptr, parts, offsets,
                                                       width);
        std::vector<std::string> names;
        for (const bm::Glyph *glyph : parts)
            names.push_back(glyph->name);
        EXPECT_EQ(count, static_cast<std::int32_t>(c.parts.size()));
        EXPECT_EQ(names, c.parts);
        ASSERT_EQ(offsets.size(), c.offsets.size());
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_DOUBLE_EQ(offsets[i].x, c.offsets[i].x);
            EXPECT_DOUBLE_EQ(offsets[i].y, c.offsets[i].y);
        }
        EXPECT_DOUBLE_EQ(width, c.width);
    }
}

TEST_F(FontMeasures, FindComponentsAsksTheBoundsFunction)
{
    addBox("a", 0, 0, 500, 500, 500);
    addBox("acutecomb", 200, 600, 300, 700, 0);
    const bm::GlyphBoundsFunction bounds = [](bm::Glyph &, const bm::Matrix &, bm::Rect &box) {
        box = bm::Rect(0, 0, 100, 100);
    };
    std::vector<bm::Glyph *> parts;
    std::vector<bm::Point> offsets;
    double width = 0;
    ASSERT_EQ(font.findComponents(-1, {}, "a+acutecomb", bounds, parts, offsets, width), 2);
    EXPECT_DOUBLE_EQ(offsets[1].x, 450); // 500 - (0 + 100) / 2
}

} // namespace
