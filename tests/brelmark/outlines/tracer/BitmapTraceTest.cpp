#include "brelmark/outlines/tracer/BitmapTrace.h"
#include "brelmark/records/Shape.h"

#include "tests/brelmark/geometry/ContourTestNodes.h"
#include "TraceBitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using bm::Contour;
using bm::Node;
using bm::Shape;
using bm::TraceOptions;
using bmtest::inkWhere;

namespace {

TraceOptions withDegree(std::int32_t degree)
{
    TraceOptions options;
    options.curveDegree = degree;
    return options;
}

Shape traced(const TraceOptions &options, const bm::Bitmap &bitmap)
{
    Shape shape;
    EXPECT_TRUE(bm::traceBitmap(options, shape, bitmap));
    return shape;
}

bm::Bitmap disc(int radius, int margin = 5)
{
    const int side = 2 * (radius + margin) + 1;
    const int c = radius + margin;
    return inkWhere(std::uint32_t(side), std::uint32_t(side),
                    [=](int x, int y) { return (x - c) * (x - c) + (y - c) * (y - c) <= radius * radius; });
}

int countKind(const Contour &contour, std::int32_t kind)
{
    const auto ofKind = [kind](const Node &n) { return n.kind == kind; };
    return int(std::count_if(contour.nodes.begin(), contour.nodes.end(), ofKind));
}

} // namespace

TEST(BitmapTrace, EmptyBitmapGivesNoContour)
{
    for (std::int32_t degree : {0, 2, 3})
        EXPECT_FALSE(traced(withDegree(degree), inkWhere(20, 20, [](int, int) { return false; })).hasContours());
}

TEST(BitmapTrace, SinglePixelGivesOneSquareContour)
{
    // Pixel (5, 5): the quadratic contour runs through (5, 6), (5, 4) with controls at
    // x = 5 -+ 2, so its curve box is the square 4..6 x 4..6; the cubic one has its
    // control polygon on the corners of that square.
    const bm::Bitmap dot = inkWhere(10, 10, [](int x, int y) { return x == 5 && y == 5; });
    for (std::int32_t degree : {2, 3}) {
        const Shape shape = traced(withDegree(degree), dot);
        ASSERT_EQ(shape.contours.size(), 1u) << degree;
        const bm::Rect box = shape.contours.front().boundingBox(bm::Matrix(), degree == 2);
        EXPECT_DOUBLE_EQ(box.x1, 4) << degree;
        EXPECT_DOUBLE_EQ(box.y1, 4) << degree;
        EXPECT_DOUBLE_EQ(box.x2, 6) << degree;
        EXPECT_DOUBLE_EQ(box.y2, 6) << degree;
    }
    EXPECT_EQ(bmtest::nodeTexts(traced(withDegree(3), dot).contours.front()),
              (std::vector<std::string>{"0 5 6", "3 4 6", "3 4 4", "1 5 4", "3 6 4", "3 6 6"}));
}

TEST(BitmapTrace, RectangleRunsThroughItsCornerPixels)
{
    // Ink x 2..6, y 3..5: every polygon vertex turns by 90 degrees, so all are corners and
    // every degree draws the same four lines. The walk goes down the left column first and
    // the outer contour is written backwards, starting where the polygon closes.
    const bm::Bitmap block = inkWhere(9, 8, [](int x, int y) { return x >= 2 && x <= 6 && y >= 3 && y <= 5; });
    for (std::int32_t degree : {0, 2, 3}) {
        const Shape shape = traced(withDegree(degree), block);
        ASSERT_EQ(shape.contours.size(), 1u);
        EXPECT_EQ(bmtest::nodeTexts(shape.contours.front()),
                  (std::vector<std::string>{"0 2 5", "1 2 3", "1 6 3", "1 6 5"}))
            << degree;
    }
}

TEST(BitmapTrace, RingGivesOuterContourAndHole)
{
    // Square ring: ink 1..8 around background 4..5; the polygons pass through the outer ink
    // centres (7 x 7 = 49) and the hole's background centres (1 x 1), turning opposite ways.
    const bm::Bitmap square = inkWhere(10, 10, [](int x, int y) {
        const bool outer = x >= 1 && x <= 8 && y >= 1 && y <= 8;
        const bool hole = x >= 4 && x <= 5 && y >= 4 && y <= 5;
        return outer && !hole;
    });
    const Shape lines = traced(withDegree(0), square);
    ASSERT_EQ(lines.contours.size(), 2u);
    EXPECT_NEAR(lines.contours.front().area(), 49, 1e-9);
    EXPECT_NEAR(lines.contours.back().area(), -1, 1e-9);

    // Round ring of radii 12 and 25: with curves the hole still turns against the outline and
    // lies inside it.
    const bm::Bitmap round = inkWhere(61, 61, [](int x, int y) {
        const int d = (x - 30) * (x - 30) + (y - 30) * (y - 30);
        return d <= 25 * 25 && d >= 12 * 12;
    });
    for (std::int32_t degree : {0, 2, 3}) {
        const Shape shape = traced(withDegree(degree), round);
        ASSERT_EQ(shape.contours.size(), 2u) << degree;
        const Contour &outer = shape.contours.front();
        const Contour &hole = shape.contours.back();
        EXPECT_GT(outer.area(), 0) << degree;
        EXPECT_LT(hole.area(), 0) << degree;
        EXPECT_TRUE(outer.containsContour(hole, false)) << degree;
        EXPECT_TRUE(hole.contains(bm::Point(30, 30))) << degree;
        EXPECT_FALSE(hole.contains(bm::Point(30, 12))) << degree;
    }
}

