#include "brelmark/records/Shape.h"

#include "brelmark/geometry/kernel/Kernel.h"

#include "ShapeFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using bm::Contour;
using bm::Matrix;
using bm::Point;
using bm::Shape;
using bmtest::openLine;
using bmtest::reversed;
using bmtest::shapeOf;
using bmtest::squareContour;

namespace {

Contour rectangle(double x, double y, double w, double h)
{
    Contour c;
    c.nodes.emplace_back(bm::bmMOVE, Point(x, y));
    c.nodes.emplace_back(bm::bmLINE, Point(x + w, y));
    c.nodes.emplace_back(bm::bmLINE, Point(x + w, y + h));
    c.nodes.emplace_back(bm::bmLINE, Point(x, y + h));
    return c;
}

// A counter-clockwise diamond of quadratic pieces around (cx, cy): on-curve points at the
// four tips, off-curve points at the corners of the box between them.
Contour quadraticBlob(double cx, double cy, double r)
{
    Contour c;
    c.nodes.emplace_back(bm::bmMOVE, Point(cx + r, cy));
    c.nodes.emplace_back(bm::bmOFFCURVE, Point(cx + r, cy + r));
    c.nodes.emplace_back(bm::bmLINE, Point(cx, cy + r));
    c.nodes.emplace_back(bm::bmOFFCURVE, Point(cx - r, cy + r));
    c.nodes.emplace_back(bm::bmLINE, Point(cx - r, cy));
    c.nodes.emplace_back(bm::bmOFFCURVE, Point(cx - r, cy - r));
    c.nodes.emplace_back(bm::bmLINE, Point(cx, cy - r));
    c.nodes.emplace_back(bm::bmOFFCURVE, Point(cx + r, cy - r));
    return c;
}

bool hasKind(const Shape &s, std::int32_t kind)
{
    for (const Contour &c : s.contours)
        for (const bm::Node &n : c.nodes)
            if (n.kind == kind)
                return true;
    return false;
}

const bm::Node *nodeAt(const Shape &s, const Point &p)
{
    for (const Contour &c : s.contours)
        for (const bm::Node &n : c.nodes)
            if (n.point == p)
                return &n;
    return nullptr;
}

} // namespace

TEST(ShapeRemoveOverlap, OverlappingSquaresBecomeTheirUnionInTheirOwnDirection)
{
    // Union of two 100-squares overlapping in a 50-square: 2 * 10000 - 2500.
    for (const bool counterClockwise : {true, false}) {
        Contour a = squareContour(0, 0, 100);
        Contour b = squareContour(50, 50, 100);
        if (!counterClockwise) {
            a.reverse();
            b.reverse();
        }
        Shape s = shapeOf({a, b});
        EXPECT_EQ(s.removeOverlap(false), 0);
        ASSERT_EQ(s.contours.size(), 1u);
        EXPECT_FALSE(s.contours.front().open);
        EXPECT_EQ(s.contours.front().nodes.size(), 8u);
        EXPECT_NEAR(s.area(), counterClockwise ? 17500 : -17500, 1e-6);
        EXPECT_EQ(bm_error(), 0);
    }
}

TEST(ShapeRemoveOverlap, ShapesWithoutOverlapsStayAsTheyWere)
{
    const std::vector<Shape> cases = {
        shapeOf({squareContour(0, 0, 100), squareContour(300, 0, 100)}),
        shapeOf({squareContour(0, 0, 300), reversed(squareContour(100, 100, 100))}),
        shapeOf({quadraticBlob(0, 0, 100)}), // keeps its quadratic nodes
        shapeOf({openLine({0, 0}, {100, 0}), openLine({50, -50}, {50, 50})}),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Shape s = cases[i];
        EXPECT_EQ(s.removeOverlap(false), 0) << i;
        EXPECT_TRUE(s.isEqual(cases[i], false)) << i;
    }
}

