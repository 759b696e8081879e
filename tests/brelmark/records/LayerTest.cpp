#include "brelmark/records/Layer.h"

#include "LayerFixtures.h"
#include "ShapeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

using bm::Layer;
using bm::Matrix;
using bm::Point;
using bm::Shape;
using bmtest::layerOf;
using bmtest::rectContour;
using bmtest::shapeOf;

namespace {

Shape namedShape(const std::string &name, const bm::Contour &c)
{
    Shape s = shapeOf({c});
    s.name = name;
    return s;
}

std::vector<std::string> shapeNames(const Layer &layer)
{
    std::vector<std::string> names;
    for (const Shape &s : layer.shapes)
        names.push_back(s.name);
    return names;
}

Shape pictureShape()
{
    Shape s;
    s.picture.create(4, 4, 8);
    return s;
}

} // namespace

TEST(Layer, ConstructionAndMemberReset)
{
    const Layer fresh("Bold");
    EXPECT_EQ(fresh.name, "Bold");
    EXPECT_TRUE(fresh.matrix.standard());
    EXPECT_EQ(fresh.opacity, 1.0);
    EXPECT_TRUE(fresh.visible);
    EXPECT_FALSE(fresh.locked || fresh.service || fresh.wireframe || fresh.active);
    EXPECT_FALSE(fresh.hasAdvanceWidth || fresh.hasAdvanceHeight || fresh.hasVsb);
    EXPECT_FALSE(fresh.hasReference());

    Layer reused = layerOf({shapeOf({rectContour(0, 0, 10, 10)})});
    reused.name = "kept";
    reused.opacity = 0.5;
    reused.visible = false;
    reused.active = true;
    reused.color = 4;
    reused.hasAdvanceWidth = true;
    reused.advanceWidth = 300;
    reused.vsb = 20;
    reused.reference = Point(5, 5);
    reused.initMembers();
    EXPECT_EQ(reused.opacity, 1.0);
    EXPECT_TRUE(reused.visible);
    EXPECT_FALSE(reused.active);
    EXPECT_EQ(reused.color, 0);
    EXPECT_FALSE(reused.hasAdvanceWidth);
    EXPECT_EQ(reused.advanceWidth, 0);
    EXPECT_EQ(reused.vsb, 0);
    // Name, content and reference belong to the reader, not to the member reset.
    EXPECT_EQ(reused.name, "kept");
    EXPECT_EQ(reused.shapes.size(), 1u);
    EXPECT_TRUE(reused.hasReference());
}

TEST(Layer, ReferenceCountsAsUnsetNearTheOrigin)
{
    Layer layer;
    layer.reference = Point(0.000001, -0.000001);
    EXPECT_FALSE(layer.hasReference());
    layer.reference = Point(0, 0.001);
    EXPECT_TRUE(layer.hasReference());
}

TEST(Layer, CopyAppearanceTakesOnlyAppearance)
{
    Layer source("Light");
    source.matrix = Matrix::translation(4, 5);
    source.opacity = 0.25;
    source.visible = false;
    source.locked = source.service = source.wireframe = source.active = true;
    source.reference = Point(7, 8);
    source.color = 3;
    source.hasAdvanceWidth = true;
    source.advanceWidth = 600;
    source.hints.resize(1);
    source.shapes.push_back(Shape());

    Layer target;
    target.copyAppearance(source);
    EXPECT_EQ(target.name, "Light");
    EXPECT_EQ(target.matrix, source.matrix);
    EXPECT_EQ(target.opacity, 0.25);
    EXPECT_FALSE(target.visible);
    EXPECT_TRUE(target.locked && target.service && target.wireframe && target.active);
    EXPECT_EQ(target.reference, Point(7, 8));
    EXPECT_EQ(target.color, 0);
    EXPECT_FALSE(target.hasAdvanceWidth);
    EXPECT_TRUE(target.hints.empty());
    EXPECT_TRUE(target.shapes.empty());
}

