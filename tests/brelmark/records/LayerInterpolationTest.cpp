#include "brelmark/records/Layer.h"

#include "LayerFixtures.h"
#include "ShapeFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::Contour;
using bm::Layer;
using bm::Matrix;
using bm::Point;
using bm::Shape;
using bmtest::expectNodePoints;
using bmtest::layerOf;
using bmtest::rectContour;
using bmtest::shapeOf;

namespace {

// The rectangle of rectContour(x, y, w, h) drawn from its lower-right corner.
Contour rotatedRect(double x, double y, double w, double h)
{
    Contour c = rectContour(x, y, w, h);
    c.nodes.splice(c.nodes.end(), c.nodes, c.nodes.begin());
    c.nodes.front().kind = bm::bmMOVE;
    c.nodes.back().kind = bm::bmLINE;
    return c;
}

// Four on-curve nodes, one side drawn as a cubic: compatible with a rectangle, not alike.
Contour curvedRect()
{
    Contour c = rectContour(0, 0, 10, 10);
    auto third = std::next(c.nodes.begin(), 2);
    c.nodes.insert(third, bm::Node(bm::bmCURVE, Point(12, 3)));
    c.nodes.insert(third, bm::Node(bm::bmCURVE, Point(12, 7)));
    return c;
}

bm::Guide guideAt(Point p0, Point p1, const std::string &name)
{
    bm::Guide g;
    g.p0 = p0;
    g.p1 = p1;
    g.name = name;
    g.flag1 = 1;
    return g;
}

bm::Anchor anchorAt(double x, double y, const std::string &name, std::uint32_t mark)
{
    bm::Anchor a;
    a.x.value = x;
    a.x.link = 3;
    a.y.value = y;
    a.y.device.push_back({12, 1});
    a.name = name;
    a.mark = mark;
    a.data = 9;
    return a;
}

// A master: one 100-unit square at (x, x), a guide, an anchor, a hint, a component and own metrics.
Layer master(const std::string &name, double x)
{
    Layer layer = layerOf({shapeOf({rectContour(x, x, 100, 100)})});
    layer.name = name;
    layer.matrix = Matrix(1, 0, 0, 1, x, 0);
    layer.opacity = 0.5;
    layer.locked = true;
    layer.reference = Point(x, x);
    layer.guides.push_back(guideAt(Point(x, 0), Point(x, 100), name + " guide"));
    layer.anchors.push_back(anchorAt(x, 2 * x, name + " top", 40));
    layer.hints.resize(1);
    layer.components.push_back({"base", Matrix(), 0, 0, -1});
    layer.hasAdvanceWidth = true;
    layer.advanceWidth = 500;
    return layer;
}

} // namespace

TEST(LayerInterpolation, Compatibility)
{
    const Layer square = layerOf({shapeOf({rectContour(0, 0, 10, 10)})});
    struct Case {
        const char *what;
        Layer a;
        Layer b;
        int result;
    };
    const Case cases[] = {
        {"both without shapes", Layer(), Layer(), 2},
        {"shape counts differ", square, layerOf({Shape(), Shape()}), 0},
        {"same structure", square, layerOf({shapeOf({rectContour(5, 5, 50, 20)})}), 2},
        {"weakest pair decides", layerOf({square.shapes.front(), square.shapes.front()}),
         layerOf({square.shapes.front(), shapeOf({curvedRect()})}), 1},
        {"one incompatible pair", layerOf({Shape(), shapeOf({rectContour(0, 0, 10, 10)})}),
         layerOf({Shape(), shapeOf({bmtest::openLine(Point(0, 0), Point(1, 1))})}), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.a.isCompatible(c.b, false), c.result) << c.what;
}

TEST(LayerInterpolation, MakeCompatibleWorksShapeByShape)
{
    Layer a = layerOf({shapeOf({rectContour(0, 0, 100, 100)})});
    Layer b = layerOf({shapeOf({rotatedRect(0, 0, 100, 100)})});
    a.makeCompatible(b, true, false);
    EXPECT_EQ(b.shapes.front().contours.front().nodes.front().point, Point(0, 0));

    Layer unmatched = layerOf({shapeOf({rotatedRect(0, 0, 100, 100)}), Shape()});
    a.makeCompatible(unmatched, true, false);
    EXPECT_EQ(unmatched.shapes.front().contours.front().nodes.front().point, Point(100, 0));
}

TEST(LayerInterpolation, CollectAndSetPoints)
{
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 10, 10), rectContour(20, 0, 10, 10)}),
                           shapeOf({rectContour(40, 0, 10, 10)})});
    layer.shapes.back().matrix = Matrix::translation(1, 2);

    std::vector<Point> points = {Point(9, 9)};
    std::vector<std::int32_t> ends = {99};
    std::vector<Matrix> matrices(3);
    EXPECT_EQ(layer.collectPoints(points, ends, matrices), 12);
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0], Point(0, 0));
    EXPECT_EQ(points[5], Point(30, 0));
    EXPECT_EQ(points[11], Point(40, 10));
    EXPECT_EQ(ends, (std::vector<std::int32_t>{7, 11}));
    ASSERT_EQ(matrices.size(), 2u);
    EXPECT_EQ(matrices[1], Matrix::translation(1, 2));

    std::vector<Point> moved = points;
    moved.push_back(Point(1, 1));
    EXPECT_FALSE(layer.setPoints(moved));
    EXPECT_EQ(layer.findNode(0)->point, Point(0, 0));

    moved.pop_back();
    for (Point &p : moved)
        p += Point(5, 0);
    EXPECT_TRUE(layer.setPoints(moved));
    EXPECT_EQ(layer.findNode(0)->point, Point(5, 0));
    EXPECT_EQ(layer.findNode(11)->point, Point(45, 10));
}

