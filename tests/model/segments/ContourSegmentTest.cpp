#include "model/segments/ContourSegment.h"

#include "model/contours/CurveEx.h"

#include "brelmark/geometry/curves/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

CurveEx makeCurve(std::initializer_list<QPointF> points)
{
    std::vector<QPointF> p(points);
    return CurveEx(p.data(), int(p.size()));
}

std::vector<double> splitParams(const CurveEx &curve)
{
    ContourSegment segment(curve);
    const int n = segment.monotonicSplit();
    return std::vector<double>(segment.splitParams(), segment.splitParams() + n);
}

void expectNear(const QPointF &actual, const QPointF &expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

} // namespace

TEST(ContourSegment, TangentSurvivesRetractedHandles)
{
    const CurveEx retractedCubic = makeCurve({{0, 0}, {0, 0}, {50, 80}, {100, 0}});
    EXPECT_EQ(ContourSegment(retractedCubic).tangentAt(0), QPointF(100, 160));

    const CurveEx retractedQuadratic = makeCurve({{0, 0}, {0, 0}, {30, 40}});
    const ContourSegment quadratic(retractedQuadratic);
    for (double t : {0.0, 0.3, 1.0})
        EXPECT_EQ(quadratic.tangentAt(t), QPointF(30, 40));

    const CurveEx regular = makeCurve({{0, 0}, {0, 30}, {60, 30}, {60, 0}});
    EXPECT_EQ(ContourSegment(regular).tangentAt(0), QPointF(0, 30)); // a third of the derivative
    EXPECT_EQ(ContourSegment(regular).normalAt(0), QPointF(30, 0));
}

TEST(ContourSegment, AngleAgainstTravelIsHalfATurnAway)
{
    const CurveEx c = makeCurve({{0, 0}, {10, 30}, {60, 30}, {80, -10}});
    const ContourSegment segment(c);
    for (double t : {0.0, 0.2, 0.5, 0.9}) {
        const double forward = segment.angleAt(t, true), backward = segment.angleAt(t, false);
        EXPECT_GE(forward, 0);
        EXPECT_LT(forward, 2 * M_PI);
        EXPECT_NEAR(std::fmod(forward + M_PI, 2 * M_PI), backward, 1e-12);
    }
}

TEST(ContourSegment, CurvatureMatchesTheCubicCurvatureAndVanishesWhenStraight)
{
    const CurveEx c = makeCurve({{0, 0}, {10, 30}, {60, 30}, {80, -10}});
    const bm::Curve reference({0, 0}, {10, 30}, {60, 30}, {80, -10});
    for (double t : {0.1, 0.5, 0.8})
        EXPECT_NEAR(ContourSegment(c).curvatureAt(t), reference.curvature(t), 1e-15);
    const CurveEx line = makeCurve({{0, 0}, {5, 5}});
    const CurveEx point = makeCurve({{3, 3}, {3, 3}, {3, 3}, {3, 3}});
    EXPECT_EQ(ContourSegment(line).curvatureAt(0.5), 0);
    EXPECT_EQ(ContourSegment(point).curvatureAt(0.5), 0);
    // A quadratic bends like its exact cubic form.
    const CurveEx q = makeCurve({{0, 0}, {50, 100}, {100, 0}});
    const CurveEx elevated = makeCurve({{0, 0}, {100.0 / 3, 200.0 / 3}, {200.0 / 3, 200.0 / 3}, {100, 0}});
    EXPECT_NEAR(ContourSegment(q).curvatureAt(0.3), ContourSegment(elevated).curvatureAt(0.3), 1e-12);
}

TEST(ContourSegment, MonotonicSplitCutsAtTheExtremes)
{
    const struct {
        CurveEx curve;
        std::vector<double> expected;
    } cases[] = {
        {makeCurve({{0, 0}, {3, 1}, {-2, 1}, {1, 0}}), {0, 0.25, 0.5, 0.75, 1}},
        // Extremes exactly at the ends are not inner cuts.
        {makeCurve({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), {0, 0.5, 1}},
        // A double root in x comes twice; y roots equal to x roots are not added again.
        {makeCurve({{0, 0}, {2, 2}, {0, 0}, {2, 2}}), {0, 0.5, 0.5, 1}},
        {makeCurve({{0, 0}, {50, 100}, {100, 0}}), {0, 0.5, 1}},
        {makeCurve({{0, 0}, {100, 50}, {0, 100}}), {0, 0.5, 1}},
        {makeCurve({{0, 0}, {80, 0}, {100, 100}}), {0, 1}},
        {makeCurve({{0, 0}, {10, 20}}), {0, 1}},
    };
    for (const auto &c : cases) {
        const std::vector<double> got = splitParams(c.curve);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-12) << i;
    }
    EXPECT_EQ(ContourSegment().monotonicSplit(), 0);
}

