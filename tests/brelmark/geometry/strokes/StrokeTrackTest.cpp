#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/strokes/StrokeTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using bm::Point;
using bm::StrokeTrack;
using bm::TrackedPoint;

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

std::vector<Point> trackedPositions(const StrokeTrack &track)
{
    std::vector<Point> out;
    for (const TrackedPoint &p : track.points)
        out.push_back(p.point());
    return out;
}

std::vector<double> trackedScales(const StrokeTrack &track)
{
    std::vector<double> out;
    for (const TrackedPoint &p : track.points)
        out.push_back(p.scale);
    return out;
}

// Points 0, 25, 50, 75, 100 along the x axis.
StrokeTrack straightTrack()
{
    StrokeTrack track;
    track.addPoints({{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}}, false);
    return track;
}

} // namespace

TEST(StrokeTrack, ClosedRunsEndOnTheirStartInsideAStraightStretch)
{
    struct Case {
        const char *what;
        std::vector<Point> in;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        {"corner seam, repeated last point: starts and ends at the middle of the closing edge",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
         {{0, 50}, {0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}}},
        {"corner seam, last point not repeated: the last point stays",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         {{0, 50}, {0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}}},
        {"straight seam: closes on the first point",
         {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}},
         {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"two points are taken as they are", {{0, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
    };
    for (const Case &c : cases) {
        StrokeTrack track;
        track.addPoints(c.in, true);
        EXPECT_EQ(trackedPositions(track), c.expected) << c.what;
        for (double s : trackedScales(track))
            EXPECT_EQ(s, 1.0) << c.what;
    }
}

TEST(StrokeTrack, WidthProfileIsSpreadOverTheLength)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        std::vector<double> values;
        std::vector<double> scales;
    };
    const Case cases[] = {
        // Two values: the spline is the line from 1 to 3.
        {"linear", {1, 3}, {1, 1.5, 2, 2.5, 3}},
        // 0, .25, 1 is x^2 at 0, .5, 1, which the spline reproduces: 1/16 at a quarter.
        {"quadratic", {0, 0.25, 1}, {0, 0.0625, 0.25, 0.5625, 1}},
        // NaN takes its finite neighbour: 2, 2, 4 at 0, .5, 1 is the parabola 2 - 2x + 4x^2:
        // 1.75 at a quarter, 2.75 at three quarters.
        {"sanitised", {nan, 2, 4}, {2, 1.75, 2, 2.75, 4}},
        {"negative becomes 0", {-1, -1}, {0, 0, 0, 0, 0}},
        {"one value", {5}, {1, 1, 1, 1, 1}},
        {"no finite value", {nan, nan}, {1, 1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        StrokeTrack track = straightTrack();
        track.setWidthProfile(c.values.data(), static_cast<int>(c.values.size()));
        const std::vector<double> got = trackedScales(track);
        ASSERT_EQ(got.size(), c.scales.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.scales[i], 1e-9) << c.what << " point " << i;
    }

    StrokeTrack still;
    still.addPoints({{3, 3}, {3, 3}}, false);
    const double values[] = {2, 4};
    still.setWidthProfile(values, 2);
    EXPECT_EQ(trackedScales(still), (std::vector<double>{1, 1}));
}

TEST(StrokeTrack, InterpolateTable)
{
    const double values[] = {0, 10, 30};
    // t = .75: u = 2 * .75 = 1.5, so 10 + (30 - 10) * .5 = 20.
    const std::pair<double, double> cases[] = {{-1, 0}, {0, 0}, {0.25, 5}, {0.75, 20}, {1, 30}, {2, 30}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(StrokeTrack::interpolateTable(values, 3, c.first), c.second) << c.first;
    EXPECT_EQ(StrokeTrack::interpolateTable(values, 1, 0.5), 0);
}

TEST(StrokeTrack, InterpolatePairsInWholeNumbers)
{
    const std::vector<std::pair<int, int>> pairs{{0, 0}, {3, 10}, {13, 110}, {23, 60}};
    const std::pair<int, int> cases[] = {
        {-5, 0}, {30, 60}, {3, 10},
        {1, 3},   // 10 * 1 / 3 = 3 (truncated)
        {2, 6},   // 10 * 2 / 3 = 6
        {8, 60},  // 10 + 100 * 5 / 10
        {16, 95}, // 110 - 50 * 3 / 10
    };
    for (const auto &c : cases)
        EXPECT_EQ(StrokeTrack::interpolatePairs(pairs, c.first), c.second) << c.first;
    EXPECT_EQ(StrokeTrack::interpolatePairs({}, 4), 0);
}

TEST(StrokeTrack, LoopIsFoundAndCut)
{
    // The segment ending at point 4 comes back down through the first segment at (5, 0).
    StrokeTrack track;
    track.addPoints({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, -5}, {5, -10}}, false);
    track.points[1].scale = 3;
    Point x;
    ASSERT_TRUE(track.segmentIntersection(1, 4, x));
    EXPECT_EQ(x, Point(5, 0));
    EXPECT_FALSE(track.segmentIntersection(0, 4, x));
    EXPECT_FALSE(track.segmentIntersection(1, 3, x));

    EXPECT_EQ(track.cutLoop(2, 3, x), 0);
    EXPECT_EQ(track.cutLoop(1, 4, x), 2);
    EXPECT_EQ(trackedPositions(track), (std::vector<Point>{{0, 0}, {5, 0}, {5, -5}, {5, -10}}));
    EXPECT_EQ(track.scaleAt(1), 1.0);
}

TEST(StrokeTrack, LengthAndContourForms)
{
    StrokeTrack track;
    track.addPoints({{0, 0}, {3, 4}, {3, 10}}, false);
    EXPECT_DOUBLE_EQ(track.length(), 11); // 5 + 6

    bm::Contour contour;
    contour.nodes.emplace_back(bm::bmMOVE, Point(99, 99));
    track.toContour(contour);
    EXPECT_TRUE(contour.open);
    ASSERT_EQ(contour.nodes.size(), 3u);
    EXPECT_EQ(contour.nodes.front().kind, bm::bmMOVE);
    EXPECT_EQ(contour.nodes.front().point, Point(0, 0));
    EXPECT_EQ(contour.nodes.back().kind, bm::bmLINE);
    EXPECT_EQ(contour.nodes.back().point, Point(3, 10));

    // A closed square flattened into an open run around it and back to the start.
    bm::Contour square;
    for (const Point &p : {Point(0, 0), Point(40, 0), Point(40, 40), Point(0, 40)})
        square.nodes.emplace_back(square.nodes.empty() ? bm::bmMOVE : bm::bmLINE, p);
    const StrokeTrack around = StrokeTrack::fromContour(square);
    ASSERT_GE(around.points.size(), 5u);
    EXPECT_EQ(around.points.front().point(), Point(0, 0));
    EXPECT_EQ(around.points.back().point(), Point(0, 0));
    EXPECT_NEAR(around.length(), 160, 1e-9);
}

TEST(StrokeTrack, CopyAndResetKeepPointsButNotParameters)
{
    StrokeTrack track = straightTrack();
    track.innerCornerLimit = 0.7;
    track.endCapExtension = 0.3;
    track.carriedA = 2;
    const StrokeTrack copied = StrokeTrack::copy(track);
    EXPECT_EQ(trackedPositions(copied), trackedPositions(track));
    EXPECT_EQ(copied.innerCornerLimit, 0.3);
    EXPECT_EQ(copied.endCapExtension, 0);

    track.resetParameters();
    EXPECT_EQ(track.points.size(), 5u);
    EXPECT_EQ(track.innerCornerLimit, 0.3);
    EXPECT_EQ(track.outerCornerLimit, 0.7);
    EXPECT_EQ(track.endCapExtension, 0);
    EXPECT_EQ(track.carriedA, 16);
}

TEST(StrokeTrack, ResampleRebuildsEvenlySpacedPointsOnTheCurve)
{
    // A quarter circle of radius 200 drawn with uneven steps.
    StrokeTrack track;
    std::vector<Point> arc;
    for (double deg : {0.0, 3.0, 30.0, 31.0, 60.0, 90.0})
        arc.emplace_back(200 * std::cos(deg * kRadiansPerDegree), 200 * std::sin(deg * kRadiansPerDegree));
    track.addPoints(arc, false);
    track.points[2].scale = 4;
    track.resample();

    ASSERT_GT(track.points.size(), 10u);
    EXPECT_EQ(track.points.front().point(), Point(200, 0));
    EXPECT_NEAR(track.points.back().x, 0, 1.0);
    EXPECT_NEAR(track.points.back().y, 200, 1.0);
    for (size_t i = 0; i < track.points.size(); ++i) {
        const TrackedPoint &p = track.points[i];
        EXPECT_EQ(p.scale, 1.0);
        // Chords of the drawn polygon sag at most 200 (1 - cos 15 deg) = 6.8 below the arc.
        EXPECT_NEAR(p.point().len(), 200, 7.0) << i;
        if (i > 0 && i + 1 < track.points.size()) {
            EXPECT_GT(bm::squaredDistance(p.point(), track.points[i - 1].point()), 25) << i;
        }
    }
}