TEST(LayerInterpolation, NodeNamesSurviveRebuiltOutlines)
{
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 100, 100)}), shapeOf({rectContour(200, 0, 100, 100)})});
    layer.findNode(2)->name = "top";
    layer.findNode(5)->name = "foot";

    bm::NodeList named = {bm::Node(bm::bmLINE, Point(-1, -1))};
    layer.collectNamedNodes(named);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named.front().name, "top");
    EXPECT_EQ(named.back().point, Point(300, 0));

    // The outlines move slightly, as a curve conversion might move them.
    Layer rebuilt = layerOf({shapeOf({rectContour(2, 2, 100, 100)}), shapeOf({rectContour(210, 0, 100, 100)})});
    rebuilt.findNode(0)->name = "stale";
    // A negative tolerance searches within its size: (102, 102) is 2.8 from (100, 100), but
    // (310, 0) is 10 from (300, 0).
    rebuilt.restoreNodeNames(named, -3);
    EXPECT_EQ(bmtest::nodeNames(rebuilt), (std::vector<std::string>{"", "", "top", "", "", "", "", ""}));
}

TEST(LayerInterpolation, SumOfMasters)
{
    const Layer a = master("A", 10);
    const Layer b = master("B", 4);
    const Layer sum = a + b;
    EXPECT_EQ(sum.name, "A");
    EXPECT_EQ(sum.opacity, 0.5);
    EXPECT_TRUE(sum.locked);
    EXPECT_EQ(sum.reference, Point(10, 10));
    // Element-wise: the linear parts add up as well.
    EXPECT_EQ(sum.matrix, Matrix(2, 0, 0, 2, 14, 0));
    ASSERT_EQ(sum.shapes.size(), 1u);
    expectNodePoints(sum.shapes.front().contours.front(), {{14, 14}, {214, 14}, {214, 214}, {14, 214}});
    ASSERT_EQ(sum.guides.size(), 1u);
    EXPECT_EQ(sum.guides[0].p0, Point(14, 0));
    EXPECT_EQ(sum.guides[0].p1, Point(14, 200));
    EXPECT_EQ(sum.guides[0].name, "A guide");
    EXPECT_EQ(sum.guides[0].flag1, 0);
    ASSERT_EQ(sum.anchors.size(), 1u);
    const bm::Anchor &anchor = sum.anchors[0];
    EXPECT_EQ(anchor.x.value, 14);
    EXPECT_EQ(anchor.y.value, 28);
    EXPECT_EQ(anchor.x.link, -1);
    EXPECT_TRUE(anchor.y.device.empty());
    EXPECT_EQ(anchor.name, "A top");
    EXPECT_EQ(anchor.mark, 40u);
    EXPECT_EQ(anchor.data, 0u);
    // Hints, components and own metrics belong to one master only.
    EXPECT_TRUE(sum.hints.empty());
    EXPECT_TRUE(sum.components.empty());
    EXPECT_FALSE(sum.hasAdvanceWidth);
}