TEST(ContourSegment, SplitPointsLieOnTheCurve)
{
    ContourSegment segment;
    segment.setPoints({0, 0}, {3, 1}, {-2, 1}, {1, 0});
    const int n = segment.monotonicSplit();
    for (int i = 0; i < n; ++i)
        expectNear(segment.splitPointList()[i], segment.pointAt(segment.splitParams()[i]));
}

TEST(ContourSegment, SubSegmentsAndSubCurves)
{
    const CurveEx c = makeCurve({{0, 0}, {10, 30}, {60, 30}, {80, -10}});
    QPointF out[4];
    int count = 0;
    ContourSegment(c).subSegment(0.7, 0.2, out, count);
    ASSERT_EQ(count, 4);
    expectNear(out[0], c.pointAt(0.7));
    expectNear(out[3], c.pointAt(0.2));

    const CurveEx line = makeCurve({{0, 0}, {10, 0}});
    ContourSegment(line).subSegment(0.7, 0.2, out, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(out[0], QPointF(7, 0));
    EXPECT_EQ(out[1], QPointF(2, 0));

    const CurveEx quadratic = makeCurve({{1, 2}, {50, 100}, {100, 0}});
    ContourSegment(quadratic).subSegment(0, 0, out, count);
    EXPECT_EQ(count, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(out[i], QPointF(1, 2));

    QPointF q0, q1, q2, q3;
    ContourSegment(line).subCurve(0, 0.6, q0, q1, q2, q3);
    EXPECT_EQ(q0, QPointF(0, 0));
    EXPECT_EQ(q1, QPointF(2, 0));
    EXPECT_EQ(q2, QPointF(4, 0));
    EXPECT_EQ(q3, QPointF(6, 0));

    const struct {
        double a, b;
    } ranges[] = {{0, 1}, {0, 0.4}, {0.3, 1}, {0.2, 0.7}};
    for (const auto &r : ranges) {
        ContourSegment(c).subCurve(r.a, r.b, q0, q1, q2, q3);
        ContourSegment piece;
        piece.setPoints(q0, q1, q2, q3);
        for (double u : {0.0, 0.25, 0.5, 1.0})
            expectNear(piece.pointAt(u), c.pointAt(r.a + u * (r.b - r.a)));
    }
}

TEST(ContourSegment, SplitPointsGiveTheNewNodes)
{
    const CurveEx c = makeCurve({{0, 0}, {10, 30}, {60, 30}, {80, -10}});
    QPointF out[5];
    int count = 0;
    ContourSegment(c).splitPoints(0.5, out, count);
    ASSERT_EQ(count, 5);
    expectNear(out[2], c.pointAt(0.5));
    const CurveEx line = makeCurve({{0, 0}, {10, 0}});
    ContourSegment(line).splitPoints(0.25, out, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(out[0], QPointF(2.5, 0));

    count = -7;
    out[0] = QPointF(-1, -1);
    const CurveEx quadratic = makeCurve({{0, 0}, {5, 5}, {10, 0}});
    ContourSegment(quadratic).splitPoints(0.5, out, count);
    EXPECT_EQ(count, -7);
    EXPECT_EQ(out[0], QPointF(-1, -1));
}

TEST(ContourSegment, CopiesOfLoosePointsReadTheirOwnCopy)
{
    ContourSegment copy;
    {
        ContourSegment original;
        original.setPoints({0, 0}, {0, 10}, {10, 10}, {10, 0});
        copy = original;
        original.setPoints({5, 5}, {5, 5}, {5, 5}, {5, 5});
    }
    EXPECT_EQ(copy.pointAt(0.5), QPointF(5, 7.5));
    EXPECT_EQ(copy.controlRect(), QRectF(0, 0, 10, 10));
}

TEST(ContourSegment, CountsBeyondThePointSlotsReadAsEmpty)
{
    CurveEx curve = makeCurve({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    for (int count : {-1, 5, 1000}) {
        curve.countPoints = count;
        const ContourSegment segment(curve);
        EXPECT_EQ(segment.count(), 0);
        EXPECT_EQ(segment.pointAt(0.5), QPointF(1, 2));
        EXPECT_EQ(curve.p1(), count < 0 ? QPointF(1, 2) : QPointF(7, 8));
        EXPECT_EQ(CurveEx(curve.points, count).countPoints, 0);
    }
}
