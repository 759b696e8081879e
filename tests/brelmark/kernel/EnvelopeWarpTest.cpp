#include "FitTestSupport.h"
#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EnvelopeWarp : public ::testing::Test {
protected:
    void SetUp() override
    {
        bm::pathTakeError();
        bm_envelope_freeCaches();
    }
    void TearDown() override
    {
        bm_envelope_freeCaches();
        EXPECT_EQ(bm::pathTakeError(), 0);
    }
};

// The box's own edges, each side's seven points evenly spaced.
bm_envelope boxEnvelope(double x0, double y0, double x1, double y1)
{
    bm_envelope e{x0, y0, x1, y1, {}};
    for (int i = 0; i < 7; ++i) {
        const double f = i / 6.0;
        e.sides[0][i] = {x0 + (x1 - x0) * f, y0};
        e.sides[1][i] = {x0 + (x1 - x0) * f, y1};
        e.sides[2][i] = {x0, y0 + (y1 - y0) * f};
        e.sides[3][i] = {x1, y0 + (y1 - y0) * f};
    }
    return e;
}

// The top raised by 10, the left and right sides stretched evenly to meet it.
bm_envelope raisedTop()
{
    bm_envelope e = boxEnvelope(0, 0, 100, 50);
    for (int i = 0; i < 7; ++i) {
        e.sides[1][i].y += 10;
        e.sides[2][i].y = 60 * i / 6.0;
        e.sides[3][i].y = 60 * i / 6.0;
    }
    return e;
}

TEST_F(EnvelopeWarp, MapsPointsThroughTheSides)
{
    const bm_envelope envelope = raisedTop();
    ASSERT_TRUE(bm_envelope_set(&envelope));
    struct Case {
        bm_point in;
        bm_point out;
    } const cases[] = {
        {{0, 0}, {0, 0}},        // v = 0: unmoved
        {{50, 25}, {50, 30}},    // v = 0.5: up by 10 · 0.5
        {{100, 50}, {100, 60}},  // v = 1: up by 10
        {{30, 100}, {30, 120}},  // v = 2, outside the box: extrapolated, up by 20
    };
    for (const Case &c : cases) {
        bm_point out;
        bm_envelope_map(c.in, &out);
        EXPECT_NEAR(out.x, c.out.x, 1e-9) << c.in.x << ' ' << c.in.y;
        EXPECT_NEAR(out.y, c.out.y, 1e-9) << c.in.x << ' ' << c.in.y;
    }
}

TEST_F(EnvelopeWarp, TheBoxItselfChangesNothing)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addCircle(source.get(), 50, 50, 40, 4, false);
    kerneltest::addRect(source.get(), 10, 10, 30, 20, true);
    const auto outline = kerneltest::flatten(source.get(), 40);
    std::vector<bm_point> points;
    for (const auto &poly : outline)
        points.insert(points.end(), poly.begin(), poly.end());
    const bm_envelope envelope = boxEnvelope(0, 0, 100, 100);
    ASSERT_TRUE(bm_envelope_set(&envelope));
    for (const bool accurate : {false, true}) {
        SCOPED_TRACE(accurate);
        const bm::PathPtr warped(bm_path_warp(source.get(), accurate));
        ASSERT_TRUE(warped);
        ASSERT_EQ(warped->contourCount, 2);
        EXPECT_LE(fittest::farthestFrom(warped.get(), points), 0.25);
        EXPECT_DOUBLE_EQ(warped->contours->bounds.xMin, 10) << "contours keep their order";
    }
}

TEST_F(EnvelopeWarp, RaisedTopMovesTheOutlineUpInProportion)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addRect(source.get(), 20, 0, 80, 50, false);
    const bm_envelope envelope = raisedTop();
    ASSERT_TRUE(bm_envelope_set(&envelope));
    for (const bool accurate : {false, true}) {
        const bm::PathPtr warped(bm_path_warp(source.get(), accurate));
        ASSERT_TRUE(warped);
        EXPECT_NEAR(warped->bounds.yMin, 0, 1e-6) << accurate;
        EXPECT_NEAR(warped->bounds.yMax, 60, 1e-6) << accurate;
    }
}

TEST_F(EnvelopeWarp, WithoutAnEnvelopeContoursAreCopied)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addCircle(source.get(), 0, 0, 10, 4, false);
    for (const bool accurate : {false, true}) {
        const bm::PathPtr warped(bm_path_warp(source.get(), accurate));
        ASSERT_TRUE(warped);
        ASSERT_EQ(warped->contourCount, 1);
        EXPECT_EQ(warped->contours->nodeCount, source->contours->nodeCount);
        EXPECT_DOUBLE_EQ(warped->contours->last->c1.x, source->contours->last->c1.x);
    }
}

TEST_F(EnvelopeWarp, BadEnvelopesAreRejectedAndKeepTheOldOne)
{
    const bm_envelope envelope = raisedTop();
    ASSERT_TRUE(bm_envelope_set(&envelope));
    bm_envelope flat = boxEnvelope(0, 0, 100, 50);
    flat.xMax = flat.xMin;
    bm_envelope apart = boxEnvelope(0, 0, 100, 50);
    for (bm_point &p : apart.sides[1])
        p.y += 10; // the top no longer meets the left and right sides
    struct Case {
        const bm_envelope *envelope;
        int error;
    } const cases[] = {{nullptr, bm_errBadHandle}, {&flat, bm_errBadHandle}, {&apart, bm_errEnvelopeCorners}};
    for (const Case &c : cases) {
        EXPECT_FALSE(bm_envelope_set(c.envelope));
        EXPECT_EQ(bm::pathTakeError(), c.error);
        bm_point out;
        bm_envelope_map({50, 50}, &out);
        EXPECT_NEAR(out.y, 60, 1e-9) << "the envelope set before stays";
    }
}

TEST_F(EnvelopeWarp, FailuresAnswerNoPathAndLeakNothing)
{
    bm::PathPtr source(bm_path_new());
    kerneltest::addCircle(source.get(), 50, 25, 20, 4, false);
    const bm_envelope envelope = raisedTop();
    ASSERT_TRUE(bm_envelope_set(&envelope));
    const long blocks = bm_allocCount();
    {
        const fittest::CancelScope cancel([] { return true; });
        bm::PathPtr big(bm_path_new());
        std::vector<bm_point> ring = fittest::circlePoints(50, 25, 20, 64, true);
        kerneltest::addPolygon(big.get(), ring);
        bm::pathTakeError();
        EXPECT_EQ(bm_path_warp(big.get(), true), nullptr);
        EXPECT_EQ(bm::pathTakeError(), bm_errAborted);
    }
    EXPECT_EQ(bm_allocCount(), blocks);
    bm_setAllocFailureAfter(3);
    EXPECT_EQ(bm_path_warp(source.get(), false), nullptr);
    bm_setAllocFailureAfter(-1);
    EXPECT_EQ(bm::pathTakeError(), bm_errNoMemory);
    EXPECT_EQ(bm_allocCount(), blocks) << "the partial result is freed";
}

} // namespace