TEST(ShapeRemoveOverlap, RefusesShapesBeyondItsLimits)
{
    Shape many;
    for (int i = 0; i < 97; ++i)
        many.addContour(squareContour(i * 200, 0, 100));
    Shape manyNodes;
    Contour &big = manyNodes.addContour(Contour());
    for (int i = 0; i < 2001; ++i)
        big.nodes.emplace_back(i == 0 ? bm::bmMOVE : bm::bmLINE,
                               Point(1000 * std::cos(i * 0.00314), 1000 * std::sin(i * 0.00314)));
    Shape single;
    single.addContour(Contour()).nodes.emplace_back(bm::bmMOVE, Point(5, 5));
    for (const Shape &original : {many, manyNodes, single}) {
        Shape s = original;
        EXPECT_EQ(s.removeOverlap(false), -1);
        EXPECT_TRUE(s.isEqual(original, false));
    }
}

TEST(ShapeRemoveOverlap, TinyContoursSurviveUnchangedAtTheEnd)
{
    const Contour tiny = rectangle(20, 20, 1, 5); // area 5
    Shape s = shapeOf({tiny, squareContour(0, 0, 100), squareContour(50, 50, 100)});
    EXPECT_EQ(s.removeOverlap(false), 0);
    ASSERT_EQ(s.contours.size(), 2u);
    EXPECT_TRUE(s.contours.back().isEqual(tiny, false));
    EXPECT_NEAR(s.contours.front().area(), 17500, 1e-6);
}

TEST(ShapeRemoveOverlap, KeepNamesCarriesNamesToTheSurvivingNodes)
{
    for (const bool keepNames : {true, false}) {
        Contour a = squareContour(0, 0, 100);
        a.nodes.front().name = "corner";
        Shape s = shapeOf({a, squareContour(50, 50, 100)});
        ASSERT_EQ(s.removeOverlap(keepNames), 0);
        const bm::Node *corner = nodeAt(s, Point(0, 0));
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->name, keepNames ? "corner" : "");
    }
}

TEST(ShapeRemoveOverlap, QuadraticContoursAreResolvedAsCubics)
{
    Shape s = shapeOf({quadraticBlob(0, 0, 100), quadraticBlob(100, 0, 100)});
    const double separate = s.area();
    EXPECT_EQ(s.removeOverlap(false), 0);
    ASSERT_EQ(s.contours.size(), 1u);
    EXPECT_FALSE(hasKind(s, bm::bmOFFCURVE));
    EXPECT_TRUE(hasKind(s, bm::bmCURVE));
    EXPECT_GT(s.area(), 0);
    EXPECT_LT(s.area(), separate);
}