TEST(Layer, CopiesAreDeep)
{
    Layer original = layerOf({shapeOf({rectContour(0, 0, 10, 10)})});
    original.hints.resize(1);
    original.hints[0].v = 10;
    original.hints[0].points0 = {1};
    original.hintsProgram.push_back({bm::hcHintH, 0, -1, ""});
    original.anchors.resize(1);
    original.guides.resize(1);
    original.components.push_back({"a", Matrix(), 0, 0, -1});

    Layer copy = original;
    copy.hints[0].v = 99;
    copy.hints[0].points0.push_back(2);
    copy.hintsProgram.front().index = 5;
    copy.anchors[0].name = "top";
    copy.guides[0].p0 = Point(1, 1);
    copy.components.front().name = "b";
    copy.shapes.front().contours.front().nodes.front().point = Point(-1, -1);

    EXPECT_EQ(original.hints[0].v, 10);
    EXPECT_EQ(original.hints[0].points0.size(), 1u);
    EXPECT_EQ(original.hintsProgram.front().index, 0);
    EXPECT_EQ(original.anchors[0].name, "");
    EXPECT_EQ(original.guides[0].p0, Point(0, 0));
    EXPECT_EQ(original.components.front().name, "a");
    EXPECT_EQ(original.shapes.front().contours.front().nodes.front().point, Point(0, 0));
}

TEST(Layer, Counting)
{
    Shape stroked = shapeOf({rectContour(0, 0, 10, 10), rectContour(20, 0, 10, 10),
                             bmtest::openLine(Point(0, 0), Point(5, 5))});
    Shape svg;
    svg.svgData = {'<'};

    struct Case {
        const char *what;
        Layer layer;
        int nodes, contours, shapes, pictures;
    };
    const Case cases[] = {
        {"no shapes", Layer(), 0, 0, 0, 0},
        // 4 + 4 + 2 nodes; the open contour does not count without a stroke width.
        {"closed and open contours", layerOf({stroked}), 10, 2, 1, 0},
        {"pictures without contours", layerOf({pictureShape(), pictureShape(), svg}), 0, 0, 0, 3},
        {"an empty shape is not counted", layerOf({Shape(), stroked}), 10, 2, 1, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.layer.countNodes(), c.nodes) << c.what;
        EXPECT_EQ(c.layer.countContours(), c.contours) << c.what;
        EXPECT_EQ(c.layer.countShapes(), c.shapes) << c.what;
        EXPECT_EQ(c.layer.countPictures(), c.pictures) << c.what;
    }
}

TEST(Layer, PictureAndImagePredicates)
{
    Shape svg;
    svg.svgData = {'<'};
    const Layer svgOnly = layerOf({svg});
    EXPECT_FALSE(svgOnly.hasPictures(false));
    EXPECT_TRUE(svgOnly.hasPictures(true));
    EXPECT_TRUE(svgOnly.hasSvgData());

    const Layer picture = layerOf({pictureShape()});
    EXPECT_TRUE(picture.hasPictures(false));
    EXPECT_FALSE(picture.hasSvgData());
}

