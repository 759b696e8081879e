#include "brelmark/geometry/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bm_segment line(bm_point a, bm_point b) { return {a, a, b, b}; }

bm_segment reversed(const bm_segment &s) { return {s.p3, s.c2, s.c1, s.p0}; }

bool samePoint(bm_point a, bm_point b, double tolerance = 1e-9)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Symmetric about (15, 0), where it passes at t = 0.5.
const bm_segment kSCurve{{0, 0}, {10, 20}, {20, -20}, {30, 0}};

} // namespace

TEST(KernelSegmentRelations, PointOnNarrowsToTheParameter)
{
    bm_segmentPiece piece{kSCurve, 0, 1};
    ASSERT_TRUE(bm_segment_pointOn(&piece, {15, 0}, 0));
    EXPECT_NEAR((piece.t0 + piece.t1) / 2, 0.5, 1e-5);
    EXPECT_LT(piece.t1 - piece.t0, 1e-5);
    // Points within three tolerances of an end are never on the curve.
    for (bm_point p : {bm_point{0.002, 0.002}, bm_point{30, 0}, bm_point{29.998, 0.001}}) {
        bm_segmentPiece whole{kSCurve, 0, 1};
        EXPECT_FALSE(bm_segment_pointOn(&whole, p, 0)) << p.x << " " << p.y;
    }
    bm_segmentPiece whole{kSCurve, 0, 1};
    EXPECT_FALSE(bm_segment_pointOn(&whole, {15, 0.01}, 0));
}

TEST(KernelSegmentRelations, Coincidence)
{
    const bm_segment stored{{0, 0}, {10, 0}, {10, 0}, {10, 0}};
    EXPECT_TRUE(bm_segment_coincide(kSCurve, kSCurve));
    EXPECT_TRUE(bm_segment_coincide(kSCurve, reversed(kSCurve)));
    EXPECT_TRUE(bm_segment_coincide(line({0, 0}, {10, 0}), stored)); // one line in both forms
    EXPECT_FALSE(bm_segment_coincide(kSCurve, line({0, 0}, {30, 0})));
    EXPECT_FALSE(bm_segment_coincide(line({0, 0}, {10, 0}), line({0, 0}, {20, 0}))); // ends differ
}

TEST(KernelSegmentRelations, TouchingOnlyAtAnEndIsNoCrossing)
{
    // Both leave (0, 0), one along x, one along y: they share the start and nothing else.
    const bm_segment a = line({0, 0}, {10, 0});
    const bm_segment b{{0, 0}, {0, 3}, {1, 7}, {0, 10}};
    EXPECT_TRUE(bm_segment_touchOnlyAtEnd(a, b));
    bm_segment a1, a2, b1, b2;
    EXPECT_FALSE(bm_segment_intersect(a, b, &a1, &a2, &b1, &b2));
    // A V meeting at its tip.
    EXPECT_FALSE(bm_segment_intersect(line({0, 0}, {10, 10}), line({10, 10}, {20, 0}), &a1, &a2, &b1, &b2));
    // A segment that runs back along the other from the shared point is no mere touch.
    EXPECT_FALSE(bm_segment_touchOnlyAtEnd(a, line({0, 0}, {5, 0})));
    EXPECT_TRUE(bm_segment_entersCorner(line({0, 0}, {5, 0}), a, {0, 0}));
}