TEST(BitmapTrace, MinSizeDropsContoursSmallInBothDirections)
{
    // A 4 x 4 block traces to a 3 x 3 box; a 100 x 2 line to a 99 x 1 box.
    const bm::Bitmap picture = inkWhere(120, 20, [](int x, int y) {
        return (x >= 2 && x < 6 && y >= 2 && y < 6) || (x >= 10 && x < 110 && (y == 10 || y == 11));
    });
    const struct {
        std::int32_t minSize;
        std::size_t contours;
    } cases[] = {{0, 2}, {3, 2}, {4, 1}, {5, 1}, {100, 0}};
    for (const auto &c : cases) {
        TraceOptions options;
        options.minSize = c.minSize;
        EXPECT_EQ(traced(options, picture).contours.size(), c.contours) << c.minSize;
    }
}

TEST(BitmapTrace, ContoursAreClosedWithTheirDegreesOffCurveKind)
{
    const struct {
        std::int32_t degree;
        std::int32_t offCurveKind;
        std::int32_t absentKind;
    } cases[] = {{2, bm::bmOFFCURVE, bm::bmCURVE}, {3, bm::bmCURVE, bm::bmOFFCURVE}};
    for (const auto &c : cases) {
        const Shape shape = traced(withDegree(c.degree), disc(20));
        ASSERT_EQ(shape.contours.size(), 1u);
        const Contour &contour = shape.contours.front();
        EXPECT_FALSE(contour.open);
        EXPECT_EQ(contour.nodes.front().kind, bm::bmMOVE);
        EXPECT_NE(contour.nodes.back().point, contour.nodes.front().point) << "closing duplicate removed";
        EXPECT_GT(countKind(contour, c.offCurveKind), 0) << c.degree;
        EXPECT_EQ(countKind(contour, c.absentKind), 0) << c.degree;
    }
    const Shape lines = traced(withDegree(0), disc(20));
    EXPECT_EQ(countKind(lines.contours.front(), bm::bmLINE) + 1, int(lines.contours.front().nodes.size()));
}

TEST(BitmapTrace, ExtremesGetAxisParallelHandles)
{
    TraceOptions options;
    options.extremes = true;
    for (std::int32_t degree : {2, 3}) {
        options.curveDegree = degree;
        const Shape shape = traced(options, disc(20));
        ASSERT_EQ(shape.contours.size(), 1u);
        std::vector<Node> nodes(shape.contours.front().nodes.begin(), shape.contours.front().nodes.end());
        const auto at = [&nodes](std::size_t i) { return nodes[i % nodes.size()]; };
        // The extreme on-curve nodes; their neighbours (handles or controls) share their x or y.
        const auto extreme = [&nodes](auto before) {
            std::size_t best = 0;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (nodes[i].isOnCurve() && before(nodes[best], nodes[i]))
                    best = i;
            return best;
        };
        const std::size_t rightmost = extreme([](const Node &a, const Node &b) { return b.point.x > a.point.x; });
        const std::size_t lowest = extreme([](const Node &a, const Node &b) { return b.point.y < a.point.y; });
        const std::size_t n = nodes.size();
        EXPECT_DOUBLE_EQ(at(rightmost + n - 1).point.x, at(rightmost).point.x) << degree;
        EXPECT_DOUBLE_EQ(at(rightmost + 1).point.x, at(rightmost).point.x) << degree;
        EXPECT_DOUBLE_EQ(at(lowest + n - 1).point.y, at(lowest).point.y) << degree;
        EXPECT_DOUBLE_EQ(at(lowest + 1).point.y, at(lowest).point.y) << degree;
    }
}

TEST(BitmapTrace, LongSmoothRunsAreFittedInPieces)
{
    // A loose fit would take the whole circle as one run; runs stop after 51 edges.
    TraceOptions options;
    options.curveFit = 1e9;
    const Shape shape = traced(options, disc(150));
    ASSERT_EQ(shape.contours.size(), 1u);
    EXPECT_GE(countKind(shape.contours.front(), bm::bmCURVE), 4);
}
