#include "model/segments/ContourSegment.h"

#include "model/contours/CurveEx.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineF>

#include <cmath>
#include <vector>

namespace {

CurveEx makeCurve(std::initializer_list<QPointF> points)
{
    std::vector<QPointF> p(points);
    return CurveEx(p.data(), int(p.size()));
}

const CurveEx kArch = makeCurve({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
const CurveEx kHill = makeCurve({{0, 0}, {50, 100}, {100, 0}});

// Nearest distance by dense sampling, to check the search against.
double sampledDistance(const CurveEx &curve, const QPointF &p)
{
    double best = 1e300;
    for (int i = 0; i <= 100000; ++i)
        best = std::min(best, QLineF(p, curve.pointAt(i / 100000.0)).length());
    return best;
}

struct Crossings {
    QList<QPointF> points;
    QList<double> params;
    QList<double> otherParams;
    int count = 0;
};

Crossings intersect(const CurveEx &a, const CurveEx &b)
{
    Crossings c;
    c.count = ContourSegment(a).intersect(b, &c.points, &c.params, &c.otherParams);
    return c;
}

} // namespace

TEST(SegmentNearest, FindsTheNearestPointOfEachKind)
{
    const CurveEx curves[] = {kArch, kHill, makeCurve({{0, 0}, {100, 40}}),
                              makeCurve({{0, 0}, {120, 80}, {-20, 80}, {100, 0}})};
    const QPointF probes[] = {{50, 90}, {10, 10}, {-5, 50}, {70, 20}, {120, 60}};
    for (const CurveEx &curve : curves) {
        for (const QPointF &p : probes) {
            ContourSegment segment(curve);
            double t = -1, distance = -1;
            if (!segment.nearestParam(p, t, distance, 0.001))
                continue; // beyond the ends of a line: checked below
            EXPECT_NEAR(QLineF(curve.pointAt(t), p).length(), distance, 1e-9);
            EXPECT_NEAR(distance, sampledDistance(curve, p), 0.01) << p.x() << "," << p.y();
        }
    }
}

TEST(SegmentNearest, PointFarBeyondALineEndFindsNothing)
{
    const CurveEx line = makeCurve({{0, 0}, {10, 0}});
    ContourSegment segment(line);
    double t = 0, distance = 0;
    EXPECT_FALSE(segment.nearestParam({30, 0}, t, distance, 0.001));
    EXPECT_EQ(distance, 1e10);
}

TEST(SegmentNearest, WithinFallsBackToTheNearerEnd)
{
    const struct {
        QPointF p;
        double t;
        double distance;
    } cases[] = {{{0, -10}, 0, 10}, {{100, -10}, 0.9999999999, 10}};
    for (const auto &c : cases) {
        ContourSegment segment(kArch);
        double t = -1, distance = -1;
        EXPECT_TRUE(segment.nearestWithin(c.p, t, distance, 11));
        EXPECT_EQ(t, c.t);
        EXPECT_DOUBLE_EQ(distance, c.distance);
        EXPECT_FALSE(segment.nearestWithin(c.p, t, distance, 10)); // the radius is exclusive
    }
    ContourSegment segment(kArch);
    double t = -1, distance = -1;
    EXPECT_TRUE(segment.nearestWithin({50, 70}, t, distance, 6));
    EXPECT_NEAR(t, 0.5, 1e-3);
    EXPECT_NEAR(distance, 5, 1e-6);
    t = -3;
    distance = -4;
    EXPECT_FALSE(segment.nearestWithin({50, 120}, t, distance, 10));
    EXPECT_EQ(t, -3); // untouched outside the grown control box
    EXPECT_EQ(distance, -4);
}

TEST(SegmentNearest, CrossingsAlongAxisLines)
{
    ContourSegment hill(kHill);
    double t = -1, distance = -1;
    ASSERT_TRUE(hill.nearestParamVertical({50, 45}, t, distance));
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(distance, 5);
    ASSERT_TRUE(hill.nearestParamHorizontal({20, 32}, t, distance));
    EXPECT_NEAR(hill.pointAt(t).y(), 32, 1e-9);
    EXPECT_NEAR(distance, std::fabs(hill.pointAt(t).x() - 20), 1e-9);
    EXPECT_FALSE(hill.nearestParamHorizontal({-30, 10}, t, distance));

    ContourSegment arch(kArch);
    ASSERT_TRUE(arch.nearestParamVertical({50, 80}, t, distance));
    EXPECT_NEAR(t, 0.5, 1e-9);
    EXPECT_NEAR(distance, 5, 1e-9);
    const CurveEx diagonal = makeCurve({{0, 0}, {100, 100}});
    ContourSegment line(diagonal);
    ASSERT_TRUE(line.nearestParamHorizontal({45, 50}, t, distance));
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(distance, 5);
}

TEST(SegmentIntersect, VerticalLineCrossesTheHillOnce)
{
    const Crossings c = intersect(kHill, makeCurve({{50, -10}, {50, 110}}));
    ASSERT_EQ(c.count, 1);
    ASSERT_EQ(c.points.size(), 1);
    EXPECT_DOUBLE_EQ(c.params[0], 0.5);
    EXPECT_EQ(c.points[0], QPointF(50, 50));
    EXPECT_NEAR(c.otherParams[0], 0.5, 1e-12);
}

TEST(SegmentIntersect, CoincidentAndParallelSegmentsDoNotCross)
{
    EXPECT_EQ(intersect(kArch, kArch).count, 0);
    EXPECT_EQ(intersect(kArch, kArch.reversed()).count, 0);
    EXPECT_TRUE(ContourSegment(kArch).sameCurve(kArch.reversed()));
    EXPECT_FALSE(ContourSegment(kArch).sameCurve(kHill));
    EXPECT_EQ(intersect(makeCurve({{0, 0}, {10, 0}}), makeCurve({{0, 5}, {10, 5}})).count, 0);
    // Lines that meet only when extended still report where they meet.
    const Crossings c = intersect(makeCurve({{0, 0}, {10, 0}}), makeCurve({{20, 5}, {20, 10}}));
    ASSERT_EQ(c.count, 1);
    EXPECT_EQ(c.points[0], QPointF(20, 0));
    EXPECT_DOUBLE_EQ(c.params[0], 2);
    EXPECT_DOUBLE_EQ(c.otherParams[0], -1);
}

TEST(SegmentIntersect, TwoCubicsCrossingTwiceInTheOtherOrder)
{
    const CurveEx flat = makeCurve({{-10, 50}, {30, 50}, {70, 50}, {110, 50}});
    const CurveEx wave = makeCurve({{0, 0}, {0, 130}, {100, 130}, {100, 0}});
    const Crossings c = intersect(flat, wave);
    ASSERT_EQ(c.count, 2);
    ASSERT_EQ(c.params.size(), 2);
    EXPECT_LT(c.otherParams[0], c.otherParams[1]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(c.points[i].y(), 50, 1e-6);
        EXPECT_NEAR(QLineF(flat.pointAt(c.params[i]), c.points[i]).length(), 0, 1e-6);
        EXPECT_NEAR(QLineF(wave.pointAt(c.otherParams[i]), c.points[i]).length(), 0, 1e-3);
    }
}

TEST(SegmentIntersect, QuadraticIsSearchedInItsCubicForm)
{
    const CurveEx hillAsCubic = makeCurve({{0, 0}, {100.0 / 3, 200.0 / 3}, {200.0 / 3, 200.0 / 3}, {100, 0}});
    const CurveEx crossing = makeCurve({{-10, 10}, {40, 90}, {60, -40}, {110, 40}});
    const Crossings fromQuadratic = intersect(kHill, crossing);
    const Crossings fromCubic = intersect(hillAsCubic, crossing);
    ASSERT_GT(fromQuadratic.count, 0);
    ASSERT_EQ(fromQuadratic.count, fromCubic.count);
    for (int i = 0; i < fromCubic.count; ++i) {
        EXPECT_NEAR(fromQuadratic.params[i], fromCubic.params[i], 1e-9);
        EXPECT_NEAR(fromQuadratic.otherParams[i], fromCubic.otherParams[i], 1e-9);
        EXPECT_NEAR(QLineF(kHill.pointAt(fromQuadratic.params[i]), fromQuadratic.points[i]).length(), 0, 1e-6);
    }
}

TEST(SegmentIntersect, ClearFlagsEmptyTheListsFirst)
{
    QList<QPointF> points{QPointF(1, 1)};
    QList<double> params{7}, otherParams{8};
    const ContourSegment hill(kHill);
    hill.intersect(makeCurve({{50, -10}, {50, 110}}), &points, &params, &otherParams);
    EXPECT_EQ(points.size(), 2);
    hill.intersect(makeCurve({{50, -10}, {50, 110}}), &points, &params, &otherParams, true, true, true);
    EXPECT_EQ(points.size(), 1);
    EXPECT_EQ(params.size(), 1);
    EXPECT_EQ(otherParams.size(), 1);
}

TEST(SegmentIntersect, NearlyCoincidentCurvesStayWithinTheChordBudget)
{
    CurveEx shifted = kArch;
    for (QPointF &p : shifted.points)
        p += QPointF(1e-7, 0);
    QElapsedTimer timer;
    timer.start();
    intersect(kArch, shifted);
    EXPECT_LT(timer.elapsed(), 1000);
}
