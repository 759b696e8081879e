#include "brelmark/records/Shape.h"
#include "brelmark/sfntexport/PictureOutlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bmtest {
namespace {

// A 40 x 30 alpha picture with a filled 20 x 20 square, placed twice as large.
bm::Shape pictureShape()
{
    bm::Shape s;
    s.picture.create(40, 30, 8);
    for (std::uint32_t y = 10; y < 30; ++y)
        for (std::uint32_t x = 10; x < 30; ++x)
            s.picture.data[y * s.picture.bytesPerRow + x] = 255;
    s.matrix = bm::Matrix(2, 0, 0, 2, 100, 0);
    return s;
}

bm::Contour contourAt(std::initializer_list<bm::Node> nodes)
{
    bm::Contour c;
    c.nodes.assign(nodes.begin(), nodes.end());
    return c;
}

bm::Node on(double x, double y) { return bm::Node(bm::bmLINE, {x, y}); }
bm::Node off(double x, double y) { return bm::Node(bm::bmOFFCURVE, {x, y}); }

TEST(PictureOutlines, ShapeWithContoursIsItsOwnOutline)
{
    bm::Shape s = pictureShape();
    s.addContour(contourAt({on(0, 0), on(10, 0), on(10, 10)}));
    bm::Shape scratch;
    EXPECT_EQ(bm::outlineForExport(s, false, true, true, scratch), &s);
}

TEST(PictureOutlines, WithoutPictureOrTracingThereIsNone)
{
    bm::Shape scratch;
    EXPECT_EQ(bm::outlineForExport(bm::Shape(), false, true, true, scratch), nullptr);
    for (bool fallback : {false, true})
        EXPECT_EQ(bm::outlineForExport(pictureShape(), false, false, fallback, scratch), nullptr);
}

TEST(PictureOutlines, SkippedTracingGivesTheExtentMarkers)
{
    const bm::Shape s = pictureShape();
    for (bool fallback : {false, true}) {
        bm::Shape scratch;
        const bm::Shape *out = bm::outlineForExport(s, true, true, fallback, scratch);
        ASSERT_EQ(out, &scratch);
        ASSERT_EQ(out->contours.size(), 2u);
        EXPECT_EQ(out->contours.front().nodes.size(), 1u);
        EXPECT_EQ(out->contours.front().nodes.front().point, bm::Point(0, 0));
        EXPECT_EQ(out->contours.back().nodes.front().point, bm::Point(40, 30));
        EXPECT_EQ(out->matrix, s.matrix);
    }
}

TEST(PictureOutlines, TracedPictureIsPlacedAndRounded)
{
    bm::Shape scratch;
    const bm::Shape *out = bm::outlineForExport(pictureShape(), false, true, false, scratch);
    ASSERT_EQ(out, &scratch);
    ASSERT_FALSE(out->contours.empty());
    EXPECT_TRUE(out->matrix.standard());
    bm::Rect box;
    for (const bm::Contour &c : out->contours)
        for (const bm::Node &n : c.nodes) {
            EXPECT_EQ(n.point.x, std::round(n.point.x));
            EXPECT_EQ(n.point.y, std::round(n.point.y));
            box.include(n.point);
        }
    // The square spans pixels 10..30, doubled and moved right by 100: 120..160 in x.
    EXPECT_NEAR(box.x1, 120, 2);
    EXPECT_NEAR(box.x2, 160, 2);
    EXPECT_NEAR(box.y2 - box.y1, 40, 2);
}

struct SimplifyCase {
    const char *name;
    bm::Contour contour;
    std::size_t nodesLeft; // 0: the contour is removed
};

TEST(SimplifyTracedShape, Cases)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SimplifyCase cases[] = {
        {"5 by 5 is too small", contourAt({on(0, 0), on(5, 0), on(5, 5), on(0, 5)}), 0},
        {"6 by 4 stays", contourAt({on(0, 0), on(6, 0), on(6, 4), on(0, 4)}), 4},
        {"coincident on-curve nodes merge", contourAt({on(0, 0), on(20, 0), on(20.2, 0.3), on(20, 20)}), 3},
        {"closing repeat merges", contourAt({on(0, 0), on(20, 0), on(20, 20), on(0.1, 0)}), 3},
        {"off-curve on its start is dropped", contourAt({on(0, 0), off(0, 0), on(20, 0), on(20, 20)}), 3},
        {"off-curve on its end is dropped", contourAt({on(0, 0), off(20, 0), on(20, 0), on(20, 20)}), 3},
        {"run collapsed on one point is dropped",
         contourAt({on(0, 0), on(20, 0), off(20, 0), off(20, 0), on(20, 0), on(20, 20)}), 3},
        {"real curve stays", contourAt({on(0, 0), off(20, 0), on(20, 20)}), 3},
        {"nodes without position go", contourAt({on(0, 0), on(nan, 4), on(20, 0), on(20, 20)}), 3},
    };
    for (const SimplifyCase &c : cases) {
        SCOPED_TRACE(c.name);
        bm::Shape s;
        s.addContour(c.contour);
        bm::simplifyTracedShape(s, 5);
        if (c.nodesLeft == 0) {
            EXPECT_TRUE(s.contours.empty());
            continue;
        }
        ASSERT_EQ(s.contours.size(), 1u);
        EXPECT_EQ(s.contours.front().nodes.size(), c.nodesLeft);
    }
}

} // namespace
} // namespace bmtest