TEST(Layer, ColoursAreAnythingButPlainBlack)
{
    const auto withShape = [](void (*change)(Shape &)) {
        Shape s;
        change(s);
        return layerOf({Shape(), s});
    };
    struct Case {
        const char *what;
        Layer layer;
        bool colors;
    };
    const Case cases[] = {
        {"no shapes", Layer(), false},
        {"default shapes", withShape([](Shape &) {}), false},
        {"alpha within the tolerance", withShape([](Shape &s) { s.body.solid.a = 0.999995; }), false},
        {"red body", withShape([](Shape &s) { s.body.solid.r = 1; }), true},
        {"translucent body", withShape([](Shape &s) { s.body.solid.a = 0.99; }), true},
        {"gradient body", withShape([](Shape &s) { s.body.kind = bm::bkGradient; }), true},
        {"outline paint", withShape([](Shape &s) { s.pen.kind = bm::bkSolid; }), true},
        {"shape opacity", withShape([](Shape &s) { s.opacity = 0.5; }), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.layer.hasColors(), c.colors) << c.what;
}

TEST(Layer, AddContourGoesToTheFirstShape)
{
    Layer layer;
    bm::Contour &stored = layer.addContour(rectContour(0, 0, 10, 10));
    ASSERT_EQ(layer.shapes.size(), 1u);
    EXPECT_EQ(&stored, &layer.shapes.front().contours.front());
    EXPECT_EQ(layer.shapes.front().body.kind, bm::bkSolid); // a default shape

    layer.shapes.push_back(Shape());
    layer.addContour(rectContour(20, 0, 10, 10));
    EXPECT_EQ(layer.shapes.front().contours.size(), 2u);
    EXPECT_TRUE(layer.shapes.back().contours.empty());
}

TEST(Layer, TransformScalesShapesAndOwnMetrics)
{
    Layer layer = layerOf({shapeOf({rectContour(10, 10, 10, 10)})});
    layer.hasAdvanceWidth = layer.hasAdvanceHeight = true;
    layer.advanceWidth = 500;
    layer.advanceHeight = 100;
    layer.vsb = 40;
    layer.hints.resize(1);
    layer.hints[0].v = 7;

    const Matrix m(2, 0, 0, 3, 10, 10);
    Layer kept;
    layer.transformedCopy(kept, m, false);
    EXPECT_EQ(kept.shapes.front().matrix, m);
    EXPECT_EQ(kept.shapes.front().contours.front().nodes.front().point, Point(10, 10));

    layer.transform(m, true);
    // The translation does not reach the metrics: 2 * 500 and 3 * 100.
    EXPECT_EQ(layer.advanceWidth, 1000);
    EXPECT_EQ(layer.advanceHeight, 300);
    EXPECT_EQ(layer.vsb, 40);
    EXPECT_EQ(layer.hints[0].v, 7);
    // (10, 10) -> (2 * 10 + 10, 3 * 10 + 10).
    EXPECT_EQ(layer.shapes.front().contours.front().nodes.front().point, Point(30, 40));
    EXPECT_TRUE(layer.shapes.front().matrix.standard());
}

TEST(Layer, TransformWithoutOwnMetricsOrWithTheIdentity)
{
    Layer plain = layerOf({shapeOf({rectContour(0, 0, 10, 10)})});
    plain.advanceWidth = 500; // not the layer's own width
    plain.transform(Matrix::scaling(2, 2));
    EXPECT_EQ(plain.advanceWidth, 500);

    // The identity changes nothing, not even a shape's own pending matrix.
    Layer placed = layerOf({shapeOf({rectContour(0, 0, 10, 10)})});
    placed.shapes.front().matrix = Matrix::translation(5, 0);
    placed.hasAdvanceWidth = true;
    placed.advanceWidth = 500;
    placed.transform(Matrix(), true);
    EXPECT_EQ(placed.shapes.front().matrix, Matrix::translation(5, 0));
    EXPECT_EQ(placed.shapes.front().contours.front().nodes.front().point, Point(0, 0));
    EXPECT_EQ(placed.advanceWidth, 500);
}

TEST(Layer, ApplyMatrixBakesShapeThenLayerMatrix)
{
    Layer layer = layerOf({shapeOf({rectContour(10, 10, 10, 10)})});
    layer.shapes.front().matrix = Matrix::scaling(2, 2);
    layer.matrix = Matrix::translation(5, 0);
    layer.hasAdvanceWidth = true;
    layer.advanceWidth = 500;
    layer.applyMatrix();
    // (10, 10) scaled to (20, 20), then moved to (25, 20).
    EXPECT_EQ(layer.shapes.front().contours.front().nodes.front().point, Point(25, 20));
    EXPECT_TRUE(layer.matrix.standard());
    EXPECT_TRUE(layer.shapes.front().matrix.standard());
    EXPECT_EQ(layer.advanceWidth, 500);
}

TEST(Layer, AreaSumsTheShapes)
{
    bm::Contour clockwise = rectContour(0, 0, 10, 10);
    clockwise.reverse();
    const Layer layer = layerOf({shapeOf({rectContour(0, 0, 20, 10)}), shapeOf({clockwise})});
    EXPECT_DOUBLE_EQ(layer.area(), 200 - 100);
}

TEST(Layer, CorrectDirectionTurnsEveryShape)
{
    bm::Contour clockwise = rectContour(100, 0, 10, 10);
    clockwise.reverse();
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 10, 10)}), shapeOf({clockwise})});
    EXPECT_TRUE(layer.correctDirection(false, false));
    for (const Shape &s : layer.shapes)
        EXPECT_LT(s.area(), 0);
    EXPECT_FALSE(layer.correctDirection(false, false));
}

