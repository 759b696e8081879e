#include "model/contours/CurveEx.h"

#include <QPainterPath>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>

namespace {

CurveEx cubic(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const QPointF p[] = {a, b, c, d};
    return CurveEx(p, 4);
}

CurveEx quadratic(QPointF a, QPointF b, QPointF c)
{
    const QPointF p[] = {a, b, c};
    return CurveEx(p, 3);
}

void expectNear(const QPointF &actual, const QPointF &expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

} // namespace

TEST(CurveEx, DefaultSegmentIsEmptyWithUnsetIndices)
{
    CurveEx c;
    EXPECT_EQ(c.countPoints, 0);
    EXPECT_EQ(c.leftIdx, 0);
    EXPECT_EQ(c.rightIdx, 0);
    EXPECT_EQ(c.contourIx, -1);
    EXPECT_EQ(c.paramT, -1);
    EXPECT_TRUE(c.brect.isNull());
    EXPECT_EQ(c.fastLength(), 0);
    CurveEx a, b;
    EXPECT_FALSE(c.split(a, b));
}

TEST(CurveEx, BoundingRectangleCoversTheControlPoints)
{
    const CurveEx c = cubic({100, 300}, {200, 100}, {150, 150}, {120, 200});
    EXPECT_EQ(c.brect, QRectF(100, 100, 100, 200));
}

TEST(CurveEx, AccessorsFollowThePointCount)
{
    const CurveEx line({1, 2}, {3, 4}, 5, 6);
    EXPECT_EQ(line.bcp0(), QPointF(1, 2));
    EXPECT_EQ(line.bcp1(), QPointF(3, 4));
    EXPECT_EQ(line.p1(), QPointF(3, 4));
    const CurveEx q = quadratic({0, 0}, {5, 10}, {10, 0});
    EXPECT_EQ(q.bcp0(), QPointF(5, 10));
    EXPECT_EQ(q.bcp1(), QPointF(5, 10));
    EXPECT_EQ(q.bcv1(), QPointF(5, -10));
}

TEST(CurveEx, EvaluatesEachKind)
{
    EXPECT_EQ(CurveEx({0, 0}, {10, 20}, 0, 1).pointAt(0.25), QPointF(2.5, 5));
    EXPECT_EQ(quadratic({0, 0}, {50, 100}, {100, 0}).pointAt(0.5), QPointF(50, 50));
    EXPECT_EQ(cubic({0, 0}, {0, 100}, {100, 100}, {100, 0}).pointAt(0.5), QPointF(50, 75));
}

TEST(CurveEx, WholeAndReversedSubSegmentsSkipEvaluationAndResetIndices)
{
    CurveEx c = cubic({0, 0}, {1, 2}, {3, 4}, {5, 6});
    c.leftIdx = 4;
    c.rightIdx = 7;
    c.paramT = 2;
    const CurveEx whole = c.subSegment(0, 1);
    const CurveEx back = c.subSegment(1, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(whole.points[i], c.points[i]);
        EXPECT_EQ(back.points[i], c.points[3 - i]);
    }
    for (const CurveEx &piece : {whole, back}) {
        EXPECT_EQ(piece.leftIdx, 0);
        EXPECT_EQ(piece.rightIdx, 0);
        EXPECT_EQ(piece.paramT, -1);
    }
}

TEST(CurveEx, SubSegmentTracesThePartBetweenTwoParameters)
{
    const CurveEx curves[] = {cubic({0, 0}, {30, 90}, {80, 120}, {100, 0}), quadratic({0, 0}, {50, 100}, {100, 0}),
                              CurveEx({0, 0}, {10, 20}, 0, 1)};
    for (const CurveEx &c : curves) {
        const CurveEx piece = c.subSegment(0.7, 0.2);
        ASSERT_EQ(piece.countPoints, c.countPoints);
        for (double u : {0.0, 0.3, 1.0})
            expectNear(piece.pointAt(u), c.pointAt(0.7 - 0.5 * u));
    }
}

TEST(CurveEx, SplitHalvesCarryTheIndices)
{
    CurveEx line({0, 0}, {10, 0}, 3, 4);
    CurveEx first, second;
    ASSERT_TRUE(line.split(first, second));
    EXPECT_EQ(first.points[1], QPointF(5, 0));
    EXPECT_EQ(second.points[0], QPointF(5, 0));
    EXPECT_EQ(second.points[1], QPointF(10, 0));
    EXPECT_EQ(first.leftIdx, 3);
    EXPECT_EQ(second.rightIdx, 4);

    const CurveEx c = cubic({0, 0}, {30, 90}, {80, 120}, {100, 0});
    ASSERT_TRUE(c.split(first, second));
    expectNear(first.pointAt(0.5), c.pointAt(0.25));
    expectNear(second.pointAt(0.5), c.pointAt(0.75));
    EXPECT_EQ(second.brect, second.subSegment(0, 1).brect);
}

TEST(CurveEx, LengthsOfALineAreExact)
{
    const CurveEx line({0, 0}, {30, 40}, 0, 1);
    EXPECT_DOUBLE_EQ(line.fastLength(), 50);
    EXPECT_DOUBLE_EQ(line.chordLength(0, 0.5), 25);
    EXPECT_DOUBLE_EQ(line.polylineLength(10), 50);
    // Near a half circle of radius 50, about 157 long; the sampled estimates approach it from below.
    const CurveEx arc = cubic({0, 0}, {0, 66.67}, {100, 66.67}, {100, 0});
    EXPECT_GT(arc.polylineLength(100), arc.fastLength());
    EXPECT_NEAR(arc.polylineLength(100), 157, 1);
}

TEST(CurveEx, ImproveBalancesHandleTensions)
{
    // Handles along the two sides of a right triangle with the corner at (0, 100), tensions 0.4 and 0.6.
    const struct {
        double curvature;
        double tension;
    } cases[] = {{1.0, 0.5}, {2.0, 1.0}};
    for (const auto &c : cases) {
        CurveEx segment = cubic({0, 0}, {0, 40}, {40, 100}, {100, 100});
        ASSERT_TRUE(segment.improve(c.curvature));
        expectNear(segment.points[1], QPointF(0, 100 * c.tension));
        expectNear(segment.points[2], QPointF(100 - 100 * c.tension, 100));
    }
}

TEST(CurveEx, ImproveRejectsSteepAndSShapedSegments)
{
    const double rise = 10 * std::tan(85 * M_PI / 180);
    const CurveEx rejected[] = {
        cubic({0, 0}, {10, rise}, {90, rise}, {100, 0}),
        cubic({0, 0}, {30, 40}, {70, -40}, {100, 0}),
    };
    for (const CurveEx &original : rejected) {
        CurveEx c = original;
        EXPECT_FALSE(c.improve());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.points[i], original.points[i]);
    }
}

