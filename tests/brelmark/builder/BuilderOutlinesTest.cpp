#include "brelmark/builder/Builder.h"

#include "tests/brelmark/geometry/ContourTestNodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using bm::Builder;
using bm::Point;
using bmtest::nodeTexts;
using Texts = std::vector<std::string>;

namespace {

// A builder with a shape to collect contours in.
struct ShapeBuilder {
    Builder builder;

    ShapeBuilder() { builder.beginShape("s", 0, false); }

    const bm::Contour &lastContour() const { return builder.currentShape->contours.back(); }
};

} // namespace

TEST(BuilderContours, DegenerateSegmentsAreSkippedAtTheirThresholds)
{
    struct Case {
        const char *what;
        bool skip;
        std::function<void(Builder &)> draw; // after moveTo (0, 0) of an open contour
        Texts nodes;
    };
    const Case cases[] = {
        // Squared distances: 0.09² = 0.0081 is below 0.01, 0.11² = 0.0121 is not.
        {"line 0.09 long", true, [](Builder &b) { b.lineTo(Point(0.09, 0), 0); }, {"0 0 0"}},
        {"line 0.11 long", true, [](Builder &b) { b.lineTo(Point(0.11, 0), 0); }, {"0 0 0", "1 0.11 0"}},
        {"short line kept without skipping", false, [](Builder &b) { b.lineTo(Point(0.09, 0), 0); },
         {"0 0 0", "1 0.09 0"}},
        // A straight cubic with handles at the thirds of a run of x has a quick length of
        // (x/3 + x/3 + x/3 + x) / 2 = x.
        {"curve of quick length 0.09", true,
         [](Builder &b) { b.curveTo(Point(0.03, 0), Point(0.06, 0), Point(0.09, 0), 0); }, {"0 0 0"}},
        {"flat curve of quick length 0.11 becomes a line", true,
         [](Builder &b) { b.curveTo(Point(0.11 / 3, 0), Point(0.22 / 3, 0), Point(0.11, 0), 1); },
         {"0 0 0", "1 0.11 0"}},
        // Handles on the chord and an end back at the start: nothing is left of it.
        {"flat curve back to its start", true,
         [](Builder &b) { b.curveTo(Point(10, 0), Point(20, 0), Point(0, 0), 0); }, {"0 0 0"}},
        // For (0,0) (1,h) (2,h) (3,0) the only non-zero flatness cross product is
        // d1 × second = (1,h) × (0,-h) = -h: flat below 0.1.
        {"bulge 0.09 is flat", true,
         [](Builder &b) { b.curveTo(Point(1, 0.09), Point(2, 0.09), Point(3, 0), 0); }, {"0 0 0", "1 3 0"}},
        {"bulge 0.11 stays a curve", true,
         [](Builder &b) { b.curveTo(Point(1, 0.11), Point(2, 0.11), Point(3, 0), 0); },
         {"0 0 0", "3 1 0.11", "3 2 0.11", "1 3 0"}},
        {"flat curve kept without skipping", false,
         [](Builder &b) { b.curveTo(Point(10, 0), Point(20, 0), Point(0, 0), 0); },
         {"0 0 0", "3 10 0", "3 20 0", "1 0 0"}},
    };
    for (const Case &c : cases) {
        ShapeBuilder s;
        s.builder.skipDegenerate = c.skip;
        s.builder.beginContour(1, 0);
        s.builder.moveTo(Point(0, 0), 0);
        c.draw(s.builder);
        s.builder.endContour(false);
        EXPECT_EQ(nodeTexts(s.lastContour()), c.nodes) << c.what;
    }
}

TEST(BuilderContours, SkippedSegmentsNeedAPreviousNode)
{
    ShapeBuilder s;
    s.builder.skipDegenerate = true;
    s.builder.beginContour(1, 0);
    s.builder.lineTo(Point(0, 0), 0);
    s.builder.curveTo(Point(0, 0), Point(0, 0), Point(0, 0), 0);
    s.builder.endContour(false);
    // The first line stands; the curve after it is degenerate. The first node becomes a move.
    EXPECT_EQ(nodeTexts(s.lastContour()), (Texts{"0 0 0"}));
}

