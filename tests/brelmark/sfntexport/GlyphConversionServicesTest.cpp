#include "GlyphConversionFixtures.h"

#include "RecordingTransfer.h"

#include <cmath>

namespace bmtest {
namespace {

bm::TrueTypeData recordWithPoints(std::initializer_list<bm::Point> points)
{
    bm::TrueTypeData record;
    for (const bm::Point &p : points) {
        bm::TrueTypePoint tp;
        tp.x = static_cast<std::int16_t>(p.x);
        tp.y = static_cast<std::int16_t>(p.y);
        tp.flag = bm::ttOnCurve;
        record.points.push_back(tp);
    }
    record.endpoint.push_back(static_cast<std::uint16_t>(record.points.size() - 1));
    record.state = bm::sValid;
    return record;
}

TEST(NamedNodesToPoints, MatchesEachNamedNodeToTheNearestPointWithinOneUnit)
{
    const bm::TrueTypeData record = recordWithPoints({{0, 0}, {10, 0}, {11, 0}, {50, 50}, {100, 0}});
    bm::Layer layer("Body");
    bm::Shape first = shapeOf({contourOf({mv(0, 0, "origin"), ln(10.6, 0.2, "between"), ln(50, 50)})});
    bm::Shape second = shapeOf({contourOf({mv(0, 0, "shifted"), ln(30, 30, "far"), ln(98.5, 0, "near miss")})});
    second.matrix = bm::Matrix::translation(10.2, 0); // named nodes are placed by their shape
    layer.shapes = {first, second};

    std::map<std::string, std::int32_t> names{{"stale", 7}};
    std::map<std::int32_t, std::int32_t> positions{{99, 7}};
    ot::GlyphConversion::mapNamedNodesToPoints(&names, &positions, &record, &layer);
    // (10.6, 0.2): 11,0 is 0.4 + 0.2 away, 10,0 is 0.6 + 0.2 away. Running positions: 0 1 2 | 3 4 5.
    const std::map<std::string, std::int32_t> expectedNames{{"origin", 0}, {"between", 2}, {"shifted", 1}};
    const std::map<std::int32_t, std::int32_t> expectedPositions{{0, 0}, {1, 2}, {3, 1}};
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(positions, expectedPositions);

    ot::GlyphConversion::mapNamedNodesToPoints(nullptr, &positions, &record, nullptr);
    EXPECT_TRUE(positions.empty());
}

TEST(NamedNodesToPoints, FirstOfEquallyNearPointsWins)
{
    const bm::TrueTypeData record = recordWithPoints({{0, 0}, {1, 0}, {0, 1}});
    bm::Layer layer("Body");
    layer.shapes = {shapeOf({contourOf({mv(0.5, 0.5, "middle"), ln(5, 5)})})};
    std::map<std::string, std::int32_t> names;
    ot::GlyphConversion::mapNamedNodesToPoints(&names, nullptr, &record, &layer);
    EXPECT_EQ(names.at("middle"), 0);
}

struct OutlineFreeCase {
    const char *name;
    bool hasRecord;
    std::int32_t state;
    bool withContour;
    bool withComponent;
    bool outlineFree;
};

TEST(OutlineFreeFonts, OnlyRecordsWithContoursOrKeptComponentsCount)
{
    const OutlineFreeCase cases[] = {
        {"no record", false, bm::sEmpty, false, false, true},
        {"empty record", true, bm::sEmpty, false, false, true},
        {"valid without contours", true, bm::sValid, false, false, true},
        {"valid with a contour", true, bm::sValid, true, false, false},
        {"kept components", true, bm::sEmpty, false, true, false},
        {"decomposed into nothing", true, bm::sDecomposed, false, true, true},
        {"decomposed into a contour", true, bm::sDecomposed, true, true, false},
    };
    for (const OutlineFreeCase &c : cases) {
        SCOPED_TRACE(c.name);
        bm::Ref<bm::Glyph> g = bm::Ref<bm::Glyph>::adopt(new bm::Glyph("g"));
        if (c.hasRecord) {
            bm::TrueTypeData &r = *g->ttDataCreate();
            r.state = c.state;
            if (c.withContour)
                r.endpoint.push_back(0);
        }
        if (c.withComponent)
            g->components.push_back(bm::Component{"base", bm::Matrix()});
        const bm::GlyphVector list{nullptr, g.get()};
        EXPECT_EQ(ot::GlyphConversion::hasNoOutlineGlyphs(list), c.outlineFree);
    }
}

class ExportLayerChoice : public ConversionTest {
protected:
    bm::Glyph &withBw(bool colouredBody)
    {
        bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(0, 0), ln(10, 0), ln(10, 10)})})});
        if (colouredBody)
            g.activeLayer()->shapes.front().body.solid = bm::Color(1, 0, 0, 1);
        g.bmData()->layers.emplace_back("BW");
        return g;
    }
};

