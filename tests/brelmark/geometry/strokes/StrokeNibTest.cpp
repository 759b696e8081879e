#include "brelmark/geometry/strokes/StrokeNib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using bm::OutlinePoint;
using bm::Point;
using bm::StrokeNib;

namespace {

struct Span {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

Span spanOf(const StrokeNib &nib)
{
    Span s;
    for (const Point &p : nib.points) {
        s.minX = std::min(s.minX, p.x);
        s.maxX = std::max(s.maxX, p.x);
        s.minY = std::min(s.minY, p.y);
        s.maxY = std::max(s.maxY, p.y);
    }
    return s;
}

} // namespace

TEST(StrokeNib, EllipseIsTurnedByNinetyMinusTheAngle)
{
    struct Case {
        double ratio, angle;
        Point first;
        double halfWidth, halfHeight;
    };
    // Angle 90 leaves the local ellipse as it is; angle 0 turns it a quarter, so the first
    // axis points up: (lx sin 0 - ly cos 0, lx cos 0 + ly sin 0) = (-ly, lx).
    const Case cases[] = {
        {1, 90, {10, 0}, 10, 10},
        {0.5, 90, {10, 0}, 10, 5},
        {0.5, 0, {0, 10}, 5, 10},
    };
    for (const Case &c : cases) {
        const StrokeNib nib = StrokeNib::ellipse(10, c.ratio, c.angle);
        ASSERT_EQ(nib.size(), 144);
        EXPECT_NEAR(nib.points[0].x, c.first.x, 1e-12);
        EXPECT_NEAR(nib.points[0].y, c.first.y, 1e-12);
        const Span s = spanOf(nib);
        EXPECT_NEAR(s.minX, -c.halfWidth, 1e-9);
        EXPECT_NEAR(s.maxX, c.halfWidth, 1e-9);
        EXPECT_NEAR(s.minY, -c.halfHeight, 1e-9);
        EXPECT_NEAR(s.maxY, c.halfHeight, 1e-9);
    }
}

TEST(StrokeNib, IndicesWrapAround)
{
    const StrokeNib nib = StrokeNib::ellipse(10, 1, 90);
    EXPECT_EQ(nib.nextIndex(143), 0);
    EXPECT_EQ(nib.previousIndex(0), 143);
    EXPECT_EQ(nib.nextIndex(5), 6);
}

TEST(StrokeNib, SupportClimbsToThePointFarthestRightOfTheDirection)
{
    // Circle of radius 10, point k at angle 2.5k degrees. Right of rightward travel is
    // straight down: index 108 (270 degrees); right of upward travel is index 0.
    const StrokeNib nib = StrokeNib::ellipse(10, 1, 90);
    struct Case {
        Point a, b;
        double s;
        int hint, index;
        double extent;
    };
    const Case cases[] = {
        {{0, 0}, {50, 0}, 1, 0, 108, 10},    // climbs backwards from 0
        {{0, 0}, {50, 0}, 1, 60, 108, 10},   // climbs forwards from 60
        {{0, 0}, {0, 50}, 1, 100, 0, 10},    // forwards across the wrap
        {{0, 0}, {0, 50}, 2, 10, 0, 20},     // scaled
        {{0, 0}, {-50, 0}, 1, 108, 36, 10},  // reversed travel: straight up
        {{5, 5}, {5, 5}, 0.5, 17, 17, 0},    // no direction: the hint
        {{5, 5}, {5, 5}, 2, 17, 17, 0},      // no direction, enlarged: the hint
    };
    for (const Case &c : cases) {
        double found = -1;
        EXPECT_EQ(nib.supportIndex(c.s, c.a, c.b, c.hint, found), c.index) << c.hint;
        EXPECT_NEAR(found, c.extent, 1e-9) << c.hint;
    }
}

TEST(StrokeNib, ArcWalksForwardsOrCutsStraightWithBevels)
{
    const StrokeNib nib = StrokeNib::ellipse(10, 1, 90);
    const Point centre(100, 0);
    std::vector<OutlinePoint> round;
    nib.appendArc(1, centre, 142, 1, round, 0);
    ASSERT_EQ(round.size(), 4u); // 142, 143, 0, 1
    EXPECT_NEAR(round[2].x, 110, 1e-12);
    EXPECT_NEAR(round[2].y, 0, 1e-12);
    for (const OutlinePoint &p : round)
        EXPECT_EQ(p.mark, bm::kStrokeSmooth);

    std::vector<OutlinePoint> bevel;
    nib.appendArc(2, centre, 0, 36, bevel, bm::BevelJoins);
    ASSERT_EQ(bevel.size(), 2u);
    EXPECT_NEAR(bevel[0].x, 120, 1e-12);
    EXPECT_NEAR(bevel[1].x, 100, 1e-9);
    EXPECT_NEAR(bevel[1].y, 20, 1e-12);
    EXPECT_EQ(bevel[0].mark, bm::kStrokeCorner);
    EXPECT_EQ(bevel[1].mark, bm::kStrokeCorner);
}
