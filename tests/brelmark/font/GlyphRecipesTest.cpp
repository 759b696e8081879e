#include "brelmark/encoding/Encodings.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Recipes.h"
#include "brelmark/font/StyleMetrics.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"

#include "FontTestNames.h"
#include "tests/brelmark/glyphs/GlyphFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using bm::Glyph;
using bm::Matrix;
using bm::Rect;

namespace {

// The alias table is loaded once per process and shared with the other font tests, so this
// set holds their entries too; it replaces a smaller set loaded before it.
void loadRecipeAliases()
{
    bm::Encodings &encodings = bm::Encodings::global();
    if (encodings.findAlias("Adieresis", 0, false) >= 0)
        return;
    encodings.aliases.clear();
    encodings.aliasByAtom.clear();
    encodings.entriesByAlias.clear();
    std::istringstream in("%%MORVANE ALIASES\n"
                          "Aacute A+acutecomb\n"
                          "Aacute A_acute\n"
                          "Aring A+2ring\n"
                          "Adieresis A+dieresis\n");
    ASSERT_TRUE(encodings.loadAliases(in));
}

// Boxes of each shape of the glyph's active layer, shape matrices applied.
std::vector<Rect> shapeBoxes(const Glyph &glyph)
{
    std::vector<Rect> boxes;
    if (const bm::Layer *layer = glyph.activeLayer())
        for (const bm::Shape &shape : layer->shapes)
            boxes.push_back(shape.boundingBox(Matrix(), false));
    return boxes;
}

std::string componentText(const Glyph &glyph)
{
    std::string text;
    for (const bm::Component &c : glyph.components)
        text += c.name + "@" + std::to_string(int(c.matrix.dx)) + "," + std::to_string(int(c.matrix.dy)) + " ";
    return text;
}

// Glyphs of the fixture font (font units, default metrics: upm 1000, caps 700, x height 500,
// descender -250):
//   A      box x 50..550,  y 0..700,   advance 600, U+0041
//   a      box x 40..360,  y 0..500,   advance 400
//   acute  box x 100..200, y 450..550, advance 300 (no Unicode value: not a capital)
//   f      box x 20..280,  y 0..700,   advance 300
//   i      box x 60..190,  y 0..500,   advance 250; the pair f i kerns by -20
class GlyphRecipes : public ::testing::Test {
protected:
    void SetUp() override
    {
        bmtest::loadFontTestNames();
        loadRecipeAliases();
        font = bm::makeRef<bm::Font>();
        add("A", 50, 0, 550, 700, 600, 0x41);
        add("a", 40, 0, 360, 500, 400, 0x61);
        add("acute", 100, 450, 200, 550, 300);
        add("f", 20, 0, 280, 700, 300);
        add("i", 60, 0, 190, 500, 250);
        font->kerning.setPairByNames("f", "i", -20, true);
        package = new bmPackage(nullptr, font.get());
    }
    void TearDown() override
    {
        package->release();
        delete package;
    }

    Glyph &add(const std::string &name, double x1, double y1, double x2, double y2, double advance,
               std::int32_t unicode = -1)
    {
        Glyph *glyph = bmtest::boxGlyph(name, x1, y1, x2 - x1, y2 - y1).detach();
        glyph->setAdvanceWidth(advance);
        if (unicode >= 0)
            glyph->unicodes.push_back(unicode);
        font->addGlyph(glyph);
        return *glyph;
    }

    bm::Ref<Glyph> generate(const std::string &text, std::int32_t flags, bool rtl = false,
                            const bm::RecipePlaceFunction &placeFn = nullptr, const std::string &name = "")
    {
        return bmPackage::generateGlyph(package, text, name, "", metrics, nullptr, placeFn, rtl, flags);
    }

    bm::Ref<bm::Font> font;
    bmPackage *package = nullptr;
    bm::Metrics metrics;
};

} // namespace

TEST_F(GlyphRecipes, AccentIsCentredAndRaisedOverACapital)
{
    auto glyph = generate("A+acute=Aacute", bm::recipeComponents);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->name, "Aacute");
    EXPECT_EQ(glyph->unicodes, std::vector<std::int32_t>{0xC1});
    EXPECT_EQ(componentText(*glyph), "A@0,0 ");
    // Centred on A's advance: dx = (600 - (100 + 200)) / 2 = 150; the accent sits above half
    // the x height on a capital, so it rises by 700 - 500 = 200.
    const std::vector<Rect> boxes = shapeBoxes(*glyph);
    ASSERT_EQ(boxes.size(), 1u);
    bmtest::expectBox(boxes[0], 250, 650, 350, 750);
    EXPECT_EQ(glyph->advanceWidth(), 600);
    EXPECT_EQ(glyph->defaultWidth, 600);
    EXPECT_EQ(font->glyphCount(), 5) << "the caller adds the glyph";
}