TEST(BuilderContours, EndContourDropsClosingDuplicates)
{
    struct Case {
        const char *what;
        bool open;
        Point start;
        std::function<void(Builder &)> draw; // after moveTo start
        bool closedByCurve;
        Texts nodes;
    };
    const auto square = [](Builder &b) {
        b.lineTo(Point(100, 0), 0);
        b.lineTo(Point(100, 100), 0);
        b.lineTo(Point(0, 0), 0);
    };
    const Case cases[] = {
        {"closed: repeated start removed", false, Point(0, 0), square, false, {"0 0 0", "1 100 0", "1 100 100"}},
        {"open: all kept", true, Point(0, 0), square, false, {"0 0 0", "1 100 0", "1 100 100", "1 0 0"}},
        // 0.1 + 0.2 is one unit in the last place above 0.3.
        {"repeat within four units in the last place", false, Point(0.3, 0),
         [](Builder &b) {
             b.lineTo(Point(0.3, 100), 0);
             b.lineTo(Point(100, 100), 0);
             b.lineTo(Point(0.1 + 0.2, 0), 0);
         },
         false, {"0 0.3 0", "1 0.3 100", "1 100 100"}},
        {"two nodes are never reduced", false, Point(0, 0), [](Builder &b) { b.lineTo(Point(0, 0), 0); },
         false, {"0 0 0", "1 0 0"}},
        {"an off-curve end is no duplicate", false, Point(0, 0),
         [](Builder &b) {
             b.lineTo(Point(100, 0), 0);
             b.offCurve(Point(0, 0), 0);
         },
         false, {"0 0 0", "1 100 0", "2 0 0"}},
        // The closing curve's end repeats the start; its handles stay.
        {"closed by a curve", false, Point(0, 0),
         [](Builder &b) {
             b.lineTo(Point(100, 0), 0);
             b.curveTo(Point(100, 50), Point(50, 100), Point(0, 0), 0);
         },
         true, {"0 0 0", "1 100 0", "3 100 50", "3 50 100"}},
    };
    for (const Case &c : cases) {
        ShapeBuilder s;
        s.builder.beginContour(c.open ? 1 : 0, 0);
        s.builder.moveTo(c.start, 0);
        c.draw(s.builder);
        s.builder.endContour(c.closedByCurve);
        EXPECT_EQ(nodeTexts(s.lastContour()), c.nodes) << c.what;
        EXPECT_EQ(s.lastContour().open, c.open) << c.what;
    }
}

TEST(BuilderContours, ContoursGoToTheCurrentShapeOrStayCurrent)
{
    Builder b;
    b.beginContour(0, 0);
    b.lineTo(Point(5, 5), 1);
    b.nodeName("top");
    b.endContour(false);
    // Without a shape the contour stays for a derived builder to take; its first node is a move.
    ASSERT_TRUE(b.currentContour);
    EXPECT_EQ(b.currentContour->nodes.front().kind, bm::bmMOVE);
    EXPECT_TRUE(b.currentContour->nodes.front().smooth);
    EXPECT_EQ(b.currentContour->nodes.front().name, "top");

    b.beginShape("outline", 0, false);
    b.beginContour(0, 0);
    b.moveTo(Point(1, 1), 0);
    b.endContour(false);
    EXPECT_FALSE(b.currentContour);
    ASSERT_EQ(b.currentShape->contours.size(), 1u);
    EXPECT_EQ(b.currentShape->name, "outline");
}

TEST(BuilderContours, CallsWithoutACurrentRecordDoNothing)
{
    Builder b;
    b.moveTo(Point(1, 1), 0);
    b.nodeName("x");
    b.endContour(true);
    b.pen(bm::Brush());
    b.endShape();
    b.guide(Point(0, 0), Point(1, 1), "g", bm::Color());
    b.hint(1, 2, true);
    b.hintCommand(1, 0);
    b.brushSize(Point(3, 3));
    EXPECT_FALSE(b.currentContour);
    EXPECT_FALSE(b.currentShape);
    EXPECT_FALSE(b.currentLayer);
    EXPECT_FALSE(b.currentBrush);
    // An empty contour has no node to name and no first node to turn into a move.
    b.beginContour(0, 0);
    b.nodeName("x");
    b.endContour(true);
    EXPECT_TRUE(b.currentContour->nodes.empty());
}