TEST(ShapeClipBy, KeepsWhatLiesInsideTheClip)
{
    struct Case {
        const char *what;
        Shape shape;
        Shape clip;
        int mode;
        int result;
        double area;
        std::size_t contours;
    };
    Shape moved = shapeOf({squareContour(0, 0, 100)});
    moved.matrix = Matrix::translation(100, 0);
    // Nested squares in one direction: filled whole by non-zero winding, a ring by even-odd.
    const Shape nested = shapeOf({squareContour(0, 0, 300), squareContour(100, 100, 100)});
    const Shape whole = shapeOf({squareContour(-10, -10, 400)});
    const Case cases[] = {
        {"half of a square", shapeOf({squareContour(0, 0, 100)}), shapeOf({squareContour(50, 0, 200)}), 0, 1, 5000, 1},
        // The clip (150..250 outside) lies at 50..150 in the shape's own coordinates.
        {"through the shape's matrix", moved, shapeOf({squareContour(150, 0, 100)}), 0, 1, 5000, 1},
        {"non-zero shape", nested, whole, 0, 1, 90000, 1},
        {"even-odd shape", nested, whole, 1, 1, 80000, 2},
        {"even-odd clip", whole, nested, 2, 1, 80000, 2},
        {"open contours stay", shapeOf({squareContour(0, 0, 100), openLine({500, 0}, {600, 0})}),
         shapeOf({squareContour(50, 0, 200)}), 0, 1, 5000, 2},
        {"disjoint clip", shapeOf({squareContour(0, 0, 100)}), shapeOf({squareContour(500, 0, 100)}), 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Shape s = c.shape;
        EXPECT_EQ(s.clipBy(c.clip, c.mode), c.result) << c.what;
        EXPECT_NEAR(std::fabs(s.area()), c.area, 1e-6) << c.what;
        EXPECT_EQ(s.contours.size(), c.contours) << c.what;
        EXPECT_EQ(bm_error(), 0) << c.what;
    }
}

TEST(ShapeClipBy, RefusesOrSkipsWithoutWork)
{
    const Shape square = shapeOf({squareContour(0, 0, 100)});
    Shape s = square;
    EXPECT_EQ(s.clipBy(Shape(), 0), 0);
    EXPECT_TRUE(s.isEqual(square, false));
    Shape empty;
    EXPECT_EQ(empty.clipBy(square, 0), -1);
    Shape many;
    for (int i = 0; i < 501; ++i)
        many.addContour(openLine({0, double(i)}, {10, double(i)}));
    EXPECT_EQ(many.clipBy(square, 0), -1);
    EXPECT_EQ(many.contours.size(), 501u);
}

TEST(ShapeOutlines, PaintedOutlineTakesTheVisibleBodyOnPlainPaint)
{
    Shape s = shapeOf({squareContour(0, 0, 100), openLine({0, 0}, {50, 50}), squareContour(200, 0, 50)});
    s.matrix = Matrix::translation(5, 6);
    s.opacity = 0.5;
    s.body = bm::Brush(bm::bkSolid, bm::Color(1, 0, 0, 1));
    s.pen.size = Point(0, 0); // no stroke

    Shape target = shapeOf({squareContour(900, 900, 10)});
    target.pen = bm::Brush(bm::bkSolid, bm::Color(0, 1, 0, 1));
    s.paintedOutline(target);
    EXPECT_EQ(target.pen.kind, bm::bkEmpty);
    EXPECT_EQ(target.pen.size, Point(0, 0));
    EXPECT_EQ(target.pen.solid.a, 0);
    EXPECT_EQ(target.body.kind, bm::bkSolid);
    EXPECT_EQ(target.body.size, Point(1, 0));
    EXPECT_EQ(target.body.solid.r, 0);
    EXPECT_EQ(target.body.solid.a, 1);
    EXPECT_EQ(target.matrix, s.matrix);
    EXPECT_EQ(target.opacity, 0.5);
    ASSERT_EQ(target.contours.size(), 3u); // the target's own contour and the two closed ones
    EXPECT_TRUE(target.contours.back().isEqual(squareContour(200, 0, 50), false));

    s.body.solid.a = 0.2;
    Shape faint;
    s.paintedOutline(faint);
    EXPECT_TRUE(faint.contours.empty());
}

TEST(ShapeOutlines, StrokeOutlineNeedsAVisiblePen)
{
    Shape s = shapeOf({squareContour(0, 0, 100)});
    s.pen = bm::Brush(bm::bkSolid, bm::Color(0, 0, 0, 1));
    s.pen.size = Point(0, 0);
    Shape target = shapeOf({squareContour(900, 900, 10)});
    const Shape before = target;
    EXPECT_FALSE(s.strokeOutline(target));
    s.pen.size = Point(10, 0);
    s.pen.solid.a = 0;
    EXPECT_FALSE(s.strokeOutline(target));
    EXPECT_TRUE(target.isEqual(before, false));
    EXPECT_EQ(target.pen.kind, before.pen.kind);
}

TEST(ShapeKernelPath, RoundTripThroughTheKernel)
{
    Shape s = shapeOf({squareContour(0, 0, 100), openLine({0, 0}, {50, 0})});
    s.matrix = Matrix::translation(10, 20);
    struct Case {
        bool acceptOpen;
        bool useMatrix;
        std::size_t contours;
        Point corner;
    };
    for (const Case &c : {Case{false, false, 1, {0, 0}}, Case{true, true, 2, {10, 20}}}) {
        const bm::PathPtr path = s.toKernelPath(c.acceptOpen, c.useMatrix);
        Shape back;
        Shape::fromKernelPath(back, path.get(), false);
        ASSERT_EQ(back.contours.size(), c.contours);
        const Contour &square = back.contours.back();
        EXPECT_FALSE(square.open);
        EXPECT_EQ(square.nodes.size(), 4u); // the closing node is dropped
        EXPECT_EQ(square.nodes.front().point, c.corner);
    }
    Shape untouched = shapeOf({squareContour(0, 0, 10)});
    Shape::fromKernelPath(untouched, nullptr, false);
    EXPECT_EQ(untouched.contours.size(), 1u);
    EXPECT_EQ(Shape().toKernelPath(true, false), nullptr);
}

namespace {

Shape strokedShape(const Contour &contour, std::int32_t cap)
{
    Shape s = shapeOf({contour});
    s.pen = bm::Brush(bm::bkSolid, bm::Color(0, 0, 1, 1));
    s.pen.size = Point(12, 16); // the stroke is as wide as this vector is long: 20
    s.join_type = bm::jtMiter;
    s.cap_type = cap;
    return s;
}

} // namespace

TEST(ShapeOutlines, StrokeOutlineOfAnOpenLineIsItsStrokeArea)
{
    // Line (0,0)-(100,0) stroked 20 wide: flat caps stop at the ends, the others reach 10 further.
    struct Case {
        std::int32_t cap;
        double x1, x2;
    };
    for (const Case &c : {Case{bm::ctFlat, 0, 100}, Case{bm::ctSquare, -10, 110}, Case{bm::ctRound, -10, 110}}) {
        SCOPED_TRACE(testing::Message() << "cap " << c.cap);
        const Shape s = strokedShape(openLine({0, 0}, {100, 0}), c.cap);
        Shape target;
        ASSERT_TRUE(s.strokeOutline(target));
        EXPECT_EQ(target.pen.kind, bm::bkEmpty);
        EXPECT_EQ(target.body.solid.a, 1);
        ASSERT_EQ(target.contours.size(), 1u);
        EXPECT_FALSE(target.contours.front().open);
        const bm::Rect box = target.contours.front().boundingBox(Matrix(), true); // exact curve box
        EXPECT_NEAR(box.x1, c.x1, 1e-6);
        EXPECT_NEAR(box.x2, c.x2, 1e-6);
        EXPECT_NEAR(box.y1, -10, 1e-6);
        EXPECT_NEAR(box.y2, 10, 1e-6);
    }
}

TEST(ShapeOutlines, PaintedOutlineAddsTheStrokeRingToTheBody)
{
    Shape s = strokedShape(squareContour(0, 0, 100), bm::ctFlat);
    s.body = bm::Brush(bm::bkSolid, bm::Color(0, 0, 0, 1));
    Shape target;
    s.paintedOutline(target);
    // The body square, then the ring: outer side 120 wide, inner side 80 wide, turning the other way.
    ASSERT_EQ(target.contours.size(), 3u);
    EXPECT_TRUE(target.contours.front().isEqual(squareContour(0, 0, 100), false));
    std::vector<double> widths;
    std::vector<bool> positive;
    for (auto c = std::next(target.contours.begin()); c != target.contours.end(); ++c) {
        const bm::Rect box = c->boundingBox(Matrix(), false);
        widths.push_back(box.x2 - box.x1);
        positive.push_back(c->area() > 0);
    }
    std::sort(widths.begin(), widths.end());
    EXPECT_NEAR(widths[0], 80, 1e-6);
    EXPECT_NEAR(widths[1], 120, 1e-6);
    EXPECT_NE(positive[0], positive[1]);
    EXPECT_NEAR(target.area(), s.area() + (120 * 120 - 80 * 80), 1e-6); // the ring turns like the body
}