TEST(KernelSegmentRelations, CrossingSplitsBothAtOneSnappedPoint)
{
    const struct {
        const char *what;
        bm_segment a, b;
        bm_point crossing;
    } cases[] = {
        {"lines through the middle", line({0, 0}, {10, 10}), line({0, 10}, {10, 0}), {5, 5}},
        // y = x meets y = 1 - 2x at x = 1/3: snapped to the 0.001 grid.
        {"off the grid", line({0, 0}, {1, 1}), line({0, 1}, {1, -1}), {0.333, 0.333}},
        {"curve and line", kSCurve, line({15, -10}, {15, 10}), {15, 0}},
        {"two curves", kSCurve, {{15, -10}, {10, -5}, {20, 5}, {15, 10}}, {15, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bm_segment a1, a2, b1, b2;
        ASSERT_TRUE(bm_segment_intersect(c.a, c.b, &a1, &a2, &b1, &b2));
        EXPECT_TRUE(samePoint(a1.p3, c.crossing, 1e-6));
        for (bm_point p : {a2.p0, b1.p3, b2.p0})
            EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(a1.p3.x, a1.p3.y));
        EXPECT_TRUE(samePoint(a1.p0, c.a.p0) && samePoint(a2.p3, c.a.p3));
        EXPECT_TRUE(samePoint(b1.p0, c.b.p0) && samePoint(b2.p3, c.b.p3));
    }
}

TEST(KernelSegmentRelations, EndOnTheOtherSegmentSplitsOnlyThatOne)
{
    // The second segment starts on the middle of the first (a T).
    bm_segment a1, a2, b1, b2;
    ASSERT_TRUE(bm_segment_intersect(line({0, 0}, {10, 0}), line({4, 0}, {4, 10}), &a1, &a2, &b1, &b2));
    EXPECT_TRUE(samePoint(a1.p3, {4, 0}));
    EXPECT_TRUE(samePoint(b1.p0, {4, 0}) && samePoint(b1.p3, {4, 0})); // collapsed onto the start
    // Overlapping collinear lines: the end of one inside the other becomes the split point.
    ASSERT_TRUE(bm_segment_intersect(line({0, 0}, {10, 0}), line({5, 0}, {15, 0}), &a1, &a2, &b1, &b2));
    const bm_point split = a1.p3;
    EXPECT_TRUE(samePoint(split, {5, 0}) || samePoint(split, {10, 0}));
}

TEST(KernelSegmentRelations, NewtonAndSubdivisionFindTheCrossing)
{
    double u = 0.5, v = 0.5;
    ASSERT_TRUE(bm_newtonIntersect(line({0, 0}, {10, 10}), line({0, 10}, {10, 0}), &u, &v));
    EXPECT_NEAR(u, 0.5, 1e-9);
    EXPECT_NEAR(v, 0.5, 1e-9);
    // Parallel lines: a singular system.
    EXPECT_FALSE(bm_newtonIntersect(line({0, 0}, {10, 0}), line({0, 1}, {10, 1}), &u, &v));
    bm_segmentPiece a{kSCurve, 0, 1}, b{line({15, -10}, {15, 10}), 0, 1};
    ASSERT_TRUE(bm_segment_intersectSearch(&a, &b));
    EXPECT_NEAR((a.t0 + a.t1) / 2, 0.5, 1e-3);
    EXPECT_NEAR((b.t0 + b.t1) / 2, 0.5, 1e-3);
    bm_segmentPiece c{line({0, 0}, {10, 0}), 0, 1}, d{line({0, 1}, {10, 1}), 0, 1};
    EXPECT_FALSE(bm_segment_intersectSearch(&c, &d));
}

// Nearly coincident curves crossing at a shallow angle (two segmentations of one circle meet
// like this) must still be cut where they cross; the subdivision search has to get there.
TEST(KernelSegmentRelations, ShallowCrossingOfNearlyCoincidentCurves)
{
    // x = 300 t on both; the heights differ by (1 - 2t)(0.0006 t (1 - t) - 0.0001), which is zero
    // at t = 1/2 and at t = (1 -+ sqrt(1/3)) / 2.
    const bm_segment a{{0, 0}, {100, 0.0002}, {200, -0.0002}, {300, 0}};
    const bm_segment b = line({0, 0.0001}, {300, -0.0001});
    const double roots[] = {(1 - std::sqrt(1.0 / 3)) / 2, 0.5, (1 + std::sqrt(1.0 / 3)) / 2};
    const auto nearARoot = [&](double t) {
        return std::fabs(t - roots[0]) < 1e-3 || std::fabs(t - roots[1]) < 1e-3 || std::fabs(t - roots[2]) < 1e-3;
    };
    bm_segmentPiece pa{a, 0, 1}, pb{b, 0, 1};
    ASSERT_TRUE(bm_segment_intersectSearch(&pa, &pb));
    EXPECT_TRUE(nearARoot((pa.t0 + pa.t1) / 2)) << (pa.t0 + pa.t1) / 2;
    bm_segment a1, a2, b1, b2;
    ASSERT_TRUE(bm_segment_intersect(a, b, &a1, &a2, &b1, &b2));
    EXPECT_TRUE(nearARoot(a1.p3.x / 300)) << a1.p3.x;
}

TEST(KernelSegmentRelations, JunctionSideAndSharpestBranch)
{
    // Travelling east through (0, 0): a branch to the south leaves on the right-hand side.
    const bm_segment in = line({-10, 0}, {0, 0}), out = line({0, 0}, {10, 0});
    bool right = false;
    bm_junctionSide(in, out, line({0, 0}, {0, -10}), &right);
    EXPECT_TRUE(right);
    bool left = false;
    bm_junctionSide(in, out, line({0, 10}, {0, 0}), &left);
    EXPECT_FALSE(left);
    bool away = false;
    bm_junctionSide(in, out, line({5, 5}, {6, 6}), &away); // does not reach the junction
    EXPECT_FALSE(away);

    // Candidates end at the junction: they are the ways on, reversed.
    const bm_segment candidates[] = {line({0, 10}, {0, 0}), line({10, 0}, {0, 0}), line({0, -10}, {0, 0})};
    EXPECT_EQ(bm_chooseBranch(3, in, candidates, 0), 2); // the sharpest turn to the right: south
    EXPECT_EQ(bm_chooseBranch(3, in, candidates, 1), 0); // to the left: north
    EXPECT_EQ(bm_chooseBranch(1, in, candidates, 0), 0);
}
