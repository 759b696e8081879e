#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/strokes/StrokeTrack.h"
#include "brelmark/records/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using bm::OutlinePoint;
using bm::Point;
using bm::StrokeNib;
using bm::StrokeTrack;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A circle of radius 10; point k sits at 2.5k degrees, so 36 is up and 108 is down.
const StrokeNib &circleNib()
{
    static const StrokeNib nib = StrokeNib::ellipse(10, 1, 90);
    return nib;
}

StrokeTrack trackOf(const std::vector<Point> &points, bool closed = false)
{
    StrokeTrack track;
    track.addPoints(points, closed);
    return track;
}

std::vector<OutlinePoint> outlineOf(const StrokeTrack &track, int flags)
{
    std::vector<OutlinePoint> out;
    track.outlinePoints(circleNib(), out, flags);
    return out;
}

void expectPoint(const OutlinePoint &p, double x, double y, double mark, const char *what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
    EXPECT_EQ(p.mark, mark) << what;
}

} // namespace

TEST(StrokeOutline, RoundCapsRunAlongOneSideAroundBothEnds)
{
    // First side along y = -10; end arc 108 -> 143 -> 0 -> 36 (73 points); start arc
    // 36 -> 108 (73 points) back onto the first point.
    const std::vector<OutlinePoint> out = outlineOf(trackOf({{0, 0}, {100, 0}}), 0);
    ASSERT_EQ(out.size(), 147u);
    expectPoint(out[0], 0, -10, 0, "first side start");
    expectPoint(out[1], 100, -10, 1, "end arc first");
    expectPoint(out[37], 110, 0, 0, "end arc tip");
    expectPoint(out[73], 100, 10, 1, "end arc last");
    expectPoint(out[74], 0, 10, 1, "start arc first");
    expectPoint(out[110], -10, 0, 0, "start arc tip");
    expectPoint(out[146], 0, -10, 1, "start arc last");
}

TEST(StrokeOutline, FlatCapsAndTheirExtensions)
{
    struct Case {
        const char *what;
        double extension;
        std::vector<OutlinePoint> expected;
    };
    // The extension is |nib point| (10) times the factor, along the side just traced.
    const Case cases[] = {
        {"square ends", 0, {{0, -10, 0}, {100, -10, 1}, {100, 10, 1}, {0, 10, 1}}},
        {"extended by 5", 0.5, {{0, -10, 0}, {105, -10, 1}, {105, 10, 1}, {-5, 10, 1}, {-5, -10, 1}}},
    };
    for (const Case &c : cases) {
        StrokeTrack track = trackOf({{0, 0}, {100, 0}});
        track.startCapExtension = c.extension;
        track.endCapExtension = c.extension;
        const std::vector<OutlinePoint> out = outlineOf(track, bm::FlatStartCap | bm::FlatEndCap);
        ASSERT_EQ(out.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < out.size(); ++i)
            expectPoint(out[i], c.expected[i].x, c.expected[i].y, c.expected[i].mark, c.what);
    }
}

TEST(StrokeOutline, SinglePoints)
{
    EXPECT_TRUE(outlineOf(trackOf({}), 0).empty());
    EXPECT_TRUE(outlineOf(trackOf({{5, 5}}), bm::FlatStartCap | bm::FlatEndCap).empty());
    StrokeTrack flat = trackOf({{5, 5}});
    flat.points[0].scale = 0;
    EXPECT_TRUE(outlineOf(flat, 0).empty());

    StrokeTrack dot = trackOf({{5, 5}});
    dot.points[0].scale = 2;
    const std::vector<OutlinePoint> out = outlineOf(dot, bm::FlatEndCap);
    ASSERT_EQ(out.size(), 145u); // the whole nib, then its first point again
    expectPoint(out[0], 25, 5, 0, "first");
    expectPoint(out[144], 25, 5, 0, "closing");
}