TEST(Layer, CheckContoursSplitsEveryShape)
{
    bm::Contour joined = rectContour(0, 0, 10, 10);
    joined.nodes.emplace_back(bm::bmMOVE, Point(20, 0));
    joined.nodes.emplace_back(bm::bmLINE, Point(30, 0));
    joined.nodes.emplace_back(bm::bmLINE, Point(30, 10));
    Layer layer = layerOf({shapeOf({joined}), shapeOf({joined})});
    layer.checkContours();
    for (const Shape &s : layer.shapes)
        EXPECT_EQ(s.contours.size(), 2u);
}

TEST(Layer, TransferOrder)
{
    Layer layer("Regular");
    layer.hasAdvanceWidth = true;
    layer.advanceWidth = 500;
    layer.advanceHeight = 900; // not own: sent as 0
    layer.locked = true;
    layer.matrix = Matrix::translation(1, 2);
    layer.opacity = 0.5;
    layer.shapes.push_back(shapeOf({bmtest::openLine(Point(0, 0), Point(5, 5))}));
    bm::Guide guide;
    guide.p1 = Point(100, 0);
    guide.name = "base";
    layer.guides.push_back(guide);
    bm::Hint hint;
    hint.v = 10;
    hint.dv = 20;
    hint.horizontal = true;
    layer.hints.push_back(hint);
    layer.hintsProgram.push_back({bm::hcHintH, 0, -1, ""});
    bm::Anchor anchor;
    anchor.x.value = 250;
    anchor.y.value = 700;
    anchor.name = "top";
    layer.anchors.push_back(anchor);
    layer.components.push_back({"a", Matrix(), 0, 0, -1});

    bmtest::LayerRecorder pen;
    layer.transferTo(pen);
    const std::vector<std::string> expected = {
        "beginLayer 500 0 Regular 11 1",
        "matrix 1 0 0 1 1 2",
        "opacity 0.5",
        "beginShape  1 false",
        "pen",
        "body",
        "beginContour 1 2",
        "moveTo 0 0 s0",
        "lineTo 5 5 s0",
        "endContour false",
        "endShape",
        "guide 0 0, 100 0 base",
        "hint 10 20 1",
        "anchor 250 700 top",
        "endLayer",
    };
    EXPECT_EQ(pen.calls, expected);

    bmtest::LayerRecorder refusing;
    refusing.accept = false;
    layer.transferTo(refusing);
    EXPECT_EQ(refusing.calls.size(), 1u);
}

TEST(Layer, AnchorsAreDrawnInTheHueOfTheirMark)
{
    struct Case {
        std::uint32_t mark;
        bm::Color color;
    };
    const Case cases[] = {
        {0, {1, 0, 0, 1}},     {60, {1, 1, 0, 1}},  {120, {0, 1, 0, 1}}, {240, {0, 0, 1, 1}},
        {30, {1, 0.5, 0, 1}},  {300, {1, 0, 1, 1}}, {360, {1, 0, 0, 1}},
    };
    Layer layer;
    for (const Case &c : cases) {
        bm::Anchor a;
        a.mark = c.mark;
        layer.anchors.push_back(a);
    }
    bmtest::LayerRecorder pen;
    layer.transferTo(pen);
    ASSERT_EQ(pen.anchorColors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const bm::Color &got = pen.anchorColors[i];
        const bm::Color &want = cases[i].color;
        EXPECT_DOUBLE_EQ(got.r, want.r) << "hue " << cases[i].mark;
        EXPECT_DOUBLE_EQ(got.g, want.g) << "hue " << cases[i].mark;
        EXPECT_DOUBLE_EQ(got.b, want.b) << "hue " << cases[i].mark;
        EXPECT_DOUBLE_EQ(got.a, 1) << "hue " << cases[i].mark;
    }
}

