#include "brelmark/geometry/curves/Curve.h"

#include <gtest/gtest.h>

#include <array>

using bm::Curve;
using bm::Point;
using bm::PointU;

namespace {

using Tagged = std::array<PointU, bm::kMaxRenderSamples>;

// Clockwise arch over a chord of `size`; its squared control-polygon size is 3 * size^2.
Curve arch(double size) { return {{0, 0}, {0, size}, {size, size}, {size, 0}}; }

} // namespace

TEST(CurveFlatten, StepCountFollowsPolygonSizeAndQuality)
{
    // Every sample of an arch turns, so all n are kept and the last carries index n.
    const struct {
        const char *name;
        Curve c;
        int quality;
        int n;
    } cases[] = {
        {"size 3: below 12", arch(1), 30, 2},
        {"size 12: round(0.75 * sqrt(12))", arch(2), 30, 3},
        {"size 300 within 16*30^2/9 = 1600", arch(10), 30, 13},        // 0.75 * 17.32 = 12.99
        {"size 300 beyond 16*10^2/9 = 177", arch(10), 10, 10},
        {"size 30000 beyond 1600", arch(100), 30, 30},
        {"quality above the cap", arch(100), 50, 40},
        {"large quality", arch(100), 1000, 40},
        {"large quality, size decides", arch(10), 1000, 13},
        {"quality 1", arch(10), 1, 1},
        {"quality 0 acts as 1", arch(10), 0, 1},
        {"negative quality acts as 1", arch(10), -5, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Tagged out;
        ASSERT_EQ(Curve::flatten(out, c.c, c.quality), c.n);
        EXPECT_EQ(out[c.n - 1].u, c.n);
        EXPECT_EQ(out[c.n - 1].point(), c.c.q3);
    }
}

TEST(CurveFlatten, SamplesLieOnTheCurve)
{
    const Curve c({0, 0}, {40, 120}, {130, 90}, {100, -20});
    Tagged out;
    const int n = c.renderTagged(out, 30);
    ASSERT_EQ(n, 30);
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(out[k - 1].u, k);
        EXPECT_NEAR(out[k - 1].x, c.pointAt(k / 30.0).x, 1e-9) << k;
        EXPECT_NEAR(out[k - 1].y, c.pointAt(k / 30.0).y, 1e-9) << k;
    }
    std::array<Point, bm::kMaxRenderSamples> points;
    ASSERT_EQ(c.render(points, 30), n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(points[i], out[i].point());
}

TEST(CurveFlatten, DropsSamplesThatAddNothing)
{
    const struct {
        const char *name;
        Curve c;
        int count;
        PointU last;
    } cases[] = {
        {"straight diagonal", Curve({0, 0}, {300, 300}), 1, {300, 300, 30}},
        {"straight horizontal", Curve({0, 0}, {300, 0}), 1, {300, 0, 30}},
        {"short straight: three steps", Curve({0, 0}, {3, 6}), 1, {3, 6, 3}},
        {"below the size threshold", {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}}, 1, {1, 0.5, 1}},
        {"below the size threshold and closed", {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0}}, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Tagged out;
        ASSERT_EQ(c.c.renderTagged(out, 30), c.count);
        if (c.count > 0) {
            EXPECT_EQ(out[c.count - 1].point(), c.last.point());
            EXPECT_EQ(out[c.count - 1].u, c.last.u);
        }
    }
}

TEST(CurveFlatten, KeepsWhereAStraightCurveDoublesBack)
{
    // x(t) = 300t - 450t^2 + 120t^3 peaks at t = 0.396 (6t^2 - 15t + 5 = 0); of the 30 steps the
    // twelfth, x(0.4) = 120 - 72 + 7.68, is the farthest out. Then the curve runs back to -30.
    const Curve c({0, 0}, {100, 0}, {50, 0}, {-30, 0});
    Tagged out;
    ASSERT_EQ(c.renderTagged(out, 30), 2);
    EXPECT_EQ(out[0].u, 12);
    EXPECT_NEAR(out[0].x, 55.68, 1e-9);
    EXPECT_EQ(out[0].y, 0);
    EXPECT_EQ(out[1].point(), Point(-30, 0));
}

TEST(CurveFlatten, TimeOfPoint)
{
    // The straight curve renders one piece q0 -> q3 tagged 30, so t = index / 30.
    const Curve straight({0, 0}, {300, 0});
    const struct {
        const char *name;
        Curve c;
        Point p;
        double t, distance;
    } cases[] = {
        // Foot at x = 75 of 300: index 30 - 30 * 67500 / 90000 = 7.5, distance 10.
        {"foot on a piece", straight, {75, 10}, 0.25, 10},
        {"beyond the end", straight, {400, 0}, 1, 100},
        // No piece offers a candidate before its start: the start itself answers.
        {"before the start", straight, {-50, 0}, 0, 50},
        {"the end", arch(100), {100, 0}, 1, 0},
        // The start of a curved piece is its own nearest point, not a later sample.
        {"the start of an arch", arch(100), {0, 0}, 0, 0},
        {"before the start of an arch", arch(100), {0, -20}, 0, 20},
        // Above the apex B(0.5) = (50, 75), which is sample 15 of 30.
        {"above the apex", arch(100), {50, 200}, 0.5, 125},
        {"a sample", arch(100), arch(100).pointAt(0.2), 0.2, 0},
        // One piece to (1, 0) tagged 1; the foot lies half way.
        {"below the size threshold", {{0, 0}, {0.5, 0}, {1, 0}, {1, 0}}, {0.5, 1}, 0.5, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double distance = -1;
        EXPECT_NEAR(c.c.timeOfPoint(c.p, 30, &distance), c.t, 1e-9);
        EXPECT_NEAR(distance, c.distance, 1e-9);
    }
    double untouched = -7;
    EXPECT_EQ(Curve({0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0}).timeOfPoint({1, 1}, 30, &untouched), -1);
    EXPECT_EQ(untouched, -7);
    EXPECT_NEAR(straight.timeOfPoint({150, -3}, 30), 0.5, 1e-12);
}