TEST(LayerInterpolation, DifferenceRunsToTheShorterLists)
{
    Layer a = master("A", 10);
    a.shapes.push_back(shapeOf({rectContour(0, 0, 1, 1)}));
    a.guides.push_back(guideAt(Point(), Point(), "extra"));
    const Layer b = master("B", 4);
    const Layer diff = a - b;
    EXPECT_EQ(diff.matrix, Matrix(0, 0, 0, 0, 6, 0));
    ASSERT_EQ(diff.shapes.size(), 1u);
    expectNodePoints(diff.shapes.front().contours.front(), {{6, 6}, {6, 6}, {6, 6}, {6, 6}});
    EXPECT_EQ(diff.guides.size(), 1u);
    EXPECT_EQ(diff.anchors[0].y.value, 12);
}

TEST(LayerInterpolation, ArithmeticWithAnEmptySide)
{
    const Layer empty("E");
    Layer b = master("B", 4);
    b.shapes.front().matrix = Matrix::translation(1, 0);

    const Layer keep = b + empty;
    EXPECT_EQ(keep.hints.size(), 1u); // a plain copy keeps everything
    EXPECT_EQ(keep.name, "B");

    const Layer copy = empty + b;
    EXPECT_EQ(copy.name, "B");
    EXPECT_EQ(copy.shapes.front().matrix, Matrix::translation(1, 0));

    // b scaled by -1 with the scale baked in: (4 + 1, 4) becomes (-5, -4).
    const Layer negated = empty - b;
    EXPECT_EQ(negated.name, "B");
    EXPECT_TRUE(negated.shapes.front().matrix.standard());
    EXPECT_EQ(negated.shapes.front().contours.front().nodes.front().point, Point(-5, -4));
    EXPECT_EQ(negated.advanceWidth, -500);
}

TEST(LayerInterpolation, InPlaceArithmetic)
{
    Layer a = master("A", 10);
    a.guides.push_back(guideAt(Point(1, 1), Point(2, 2), "extra"));
    const Layer b = master("B", 4);

    a.addInPlace(b);
    expectNodePoints(a.shapes.front().contours.front(), {{14, 14}, {214, 14}, {214, 214}, {14, 214}});
    EXPECT_EQ(a.guides[0].p1, Point(14, 200));
    EXPECT_EQ(a.guides[0].flag1, 1);
    EXPECT_EQ(a.guides[1].p1, Point(2, 2));
    EXPECT_EQ(a.anchors[0].x.value, 14);
    EXPECT_EQ(a.anchors[0].x.link, 3);
    EXPECT_EQ(a.hints.size(), 1u);
    EXPECT_TRUE(a.hasAdvanceWidth);

    a.subtractInPlace(b);
    expectNodePoints(a.shapes.front().contours.front(), {{10, 10}, {110, 10}, {110, 110}, {10, 110}});
    EXPECT_EQ(a.anchors[0].y.value, 20);

    Layer empty;
    empty.addInPlace(b);
    EXPECT_EQ(empty.name, "B");
    Layer negated;
    negated.subtractInPlace(b);
    EXPECT_EQ(negated.shapes.front().contours.front().nodes.front().point, Point(-4, -4));

    Layer untouched = master("A", 10);
    untouched.subtractInPlace(Layer());
    EXPECT_EQ(untouched.shapes.front().contours.front().nodes.front().point, Point(10, 10));
}

TEST(LayerInterpolation, Scaled)
{
    Layer source = master("A", 10);
    source.shapes.front().matrix = Matrix::translation(1, 0);
    Layer target;

    source.scaled(target, 1.0);
    EXPECT_EQ(target.shapes.front().matrix, Matrix::translation(1, 0));
    EXPECT_EQ(target.advanceWidth, 500);

    source.scaled(target, 2.0);
    // (10 + 1, 10) doubled; the own width doubles too.
    EXPECT_EQ(target.shapes.front().contours.front().nodes.front().point, Point(22, 20));
    EXPECT_TRUE(target.shapes.front().matrix.standard());
    EXPECT_EQ(target.advanceWidth, 1000);
    EXPECT_EQ(source.advanceWidth, 500);
}