TEST(StrokeOutline, OneSideOnly)
{
    const StrokeTrack track = trackOf({{0, 0}, {50, 0}, {100, 0}});
    struct Case {
        const char *what;
        int flags;
        std::vector<OutlinePoint> expected;
    };
    const Case cases[] = {
        {"first side without cap", bm::FirstSideOnly | bm::NoCaps, {{0, -10, 0}, {50, -10, 0}, {100, -10, 1}}},
        {"second side without cap", bm::SecondSideOnly | bm::NoCaps, {{100, 10, 1}, {50, 10, 0}, {0, 10, 1}}},
        {"first side with flat cap", bm::FirstSideOnly | bm::FlatEndCap,
         {{0, -10, 0}, {50, -10, 0}, {100, -10, 1}, {100, 10, 1}}},
    };
    for (const Case &c : cases) {
        const std::vector<OutlinePoint> out = outlineOf(track, c.flags);
        ASSERT_EQ(out.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < out.size(); ++i)
            expectPoint(out[i], c.expected[i].x, c.expected[i].y, c.expected[i].mark, c.what);
    }
    bm::Shape shape;
    track.makeOutline(shape, circleNib(), bm::FirstSideOnly | bm::NoCaps);
    ASSERT_EQ(shape.contours.size(), 1u);
    EXPECT_TRUE(shape.contours.front().open);
}

TEST(StrokeOutline, JoinsMeetInsideAndFollowTheNibOutside)
{
    // Right-angle turn to the left at (100, 0): the first (right) side goes round the
    // outside on the nib from down (108) to right (0), the second side meets inside at
    // (90, 10), where the offset edges y = 10 and x = 90 cross.
    const std::vector<OutlinePoint> out =
        outlineOf(trackOf({{0, 0}, {100, 0}, {100, 100}}), bm::FlatStartCap | bm::FlatEndCap);
    ASSERT_EQ(out.size(), 1u + 37 + 2 + 1 + 1);
    expectPoint(out[0], 0, -10, 0, "start");
    expectPoint(out[1], 100, -10, 1, "outer arc first");
    expectPoint(out[37], 110, 0, 1, "outer arc last");
    expectPoint(out[38], 110, 100, 1, "end cap");
    expectPoint(out[39], 90, 100, 1, "end cap");
    expectPoint(out[40], 90, 10, 1, "inner join");
    expectPoint(out[41], 0, 10, 1, "start cap");

    // A gentle turn stays smooth; with bevels the outer join is cut straight across.
    const StrokeTrack gentle = trackOf({{0, 0}, {100, 0}, {200, 20}});
    const std::vector<OutlinePoint> bevelled = outlineOf(gentle, bm::FlatStartCap | bm::FlatEndCap | bm::BevelJoins);
    ASSERT_GE(bevelled.size(), 3u);
    EXPECT_EQ(bevelled[1].mark, 0);
    EXPECT_EQ(bevelled[2].mark, 0);
    EXPECT_NEAR(bevelled[1].y, -10, 1e-9);
    EXPECT_NEAR(bm::squaredDistance(bevelled[2].point(), Point(100, 0)), 100, 1e-9);
}

TEST(StrokeOutline, InnerJoinWithoutMeetingFallsBackToTheMidpoint)
{
    // A hairpin back along itself. Traced backwards the second side runs right along
    // y = -10, folds at (100, 0) and returns along y = 10: the lengthened offset edges are
    // parallel, so the join is the midpoint of (100, -10) and (100, 10).
    const std::vector<OutlinePoint> out =
        outlineOf(trackOf({{0, 0}, {100, 0}, {0, 0.001}}), bm::SecondSideOnly | bm::NoCaps);
    ASSERT_GE(out.size(), 2u);
    EXPECT_NEAR(out[1].x, 100, 0.01);
    EXPECT_NEAR(out[1].y, 0, 0.01);
    EXPECT_EQ(out[1].mark, 1);
}

