#include "ParserTestSupport.h"
#include "StageContextFixture.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/records/Layer.h"
#include "brelmark/records/Shape.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfntimport/ImportStages.h"

#include "TestFonts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Glyphs with TrueType points in a container over no data.
class OutlineStages : public stagetest::StageContext {
protected:
    OutlineStages() : file(&empty) { context.file = &file; }

    // One contour: (0,0) on, three off-curve points in a row, (400,0) on.
    bm::Glyph &addQuadraticGlyph(double width)
    {
        bm::Glyph &glyph = add("q");
        glyph.setAdvanceWidth(width);
        bm::TrueTypeData &data = *glyph.ttDataCreate();
        data.points = {{0, 0, bm::ttOnCurve}, {100, 0, 0}, {200, 100, 0}, {300, 200, 0}, {400, 0, bm::ttOnCurve}};
        data.endpoint = {4};
        data.state = bm::sValid;
        return glyph;
    }

    // The body layer's nodes: "o x y" on the curve, "q x y" quadratic, "c x y" cubic handles.
    static std::string bodyNodes(const bm::Glyph &glyph)
    {
        std::ostringstream text;
        const bm::Layer *body = glyph.bmData()->findLayer("Body", true);
        for (const bm::Shape &shape : body->shapes)
            for (const bm::Contour &contour : shape.contours)
                for (const bm::Node &node : contour.nodes)
                    text << (node.kind == bm::bmOFFCURVE ? 'q' : node.kind == bm::bmCURVE ? 'c' : 'o') << ' '
                         << node.point.x << ' ' << node.point.y << "; ";
        return text.str();
    }

    std::istringstream empty;
    ot::FontFile file;
};

} // namespace

TEST_F(OutlineStages, BodyLayerGetsPointsAndOwnWidth)
{
    options.convertCurves = false;
    bm::Glyph &glyph = addQuadraticGlyph(480);
    ot::readOutlineLayers(context);
    EXPECT_EQ(bodyNodes(glyph), "o 0 0; q 100 0; q 200 100; q 300 200; o 400 0; ");
    const bm::Layer *body = glyph.bmData()->findLayer("Body", true);
    EXPECT_TRUE(body->hasAdvanceWidth);
    EXPECT_EQ(body->advanceWidth, 480);
    EXPECT_EQ(glyph.bmData()->activeLayer(), body);
}

// Short splines put an on-curve node between the second and third of three control points,
// (200,100) and (300,200): (250,150). Converting curves to cubic makes them unneeded.
TEST_F(OutlineStages, ShortSplinesOnlyWithoutCurveConversion)
{
    options.shortSplines = true;
    options.convertCurves = false;
    bm::Glyph &shortened = addQuadraticGlyph(0);
    ot::readOutlineLayers(context);
    EXPECT_EQ(bodyNodes(shortened), "o 0 0; q 100 0; q 200 100; o 250 150; q 300 200; o 400 0; ");

    options.convertCurves = true;
    bm::Glyph &kept = addQuadraticGlyph(0);
    ot::readOutlineLayers(context);
    EXPECT_EQ(bodyNodes(kept), "o 0 0; q 100 0; q 200 100; q 300 200; o 400 0; ");
}

TEST_F(OutlineStages, CompositesGetAnEmptyBodyLayer)
{
    bm::Glyph &composite = add("c", {}, {"1"});
    ot::readOutlineLayers(context);
    ASSERT_NE(composite.bmData(), nullptr);
    ASSERT_EQ(composite.bmData()->layers.size(), 1u);
    EXPECT_TRUE(composite.bmData()->layers.front().shapes.empty());
}

TEST_F(OutlineStages, CurvesBecomeCubicUnlessTheFontVaries)
{
    options.convertCurves = true;
    bm::Glyph &glyph = addQuadraticGlyph(0);
    ot::readOutlineLayers(context);
    stagetest::addLoadedTable<ot::tBinary>(file, "fvar");
    ot::convertCurvesToCubic(context);
    EXPECT_EQ(bodyNodes(glyph).find('c'), std::string::npos);

    file.removeTable(file.tables.front()->tag);
    ot::convertCurvesToCubic(context);
    const std::string nodes = bodyNodes(glyph);
    EXPECT_EQ(nodes.find('q'), std::string::npos) << nodes;
    EXPECT_NE(nodes.find('c'), std::string::npos) << nodes;
}

// References to glyph 0, an empty entry, the glyph count (4) or beyond disappear, in the
// glyph and in its layers.
TEST_F(OutlineStages, UnresolvableReferencesDisappear)
{
    add(".notdef");
    add("A");
    addEmpty();
    bm::Glyph &composite = add("Acomp", {}, {"0", "1", "2", "4", "99"});
    bm::Layer &layer = composite.bmDataCreate()->layerCreate("Body");
    for (const char *reference : {"1", "0"}) {
        bm::Component component;
        component.name = reference;
        layer.components.push_back(component);
    }
    ot::resolveComponentReferences(context);
    std::vector<std::string> kept;
    for (const bm::Component &component : composite.components)
        kept.push_back(component.name);
    EXPECT_EQ(kept, (std::vector<std::string>{"A"}));
    ASSERT_EQ(layer.components.size(), 1u);
    EXPECT_EQ(layer.components.front().name, "A");
}

TEST(OutlineFontData, TrueTypeHintingKeptOnlyWhenAsked)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    const std::string bytes = bmtest::fileBytes(path);
    bm::Opt_OTImport options;
    options.storeOriginalHinting = false;
    parsertest::ImportedFont without(bytes, options);
    ASSERT_TRUE(without.result);
    EXPECT_TRUE(without.font->hinting.cvt.empty());
    EXPECT_TRUE(without.font->hinting.fpgm.empty());
    EXPECT_TRUE(without.font->hinting.prep.empty());
    EXPECT_EQ(without.font->hinting.maxp.maxFunctionDefs, 0);

    options.storeOriginalHinting = true;
    parsertest::ImportedFont with(bytes, options);
    ASSERT_TRUE(with.result);
    EXPECT_FALSE(with.font->hinting.cvt.empty());
    EXPECT_FALSE(with.font->hinting.fpgm.empty());
    EXPECT_FALSE(with.font->hinting.prep.empty());
    EXPECT_GT(with.font->hinting.maxp.maxFunctionDefs, 0);
}