TEST_F(GlyphRecipes, MarkModifiersPlaceTheMark)
{
    struct Case {
        const char *recipe;
        double upm;
        Rect acute; // where the accent box (x 100..200, y 450..550) ends
    };
    const Case cases[] = {
        // Left edges aligned (50 - 100 = -50), then 20 thousandths of 2000 = 40 further left.
        {"A+<20acute", 2000, Rect(10, 650, 110, 750)},
        {"A+<-20acute", 2000, Rect(90, 650, 190, 750)},
        // Right edges aligned: 550 - 200 = 350, plus 10.
        {"A+>10acute", 1000, Rect(460, 650, 560, 750)},
        {"A+|30acute", 1000, Rect(130, 650, 230, 750)},
        {"A+~acute", 1000, Rect(250, 450, 350, 550)},       // kept at its height
        {"A+,acute", 1000, Rect(250, 200, 350, 300)},       // lowered by the descender
        {"a+acute", 1000, Rect(150, 450, 250, 550)},        // (400 - 300) / 2 = 50; no raise on a lowercase base
        {"a+^acute", 1000, Rect(150, 650, 250, 750)},       // raised whatever the base
        {"A+|*50acute", 1000, Rect(50, 425, 100, 475)},     // half size, then raised by 200
    };
    for (const Case &k : cases) {
        metrics.upm = k.upm;
        auto glyph = generate(k.recipe, bm::recipeComponents);
        ASSERT_TRUE(glyph) << k.recipe;
        const std::vector<Rect> boxes = shapeBoxes(*glyph);
        ASSERT_EQ(boxes.size(), 1u) << k.recipe;
        bmtest::expectBox(boxes[0], k.acute.x1, k.acute.y1, k.acute.x2, k.acute.y2, k.recipe);
    }
}

TEST_F(GlyphRecipes, LigatureSetsPartsSideBySideWithKerning)
{
    // i starts at f's advance plus the pair's kerning: 300 - 20 = 280; the advance is
    // 300 - 20 + 250 = 530.
    auto composite = generate("f_i", bm::recipeComponents);
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->name, "f_i");
    EXPECT_EQ(componentText(*composite), "f@0,0 i@280,0 ");
    EXPECT_EQ(composite->advanceWidth(), 530);

    auto outlines = generate("f_i", 0);
    ASSERT_TRUE(outlines);
    EXPECT_TRUE(outlines->components.empty());
    const std::vector<Rect> boxes = shapeBoxes(*outlines);
    ASSERT_EQ(boxes.size(), 2u);
    bmtest::expectBox(boxes[0], 20, 0, 280, 700);
    bmtest::expectBox(boxes[1], 340, 0, 470, 500);
    EXPECT_EQ(outlines->advanceWidth(), 530);
}

TEST_F(GlyphRecipes, RightToLeftLigatureMovesEarlierPartsRight)
{
    // i goes to the origin and f moves right by i's advance plus the kerning: 250 - 20.
    auto glyph = generate("f_i", bm::recipeComponents, true);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(componentText(*glyph), "f@230,0 i@0,0 ");
    EXPECT_EQ(glyph->advanceWidth(), 530);
}

TEST_F(GlyphRecipes, SuffixedVariantCopiesItsBase)
{
    auto glyph = generate("A.sc", bm::recipeComponents);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->name, "A.sc");
    EXPECT_TRUE(glyph->components.empty());
    const std::vector<Rect> boxes = shapeBoxes(*glyph);
    ASSERT_EQ(boxes.size(), 1u);
    bmtest::expectBox(boxes[0], 50, 0, 550, 700);
    EXPECT_EQ(glyph->advanceWidth(), 600);
}

TEST_F(GlyphRecipes, ExistingGlyphsAreCopiedOrRefused)
{
    EXPECT_FALSE(generate("A", bm::recipeComponents)) << "the glyph exists already";
    EXPECT_EQ(font->glyphCount(), 5);

    auto copy = generate("A=Acopy", bm::recipeComponents);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Acopy");
    EXPECT_TRUE(copy->unicodes.empty()) << "A's value stays with A";
    EXPECT_NE(copy->id, font->findGlyph("A")->id);
    EXPECT_EQ(copy->advanceWidth(), 600);
    ASSERT_EQ(shapeBoxes(*copy).size(), 1u);
}

TEST_F(GlyphRecipes, BareNamesFollowTheirAliasRecipe)
{
    add("dieresis", 150, 450, 250, 520, 300);
    auto glyph = generate("Adieresis", bm::recipeComponents);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(componentText(*glyph), "A@0,0 ");
    // (600 - 400) / 2 = 100 across, raised by 200.
    bmtest::expectBox(shapeBoxes(*glyph).at(0), 250, 650, 350, 720);

    // With flag 2 an existing glyph is rebuilt from its recipe instead of refused.
    add("Adieresis", 0, 0, 10, 10, 10);
    EXPECT_FALSE(generate("Adieresis", bm::recipeComponents));
    auto rebuilt = generate("Adieresis", bm::recipeComponents | bm::recipeFromAlias);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(componentText(*rebuilt), "A@0,0 ");
    EXPECT_EQ(rebuilt->advanceWidth(), 600);
}