TEST(StrokeOutline, ClosedStrokeGivesAnOuterAndAnInnerContour)
{
    const StrokeTrack track = trackOf({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    const std::vector<OutlinePoint> out = outlineOf(track, bm::ClosedStroke | bm::NoCaps);
    int ends = 0;
    for (const OutlinePoint &p : out)
        ends += p.mark == bm::kStrokeContourEnd;
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(out.back().mark, bm::kStrokeContourEnd);

    for (int through : {0, int(bm::ThroughBuilder)}) {
        bm::Shape shape;
        track.makeOutline(shape, circleNib(), bm::ClosedStroke | bm::NoCaps | through);
        ASSERT_EQ(shape.contours.size(), 2u) << through;
        const bm::Contour &outer = shape.contours.front();
        const bm::Contour &inner = shape.contours.back();
        EXPECT_FALSE(outer.open);
        EXPECT_FALSE(inner.open);
        // Outer: the square grown by 10 with round corners, 120^2 - (4 - pi) 10^2 = 14314.2
        // (a little less as polygon). Inner: the square shrunk by 10, 80^2 = 6400.
        EXPECT_NEAR(std::fabs(outer.area()), 14400 - (4 - kPi) * 100, 3) << through;
        EXPECT_NEAR(std::fabs(inner.area()), 6400, 1e-6) << through;
        EXPECT_LT(outer.area() * inner.area(), 0) << "sides run opposite ways";
    }
}

TEST(StrokeOutline, WidthFollowsThePressure)
{
    // A pen stroke along x from 0 to 200 sampled every 10, pressed from 1 to 3 (linear
    // profile): the nib of radius 10 reaches 10 * (1 + x / 100) to either side.
    std::vector<Point> samples;
    for (int x = 0; x <= 200; x += 10)
        samples.emplace_back(x, 0);
    StrokeTrack track = trackOf(samples);
    const double pressure[] = {1, 2, 3};
    track.setWidthProfile(pressure, 3);

    const std::vector<OutlinePoint> out = outlineOf(track, 0);
    int sidePoints = 0;
    for (const OutlinePoint &p : out) {
        if (p.x <= 1e-6 || p.x >= 200 - 1e-6)
            continue; // caps
        EXPECT_NEAR(std::fabs(p.y), 10 * (1 + p.x / 100), 1e-9) << p.x;
        ++sidePoints;
    }
    EXPECT_EQ(sidePoints, 2 * 19);

    bm::Shape shape;
    track.makeOutline(shape, circleNib(), 0);
    ASSERT_EQ(shape.contours.size(), 1u);
    const bm::Contour &outline = shape.contours.front();
    EXPECT_FALSE(outline.open);
    EXPECT_NE(outline.nodes.back().point, outline.nodes.front().point);
    // Trapezoid 200 * (20 + 60) / 2 plus half discs of radius 10 and 30:
    // 8000 + pi (100 + 900) / 2 = 9570.8, less a little for the 144-gon.
    EXPECT_NEAR(std::fabs(outline.area()), 8000 + kPi * 500, 5);

    bm::Shape fitted;
    track.makeOutline(fitted, circleNib(), bm::ThroughBuilder);
    ASSERT_EQ(fitted.contours.size(), 1u);
    EXPECT_TRUE(fitted.contours.front().containsCurvePoint());
    EXPECT_LT(fitted.contours.front().nodes.size(), outline.nodes.size());
    EXPECT_NEAR(std::fabs(fitted.contours.front().area()), 8000 + kPi * 500, 40);
}

TEST(StrokeOutline, PolygonsDropPointsCloserThanHalfAUnitSquared)
{
    // Steps of 0.5 along x: only the point right after the start survives among the
    // crowded ones; from there a point is kept once it is more than sqrt(.5) away.
    std::vector<Point> samples;
    for (int i = 0; i <= 8; ++i)
        samples.emplace_back(i * 0.5, 0);
    bm::Shape shape;
    trackOf(samples).makeOutline(shape, circleNib(), bm::FirstSideOnly | bm::NoCaps);
    ASSERT_EQ(shape.contours.size(), 1u);
    const std::vector<double> expected{0, 0.5, 1.5, 2.5, 3.5};
    const bm::NodeList &nodes = shape.contours.front().nodes;
    ASSERT_EQ(nodes.size(), expected.size());
    auto node = nodes.begin();
    for (double x : expected)
        EXPECT_NEAR((node++)->point.x, x, 1e-9);
}

TEST(StrokeOutline, LoopsOnTheInnerSideAreCut)
{
    // Outline points that cross themselves: segment (1, 2) and segment (4, 5) meet at
    // (5, 0); the loop (5,0) (10,0) (10,10) (5,10) runs anticlockwise.
    std::vector<OutlinePoint> out{{-5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10, 0}, {5, -10, 0}, {5, -20, 0}};
    EXPECT_FALSE(StrokeTrack::loopOrientation(out, 2, 5, {5, 0}));
    std::vector<OutlinePoint> kept = out;
    StrokeTrack::removeLoops(kept, 0, 6, true); // this side keeps anticlockwise loops
    EXPECT_EQ(kept.size(), out.size());

    StrokeTrack::removeLoops(out, 0, 6, false);
    ASSERT_EQ(out.size(), 5u);
    expectPoint(out[2], 5, 0, 1, "cut");
    expectPoint(out[3], 5, -10, 0, "after the cut");
}