TEST(Layer, SortShapes)
{
    const auto shape = [](const char *name, double x, double y, double w, double h) {
        return namedShape(name, rectContour(x, y, w, h));
    };
    struct Case {
        const char *what;
        Layer layer;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"shapes without a body go last", layerOf({Shape(), shape("a", 0, 0, 10, 10)}), {"a", ""}},
        {"a row reads left to right", layerOf({shape("right", 300, 0, 100, 100), shape("left", 0, 0, 100, 100)}),
         {"left", "right"}},
        // Centres 150 and 100 apart by 50: the left edges decide.
        {"close centres go by left edge",
         layerOf({shape("inner", 50, 0, 200, 100), shape("wide", 0, 0, 200, 100)}),
         {"wide", "inner"}},
        {"the baseline row comes first", layerOf({shape("high", 0, 500, 100, 100), shape("base", 0, 0, 100, 100)}),
         {"base", "high"}},
        {"rows above go upwards", layerOf({shape("top", 0, 900, 10, 10), shape("mid", 0, 500, 10, 10)}),
         {"mid", "top"}},
        {"rows below go downwards", layerOf({shape("deep", 0, -900, 10, 10), shape("low", 0, -500, 10, 10)}),
         {"low", "deep"}},
        {"above before below", layerOf({shape("below", 0, -500, 10, 10), shape("above", 0, 500, 10, 10)}),
         {"above", "below"}},
    };
    for (const Case &c : cases) {
        Layer layer = c.layer;
        layer.sortShapes();
        EXPECT_EQ(shapeNames(layer), c.order) << c.what;
    }
}

TEST(Layer, SortShapesKeepsShapeAddresses)
{
    Layer layer = layerOf({namedShape("b", rectContour(300, 0, 10, 10)),
                           namedShape("a", rectContour(0, 0, 10, 10))});
    const Shape *b = &layer.shapes.front();
    layer.sortShapes();
    EXPECT_EQ(&layer.shapes.back(), b);
}

TEST(Layer, RemoveOverlapMergesShapes)
{
    Layer none;
    EXPECT_FALSE(none.removeOverlap(false));

    // Two 100-unit squares overlapping by 50 x 50: 10000 + 10000 - 2500.
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 100, 100)}), shapeOf({rectContour(50, 50, 100, 100)})});
    layer.shapes.back().matrix = Matrix::translation(0.4, -0.4); // baked, then rounded away
    EXPECT_TRUE(layer.removeOverlap(false));
    ASSERT_EQ(layer.shapes.size(), 1u);
    EXPECT_NEAR(layer.shapes.front().area(), 17500, 1e-6);
    for (const bm::Contour &c : layer.shapes.front().contours)
        for (const bm::Node &n : c.nodes)
            EXPECT_FALSE(n.hasFractionalPosition());
}

TEST(Layer, RemoveOverlapTurnsShapesDrawnAgainstTheLayer)
{
    // The small clockwise square is a shape of its own: it is turned to match the layer's
    // direction and so fills instead of cutting a hole.
    bm::Contour clockwise = rectContour(50, 50, 50, 50);
    clockwise.reverse();
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 200, 200)}), shapeOf({clockwise})});
    EXPECT_TRUE(layer.removeOverlap(false));
    ASSERT_EQ(layer.shapes.size(), 1u);
    EXPECT_NEAR(std::fabs(layer.shapes.front().area()), 40000, 1e-6);
}

TEST(Layer, RemoveOverlapCanConvertToCubic)
{
    bm::Contour quadratic;
    quadratic.nodes.emplace_back(bm::bmMOVE, Point(0, 0));
    quadratic.nodes.emplace_back(bm::bmOFFCURVE, Point(50, 100));
    quadratic.nodes.emplace_back(bm::bmLINE, Point(100, 0));
    Layer layer = layerOf({shapeOf({quadratic})});
    EXPECT_TRUE(layer.removeOverlap(true));
    ASSERT_EQ(layer.shapes.size(), 1u);
    EXPECT_FALSE(layer.shapes.front().containsOffPoint());
    EXPECT_TRUE(layer.shapes.front().containsCurvePoint());
}