TEST_F(ExportLayerChoice, BwLayerStandsInForColourOrColourTables)
{
    EXPECT_EQ(conversion().exportLayer(withBw(false).bmData())->name, "Body");
    EXPECT_EQ(conversion().exportLayer(withBw(true).bmData())->name, "BW");
    options.writerOptions.SVG = true;
    EXPECT_EQ(conversion().exportLayer(withBw(false).bmData())->name, "BW");
    EXPECT_EQ(conversion().exportLayer(nullptr), nullptr);
}

TEST_F(ExportLayerChoice, GlyphsAreConvertedWhenTheirRecordCannotBeKept)
{
    // Counter-clockwise, as PostScript outlines run.
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(0, 0), ln(10, 0), ln(10, 10)})})});
    const ot::GlyphConversion c = conversion();
    EXPECT_TRUE(c.mustConvert(g, false)); // no TrueType record
    g.ttDataCreate()->state = bm::sValid;
    EXPECT_FALSE(c.mustConvert(g, false));
    EXPECT_TRUE(c.mustConvert(g, true));
    options.writerOptions.CorrectDirection = 1; // the record runs the wrong way
    EXPECT_TRUE(conversion().mustConvert(g, false));
    g.activeLayer()->shapes.front().contours.front().reverse();
    EXPECT_FALSE(conversion().mustConvert(g, false));
    options.writerOptions.CorrectDirection = 0;
    bm::Shape picture;
    picture.picture.create(4, 4, 8);
    g.activeLayer()->shapes.push_back(picture);
    EXPECT_TRUE(conversion().mustConvert(g, false));
}

TEST_F(ExportLayerChoice, ExportRecordIsAnIndependentCopy)
{
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(0, 0), ln(10, 0), ln(10, 10)})})});
    addComponent(g, "base");
    g.ttDataCreate()->advanceWidth = 300;
    bm::Ref<bm::Glyph> record = ot::GlyphConversion::exportRecord(g);
    EXPECT_EQ(record->name, "g");
    EXPECT_EQ(record->components.size(), 1u);
    ot::GlyphConversion c = conversion();
    c.convertGlyph(*record, true);
    EXPECT_EQ(g.ttData()->advanceWidth, 300);
    EXPECT_EQ(record->ttData()->advanceWidth, 500);
}

TEST(AutohintInput, FirstShapeBecomesARoundedPositivePolygon)
{
    bm::Layer layer("Body");
    // Clockwise, with a quadratic point and a cubic pair; placed by its matrix.
    bm::Shape first = shapeOf({contourOf({mv(0, 0), ln(0.4, 100.6), qd(50, 150), ln(100, 100), cv(100, 60),
                                          cv(100, 40), ln(100, 0)})});
    first.matrix = bm::Matrix::translation(10, 0);
    layer.shapes = {first, shapeOf({contourOf({mv(500, 500), ln(600, 500), ln(600, 600)})})};
    bm::Shape out;
    ASSERT_TRUE(ot::GlyphConversion::autohintShape(layer, out));
    ASSERT_EQ(out.contours.size(), 1u);
    EXPECT_GT(out.area(), 0);
    EXPECT_TRUE(out.matrix.standard());
    for (const bm::Node &n : out.contours.front().nodes) {
        EXPECT_TRUE(n.isOnCurve());
        EXPECT_EQ(n.point.x, std::round(n.point.x));
        EXPECT_GE(n.point.x, 10);
        EXPECT_LE(n.point.x, 110);
        EXPECT_LE(n.point.y, 150);
    }
    EXPECT_FALSE(ot::GlyphConversion::autohintShape(bm::Layer("empty"), out));
}

TEST(AutohintInput, ReachesTheAutohinterAsLines)
{
    bm::Font font;
    bm::Options options;
    const ot::GlyphConversion conversion(font, options);
    bm::Layer layer("Body");
    layer.shapes = {shapeOf({contourOf({mv(0, 0), ln(100, 0), ln(100, 100), ln(0, 100)})})};
    RecordingTransfer hinter;
    conversion.autohintInput(layer, hinter);
    const std::vector<std::string> expected{"moveTo 0 0 s0", "lineTo 100 0 s0", "lineTo 100 100 s0",
                                            "lineTo 0 100 s0", "endContour false"};
    EXPECT_EQ(hinter.calls, expected);
}

} // namespace
} // namespace bmtest