TEST(CurveEx, SmoothAcceptsARetractedHandle)
{
    const CurveEx prev = cubic({0, 0}, {10, 10}, {50, 0}, {50, 0});
    const CurveEx next = cubic({50, 0}, {60, 0}, {90, 10}, {100, 0});
    EXPECT_TRUE(next.smooth(prev));
    const CurveEx kinked = cubic({50, 0}, {60, 10}, {90, 10}, {100, 0});
    const CurveEx straightPrev = cubic({0, 0}, {10, 10}, {40, 0}, {50, 0});
    EXPECT_FALSE(kinked.smooth(straightPrev));
    EXPECT_TRUE(next.smooth(straightPrev));
}

TEST(CurveEx, ExtremumNeedsAxisHandlesRunningTheSameWay)
{
    const CurveEx rising = cubic({0, 0}, {0, 20}, {30, 50}, {50, 50});
    const CurveEx prevs[] = {
        cubic({-50, -50}, {-30, -50}, {0, -20}, {0, 0}),  // x increasing along prev
        cubic({50, -50}, {30, -50}, {0, -20}, {0, 0}),    // x decreasing along prev
    };
    EXPECT_TRUE(rising.extremum(prevs[0]));
    EXPECT_FALSE(rising.extremum(prevs[1]));
}