TEST_F(GlyphRecipes, TrailingPercentDecomposesAndNames)
{
    auto glyph = generate("A+acute%=Aacute", bm::recipeComponents);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->name, "Aacute");
    EXPECT_TRUE(glyph->components.empty());
    EXPECT_EQ(shapeBoxes(*glyph).size(), 2u) << "A's outline joins the accent";

    // With the name given, the "%=" inside the recipe renames the result.
    auto renamed = generate("A+acute%=Renamed", bm::recipeComponents, false, nullptr, "Aacute");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->name, "Renamed");
    EXPECT_TRUE(renamed->components.empty());
}

TEST_F(GlyphRecipes, MissingPartsAndQuotedNames)
{
    auto nothing = generate("nothing+missing", bm::recipeComponents);
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->components.empty());
    EXPECT_TRUE(shapeBoxes(*nothing).empty());
    EXPECT_EQ(nothing->advanceWidth(), 250) << "a quarter of 1000 units";

    add("a+b_c", 0, 0, 100, 100, 120);
    auto quoted = generate("'a+b_c'+acute=quoted", bm::recipeComponents);
    ASSERT_TRUE(quoted);
    EXPECT_EQ(componentText(*quoted), "a+b_c@0,0 ");
    EXPECT_EQ(quoted->advanceWidth(), 120);
}

TEST_F(GlyphRecipes, PlaceFunctionReplacesCopyingOutlines)
{
    std::vector<std::string> calls;
    // Records each call and draws the source as the generator would.
    const bm::RecipePlaceFunction record = [&](bmPackage *, Glyph *target, Glyph *source, const Matrix *m,
                                               std::int32_t component, std::int32_t flags,
                                               const std::string &layerName) {
        calls.push_back(source->name + (m ? " dx " + std::to_string(int(m->dx)) : " none") + " #"
                        + std::to_string(component) + " flags " + std::to_string(flags));
        target->append(source, layerName, m ? *m : Matrix());
        return true;
    };
    auto glyph = generate("A+acute", 0, false, record);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(calls, (std::vector<std::string>{"A none #0 flags 0", "acute dx 150 #1 flags 0"}));
    EXPECT_EQ(shapeBoxes(*glyph).size(), 2u);

    calls.clear();
    auto copy = generate("A=Acopy", 0, false, record);
    ASSERT_TRUE(copy);
    EXPECT_EQ(calls, (std::vector<std::string>{"A none #0 flags 0"}));
    EXPECT_EQ(copy->advanceWidth(), 600) << "the advance comes along";
}

TEST(RecipeText, TokensEndAtSeparatorsOrClosingApostrophes)
{
    struct Case {
        const char *text;
        std::size_t from;
        const char *token;
        std::size_t end;
    };
    const Case cases[] = {
        {"A+acute", 0, "A", 1},    {"A+acute", 2, "acute", 7}, {"f_i", 0, "f", 1},
        {"'a+b'+c", 0, "a+b", 5},  {"'open", 0, "'open", 5},   {"x%=y", 0, "x", 1},
    };
    for (const Case &k : cases) {
        std::size_t pos = k.from;
        EXPECT_EQ(bm::readRecipeToken(k.text, pos), k.token) << k.text;
        EXPECT_EQ(pos, k.end) << k.text;
    }
    std::size_t pos = 0;
    EXPECT_EQ(bm::readRecipeToken(std::string(200, 'n'), pos).size(), 127u);
    EXPECT_EQ(pos, 200u);
}

TEST(RecipeText, ModifiersSetPlacement)
{
    struct Case {
        const char *text;
        double upm;
        int horizontal;
        int vertical;
        double offset;
        double scale;
        std::size_t end;
    };
    const Case cases[] = {
        {"<20x", 2000, 1, 0, 40, 1, 3},
        {"<-20x", 2000, 1, 0, -40, 1, 4},
        {"<7", 1500, 1, 0, 10, 1, 2},   // 10.5 truncated
        {"<-7", 1500, 1, 0, -10, 1, 3}, // toward zero
        {">,x", 1000, 2, 3, 0, 1, 2},
        {"|5^", 1000, 3, 1, 5, 1, 3},
        {":5<", 1000, 1, 0, 0, 1, 3},   // "<" without a number clears the offset
        {"~*150%", 1000, 0, 2, 0, 1.5, 6},
        {"<-x", 1000, 1, 0, 0, 1, 1},   // a lone minus starts the next name
    };
    for (const Case &k : cases) {
        std::size_t pos = 0;
        const bm::MarkPlacement p = bm::readMarkPlacement(k.text, pos, k.upm);
        EXPECT_EQ(p.horizontal, k.horizontal) << k.text;
        EXPECT_EQ(p.vertical, k.vertical) << k.text;
        EXPECT_EQ(p.offset, k.offset) << k.text;
        EXPECT_EQ(p.scale, k.scale) << k.text;
        EXPECT_EQ(pos, k.end) << k.text;
    }
}
