#include "GlyphConversionFixtures.h"

#include "brelmark/sfnt/Exception.h"

namespace bmtest {
namespace {

class CompositeConversion : public ConversionTest {
protected:
    // "base": a 100-unit square at the origin.
    void SetUp() override { addGlyph("base", {shapeOf({contourOf({mv(0, 0), ln(100, 0), ln(100, 100), ln(0, 100)})})}); }

    bm::Glyph &composite(const std::string &name, const bm::Matrix &m)
    {
        bm::Glyph &g = addGlyph(name);
        addComponent(g, "base", m);
        return g;
    }

    // A chain of `composites` glyphs, each holding the next, ending on "base"; answers the first.
    bm::Glyph &chain(int composites)
    {
        for (int i = composites - 1; i >= 0; --i) {
            bm::Glyph &g = addGlyph("link" + std::to_string(i));
            addComponent(g, i == composites - 1 ? "base" : "link" + std::to_string(i + 1));
        }
        return *glyphs.back();
    }
};

struct DecomposeCase {
    const char *name;
    std::uint32_t ttComposites;
    bm::Matrix matrix;
    bool decompose;
};

TEST_F(CompositeConversion, DecompositionDecision)
{
    const DecomposeCase cases[] = {
        {"shifted, keep all", 1, bm::Matrix::translation(10, 20), false},
        {"flipped, keep all", 1, bm::Matrix(1, 0, 0, -1, 0, 0), false},
        {"shifted, decompose transformed", 3, bm::Matrix::translation(10, 20), false},
        {"flipped, decompose transformed", 3, bm::Matrix(1, 0, 0, -1, 0, 0), true},
        {"rotated, decompose transformed", 3, bm::Matrix(0, 1, -1, 0, 0, 0), true},
        {"shifted, decompose all", 4, bm::Matrix::translation(10, 20), true},
        // The glyf writer's rule: a degenerate 2x2 part decomposes, wherever it is placed;
        // a plain shift that happens to bring (1, 0) onto the origin does not.
        {"degenerate away from the origin", 1, bm::Matrix(0, 0, 0, 0, 5, 5), true},
        {"nearly degenerate", 1, bm::Matrix(1, 0, 0, 1e-12, 0, 0), true},
        {"shift by minus one", 1, bm::Matrix::translation(-1, 0), false},
    };
    for (const DecomposeCase &c : cases) {
        SCOPED_TRACE(c.name);
        options.writerOptions.TtComposites = c.ttComposites;
        bm::Glyph &g = composite(c.name, c.matrix);
        EXPECT_EQ(conversion().mustDecompose(&g), c.decompose);
    }
}

TEST_F(CompositeConversion, NoComponentsOrMissingBaseNeverDecompose)
{
    options.writerOptions.TtComposites = 3;
    bm::Glyph &missing = addGlyph("missing");
    addComponent(missing, "nowhere", bm::Matrix(1, 0, 0, -1, 0, 0));
    ot::GlyphConversion c = conversion();
    EXPECT_FALSE(c.mustDecompose(nullptr));
    EXPECT_FALSE(c.mustDecompose(glyphs.front().get()));
    EXPECT_FALSE(c.mustDecompose(&missing));
    // Converted, the missing base gives no points and no failure.
    c.convertGlyph(missing, true);
    EXPECT_EQ(pointsText(*missing.ttData()), "");
    EXPECT_EQ(missing.ttData()->xMax, 0);
}

TEST_F(CompositeConversion, NestedTransformDecidesForTheOuterGlyph)
{
    options.writerOptions.TtComposites = 3;
    bm::Glyph &inner = composite("inner", bm::Matrix(-1, 0, 0, 1, 100, 0));
    bm::Glyph &outer = addGlyph("outer");
    addComponent(outer, inner.name, bm::Matrix::translation(0, 10));
    EXPECT_TRUE(conversion().mustDecompose(&outer));
}

TEST_F(CompositeConversion, KeptComponentsGiveTheRoundedOutwardBox)
{
    bm::Glyph &g = composite("kept", bm::Matrix::translation(10.5, -20.25));
    const bm::TrueTypeData &r = convert(g);
    // Square (0..100) moved by (10.5, -20.25): x 10.5..110.5, y -20.25..79.75, floor and ceil.
    EXPECT_EQ(r.xMin, 10);
    EXPECT_EQ(r.yMin, -21);
    EXPECT_EQ(r.xMax, 111);
    EXPECT_EQ(r.yMax, 80);
    EXPECT_EQ(r.leftSideBearing, 10);
    EXPECT_TRUE(r.points.empty());
    EXPECT_EQ(r.state, bm::sValid); // counts in the font box like an imported composite
}

TEST_F(CompositeConversion, TransformedComponentIsFlattenedUnderDecomposeTransformed)
{
    options.writerOptions.TtComposites = 3;
    bm::Glyph &g = composite("flipped", bm::Matrix(1, 0, 0, -1, 0, 100));
    const bm::TrueTypeData &r = convert(g);
    // y' = 100 - y; the direction as drawn is kept (nothing to correct).
    EXPECT_EQ(pointsText(r), "0,100 100,100 100,0 0,0 |");
    EXPECT_EQ(r.state, bm::sDecomposed);
    EXPECT_EQ(r.yMax, 100);
}

TEST_F(CompositeConversion, DecomposeAllFlattensShiftedComponentsToo)
{
    options.writerOptions.TtComposites = 4;
    bm::Glyph &g = composite("shifted", bm::Matrix::translation(5, 7));
    const bm::TrueTypeData &r = convert(g);
    EXPECT_EQ(pointsText(r), "5,7 105,7 105,107 5,107 |");
    EXPECT_EQ(r.state, bm::sDecomposed);
}

TEST_F(CompositeConversion, OwnContoursWithComponentsAreFlattenedWhateverTheOption)
{
    bm::Glyph &g = addGlyph("mixed", {shapeOf({contourOf({mv(200, 0), ln(250, 0), ln(250, 50)})})});
    addComponent(g, "base", bm::Matrix::translation(0, 0));
    ot::GlyphConversion c = conversion();
    ASSERT_TRUE(c.mustDecompose(&g));
    c.convertGlyph(g, true);
    const bm::TrueTypeData &r = *g.ttData();
    EXPECT_EQ(pointsText(r), "200,0 250,0 250,50 | 0,0 100,0 100,100 0,100 |");
    EXPECT_EQ(r.state, bm::sDecomposed);
}

TEST_F(CompositeConversion, MirroredComponentKeepsTheGlyphsDirection)
{
    // The glyph's own square is counter-clockwise; the mirrored component is drawn
    // clockwise and is turned to agree with it.
    bm::Glyph &g = addGlyph("pair", {shapeOf({contourOf({mv(200, 0), ln(300, 0), ln(300, 100), ln(200, 100)})})});
    addComponent(g, "base", bm::Matrix(-1, 0, 0, 1, 100, 0));
    const bm::TrueTypeData &r = convert(g);
    ASSERT_EQ(r.endpoint.size(), 2u);
    EXPECT_GT(contourPolygonArea(r, 0), 0);
    EXPECT_GT(contourPolygonArea(r, 1), 0);
}

TEST_F(CompositeConversion, ComponentChainsAreLimitedToTwentyOneComposites)
{
    options.writerOptions.TtComposites = 4;
    bm::Glyph &ok = chain(21);
    EXPECT_NO_THROW(convert(ok));
    EXPECT_EQ(pointsText(*ok.ttData()), "0,0 100,0 100,100 0,100 |");
    glyphs.clear();
    SetUp();
    options.writerOptions.TtComposites = 1;
    bm::Glyph &tooLong = chain(22);
    try {
        conversion().mustDecompose(&tooLong);
        FAIL() << "no exception";
    } catch (const ot::Exception &e) {
        EXPECT_EQ(e.code, 29);
    }
}

TEST_F(CompositeConversion, ComponentCycleEndsWithCode29)
{
    bm::Glyph &a = addGlyph("a");
    bm::Glyph &b = addGlyph("b");
    addComponent(a, "b");
    addComponent(b, "a");
    for (std::uint32_t mode : {1u, 4u}) {
        options.writerOptions.TtComposites = mode;
        try {
            convert(a);
            FAIL() << "no exception";
        } catch (const ot::Exception &e) {
            EXPECT_EQ(e.code, 29);
        }
    }
}

TEST_F(CompositeConversion, HorizontalAndVerticalMetrics)
{
    bm::Glyph &g = *glyphs.front();
    g.defaultHeight = 1000;
    g.defaultVsb = 120;
    g.defaultWidth = 499.5;
    const bm::TrueTypeData &r = convert(g);
    EXPECT_EQ(r.advanceWidth, 500);
    EXPECT_EQ(r.topSideBearing, 900); // 1000 - yMax 100
    EXPECT_EQ(r.advanceHeight, 880);  // 1000 - 120
    g.defaultWidth = -20;
    g.defaultHeight = 0;
    const bm::TrueTypeData &flat = convert(g);
    EXPECT_EQ(flat.advanceWidth, 0);
    EXPECT_EQ(flat.topSideBearing, 0);
    EXPECT_EQ(flat.advanceHeight, 0);
}

TEST_F(CompositeConversion, DeviceWidthsSetTheLargestSize)
{
    bm::Glyph &g = *glyphs.front();
    bm::TrueTypeData &record = *g.ttDataCreate();
    record.hdmx = {{12, 6}, {20, 10}};
    convert(g);
    EXPECT_EQ(g.ttData()->yPels, 21);
    EXPECT_EQ(g.ttData()->hdmx.size(), 2u);
}

} // namespace
} // namespace bmtest