TEST(CurveEx, NearestSpecialParamIgnoresParametersNearTheEnds)
{
    // x extrema at 0.005 and 0.995, y straight: the only inner special point is the inflection.
    const CurveEx c = cubic({0, 0}, {0.4975, 10}, {-49.005, 20}, {-48.5075, 30});
    EXPECT_EQ(c.nearestSpecialParam(0.5, false), -1);
    EXPECT_NEAR(c.nearestSpecialParam(0.9, true), 0.5, 1e-9);
    const CurveEx arch = cubic({0, 0}, {0, 100}, {100, 100}, {100, 0});
    EXPECT_NEAR(arch.nearestSpecialParam(0.1, false), 0.5, 1e-9);
    EXPECT_EQ(quadratic({0, 0}, {1, 1}, {2, 0}).nearestSpecialParam(0.5, true), -1);
}

TEST(CurveEx, TransformedBoundsAreExact)
{
    const struct {
        CurveEx segment;
        QTransform tx;
        QRectF expected;
    } cases[] = {
        {cubic({0, 0}, {0, 100}, {100, 100}, {100, 0}), QTransform(), QRectF(0, 0, 100, 75)},
        {cubic({0, 0}, {0, 100}, {100, 100}, {100, 0}), QTransform::fromScale(2, 2), QRectF(0, 0, 200, 150)},
        {quadratic({0, 0}, {50, 100}, {100, 0}), QTransform::fromTranslate(10, 0), QRectF(10, 0, 100, 50)},
        {cubic({0, 0}, {10, 10}, {20, 20}, {30, 30}), QTransform(), QRectF(0, 0, 30, 30)},
    };
    for (const auto &c : cases) {
        BoundsAccumulator acc;
        c.segment.addTransformedBounds(acc, c.tx);
        EXPECT_FALSE(acc.empty);
        EXPECT_NEAR(acc.x1, c.expected.left(), 1e-9);
        EXPECT_NEAR(acc.y1, c.expected.top(), 1e-9);
        EXPECT_NEAR(acc.x2, c.expected.right(), 1e-9);
        EXPECT_NEAR(acc.y2, c.expected.bottom(), 1e-9);
    }
}

TEST(CurveEx, AppendsItselfToAPathInEitherDirection)
{
    const CurveEx c = cubic({0, 0}, {1, 2}, {3, 4}, {5, 6});
    QPainterPath path(c.p1());
    c.appendToPath(path, true);
    ASSERT_EQ(path.elementCount(), 4);
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(3, 4));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(1, 2));
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(0, 0));
}

TEST(CurveEx, SnapsToDevicePixelsHalfAwayFromZero)
{
    CurveEx line({-2.5, 2.5}, {1.2, -0.4}, 0, 1);
    line.snapToDevicePixels(false, QTransform());
    EXPECT_EQ(line.points[0], QPointF(-2.5, 2.5));
    line.snapToDevicePixels(true, QTransform());
    EXPECT_EQ(line.points[0], QPointF(-3, 3));
    EXPECT_EQ(line.points[1], QPointF(1, 0));
    CurveEx scaled({0.26, 0}, {0, 0}, 0, 1);
    scaled.snapToDevicePixels(true, QTransform::fromScale(2, 2));
    EXPECT_EQ(scaled.points[0], QPointF(0.5, 0));
}

TEST(CurveEx, ContainsChordOfALineLyingOnIt)
{
    const CurveEx base({0, 0}, {100, 0}, 0, 1);
    EXPECT_TRUE(base.containsChord(CurveEx({10, 0}, {90, 0}, 0, 1)));
    EXPECT_FALSE(base.containsChord(CurveEx({10, 0}, {110, 0}, 0, 1)));
    EXPECT_FALSE(base.containsChord(CurveEx({10, 0}, {90, 1}, 0, 1)));
    EXPECT_FALSE(CurveEx({5, 5}, {5, 5}, 0, 1).containsChord(base));
}

TEST(BoundsAccumulator, StartsAtTheFirstPoint)
{
    BoundsAccumulator acc;
    acc.addPoint({5, 7});
    acc.addPoint({-1, 9});
    EXPECT_EQ(acc.x1, -1);
    EXPECT_EQ(acc.y1, 7);
    EXPECT_EQ(acc.x2, 5);
    EXPECT_EQ(acc.y2, 9);
}
