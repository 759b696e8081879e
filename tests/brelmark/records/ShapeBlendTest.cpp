#include "brelmark/records/Shape.h"

#include "ShapeFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using bm::Matrix;
using bm::Point;
using bm::Shape;
using bmtest::expectNodePoints;
using bmtest::squareContour;

namespace {

bm::Contour triangleContour()
{
    bm::Contour c;
    c.nodes.emplace_back(bm::bmMOVE, Point(0, 0));
    c.nodes.emplace_back(bm::bmLINE, Point(10, 0));
    c.nodes.emplace_back(bm::bmLINE, Point(5, 10));
    return c;
}

Shape shapeOf(std::initializer_list<bm::Contour> contours)
{
    Shape s;
    for (const bm::Contour &c : contours)
        s.addContour(c);
    return s;
}

} // namespace

TEST(ShapeBlend, CompatibleShapesBlendContourByContour)
{
    Shape small = shapeOf({squareContour(0, 0, 100)});
    small.name = "master";
    small.body.solid = bm::Color(1, 0, 0, 1);
    small.matrix = Matrix::translation(9, 9);
    small.contours.front().nodes.back().name = "corner";
    const Shape big = shapeOf({squareContour(0, 0, 200)});

    // Corners move straight from the small square to the big one: p + (q - p) * (tx, ty).
    const struct { double tx, ty; std::vector<Point> expected; } cases[] = {
        {0, 0, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {0.5, 0.5, {{0, 0}, {150, 0}, {150, 150}, {0, 150}}},
        {1, 1, {{0, 0}, {200, 0}, {200, 200}, {0, 200}}},
        {1, 0, {{0, 0}, {200, 0}, {200, 100}, {0, 100}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tx << ", " << c.ty);
        const Shape blended(small, big, c.tx, c.ty);
        ASSERT_EQ(blended.contours.size(), 1u);
        const bm::Contour &contour = blended.contours.front();
        expectNodePoints(contour, c.expected);
        EXPECT_EQ(contour.nodes.front().kind, bm::bmMOVE);
        EXPECT_EQ(contour.nodes.back().name, "corner");
        // No style is taken from either master.
        EXPECT_TRUE(blended.name.empty());
        EXPECT_EQ(blended.body.solid.r, 0);
        EXPECT_TRUE(blended.matrix.standard());
    }
}

TEST(ShapeBlend, DifferentContourCountsAppendNothing)
{
    const Shape two = shapeOf({squareContour(0, 0, 10), squareContour(20, 0, 10)});
    const Shape three =
        shapeOf({squareContour(0, 0, 10), squareContour(20, 0, 10), squareContour(40, 0, 10)});

    EXPECT_TRUE(Shape(two, three, 0.5, 0.5, 0).contours.empty());
    // Not compatible: handed to outline matching, which finds no correspondence.
    EXPECT_TRUE(Shape(two, three, 0.5, 0.5).contours.empty());

    Shape target = shapeOf({squareContour(0, 0, 1)});
    target.blend(two, three, 0.5, 0.5, 0);
    EXPECT_EQ(target.contours.size(), 1u);
}

TEST(ShapeBlend, PairsWithDifferentNodeCountsGiveEmptyContours)
{
    const Shape a = shapeOf({squareContour(0, 0, 10), squareContour(0, 0, 10)});
    const Shape b = shapeOf({triangleContour(), squareContour(0, 0, 20)});
    const Shape blended(a, b, 0.5, 0.5, 0);
    ASSERT_EQ(blended.contours.size(), 2u);
    EXPECT_TRUE(blended.contours.front().nodes.empty());
    expectNodePoints(blended.contours.back(), {{0, 0}, {15, 0}, {15, 15}, {0, 15}});

    Shape target = shapeOf({triangleContour()});
    target.blend(a, b, 0, 0, 0);
    EXPECT_EQ(target.contours.size(), 3u); // appended after what was there
}

TEST(ShapeBlend, SumAndDifferenceOfShapes)
{
    Shape a = shapeOf({squareContour(0, 0, 10), squareContour(20, 0, 10), squareContour(40, 0, 10)});
    a.name = "left";
    a.opacity = 0.5;
    a.width = 2;
    Shape b = shapeOf({squareContour(1, 1, 10), squareContour(1, 2, 10)});
    b.name = "right";
    b.opacity = 0.25;
    b.matrix = Matrix::translation(1, 2);
    b.body.solid = bm::Color(0.5, 0, 0, 1);

    const Shape sum = a + b;
    ASSERT_EQ(sum.contours.size(), 2u);
    expectNodePoints(sum.contours.front(), {{1, 1}, {21, 1}, {21, 21}, {1, 21}});
    expectNodePoints(sum.contours.back(), {{21, 2}, {41, 2}, {41, 22}, {21, 22}});
    EXPECT_EQ(sum.matrix, Matrix(2, 0, 0, 2, 1, 2)); // the six values added
    EXPECT_EQ(sum.body.solid.r, 0.5);
    EXPECT_EQ(sum.body.solid.a, 2);
    EXPECT_EQ(sum.body.size, Point(2, 0));
    EXPECT_EQ(sum.pen.size, Point(2, 0));
    EXPECT_EQ(sum.name, "left");
    EXPECT_EQ(sum.opacity, 0.5);
    EXPECT_EQ(sum.width, 2);

    const Shape difference = a - b;
    ASSERT_EQ(difference.contours.size(), 2u);
    expectNodePoints(difference.contours.front(), {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}});
    EXPECT_EQ(difference.matrix, Matrix(0, 0, 0, 0, -1, -2));
    EXPECT_EQ(difference.body.solid.a, 0);
    EXPECT_EQ(difference.name, "left");
}

TEST(ShapeBlend, InPlaceSumAndDifferenceStopAtTheShorterList)
{
    Shape a = shapeOf({squareContour(0, 0, 10), squareContour(20, 0, 10)});
    const Shape b = shapeOf({squareContour(1, 1, 10)});

    a += b;
    ASSERT_EQ(a.contours.size(), 2u);
    expectNodePoints(a.contours.front(), {{1, 1}, {21, 1}, {21, 21}, {1, 21}});
    expectNodePoints(a.contours.back(), {{20, 0}, {30, 0}, {30, 10}, {20, 10}});
    EXPECT_EQ(a.matrix, Matrix(2, 0, 0, 2, 0, 0));
    EXPECT_EQ(a.body.solid.a, 2);

    a -= b;
    expectNodePoints(a.contours.front(), {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(a.matrix.standard());
    EXPECT_EQ(a.body.solid.a, 1);
}