TEST(BuilderShapes, ShapesGoToTheCurrentLayerAndLayersAreDiscarded)
{
    Builder b;
    b.beginShape("lost", 0, false);
    b.endShape();
    EXPECT_FALSE(b.currentShape);

    ASSERT_TRUE(b.beginLayer(0, 0, "Body", false, true, 1));
    const bm::Layer &layer = *b.currentLayer;
    EXPECT_EQ(layer.name, "Body");
    EXPECT_FALSE(layer.visible);
    EXPECT_TRUE(layer.locked);
    // Advances of 0 still count as the layer's own.
    EXPECT_TRUE(layer.hasAdvanceWidth);
    EXPECT_TRUE(layer.hasAdvanceHeight);

    b.beginShape("kept", 0, false);
    b.pen(bm::Brush(bm::bkSolid, bm::Color(1, 0, 0, 1)));
    b.body(bm::Brush(bm::bkSolid, bm::Color(0, 0, 1, 1)));
    b.endShape();
    ASSERT_EQ(layer.shapes.size(), 1u);
    EXPECT_EQ(layer.shapes.front().name, "kept");
    EXPECT_EQ(layer.shapes.front().pen.solid.r, 1);
    EXPECT_EQ(layer.shapes.front().body.solid.b, 1);

    b.endLayer();
    EXPECT_FALSE(b.currentLayer);
}

TEST(BuilderShapes, GuidesAndHintsGoToTheCurrentLayer)
{
    Builder b;
    b.beginLayer(500, 1000, "Body", true, false, 0);
    const bm::Color red(1, 0, 0, 1);
    b.horizontalGuide(250, "h", red);
    b.verticalGuide(40, "v", red);
    b.hint(100, 20, true);
    b.hintCommand(bm::hcReplace, 7);

    const bm::Layer &layer = *b.currentLayer;
    ASSERT_EQ(layer.guides.size(), 2u);
    EXPECT_EQ(layer.guides[0].p0, Point(0, 250));
    EXPECT_EQ(layer.guides[0].p1, Point(1000, 250));
    EXPECT_EQ(layer.guides[1].p0, Point(40, 0));
    EXPECT_EQ(layer.guides[1].p1, Point(40, 1000));
    EXPECT_EQ(layer.guides[1].name, "v");
    EXPECT_EQ(layer.guides[1].color.r, 1);
    ASSERT_EQ(layer.hints.size(), 1u);
    EXPECT_EQ(layer.hints[0].v, 100);
    EXPECT_EQ(layer.hints[0].dv, 20);
    EXPECT_TRUE(layer.hints[0].horizontal);
    ASSERT_EQ(layer.hintsProgram.size(), 1u);
    EXPECT_EQ(layer.hintsProgram.front().code, bm::hcReplace);
    EXPECT_EQ(layer.hintsProgram.front().index, 7);
    EXPECT_EQ(layer.hintsProgram.front().subrIndex, -1);
}

TEST(BuilderShapes, DrawingValuesAreKept)
{
    Builder b;
    EXPECT_EQ(b.currentOpacity, 1.0);
    const bm::Color green(0, 1, 0, 0.5);
    b.color(green); // no brush yet: only remembered
    EXPECT_EQ(b.currentColor.g, 1);

    ASSERT_TRUE(b.beginBrush(bm::bkGradient));
    b.color(green);
    b.brushSize(Point(3, 4));
    EXPECT_EQ(b.currentBrush->kind, bm::bkGradient);
    EXPECT_EQ(b.currentBrush->solid.a, 0.5);
    EXPECT_EQ(b.currentBrush->size, Point(3, 4));

    b.opacity(0.25);
    EXPECT_EQ(b.currentOpacity, 0.25);
    b.matrix(bm::Matrix(2, 0, 0, 2, 5, 5));
    EXPECT_EQ(b.currentMatrix.m11, 2);

    const bm::WeightEntry entries[] = {{1, 2}, {3, 4}};
    b.weightVector(2, entries);
    ASSERT_TRUE(b.weights);
    EXPECT_EQ(*b.weights, (std::vector<bm::WeightEntry>{{1, 2}, {3, 4}}));
    b.weightVector(0, nullptr);
    EXPECT_TRUE(b.weights->empty());
}
