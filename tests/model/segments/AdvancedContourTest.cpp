#include "model/segments/AdvancedContour.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/segments/ContourSegmentWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct NodeSpec {
    double x, y;
    int type;
};

constexpr int On = NodeType::On;
constexpr int Off = NodeType::Off;
constexpr int Cv = NodeType::Curve;

// Nodes keep fractional coordinates here: rounding is switched off for each test.
class AdvancedContourTest : public ::testing::Test {
protected:
    mvContour make(std::initializer_list<NodeSpec> specs, bool closed)
    {
        mvNodeList nodes;
        for (const NodeSpec &s : specs)
            nodes.append(mvNode(QPointF(s.x, s.y), s.type));
        return mvContour(nodes, closed);
    }

    std::vector<CurveEx> segmentsOf(const mvContour &contour)
    {
        std::vector<CurveEx> out;
        forEachContourSegment(contour, [&](const CurveEx &segment) { out.push_back(segment); });
        return out;
    }

    CoordinateRoundingGuard noRounding{false};
};

} // namespace

TEST_F(AdvancedContourTest, WalkCutsQuadraticRunsAtImpliedPoints)
{
    const auto quads = segmentsOf(make({{0, 0, On}, {10, 20, Off}, {30, 20, Off}, {40, 0, On}}, false));
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].countPoints, 3);
    EXPECT_EQ(quads[0].points[2], QPointF(20, 20));
    EXPECT_EQ(quads[0].leftIdx, 0);
    EXPECT_EQ(quads[0].rightIdx, 2);
    EXPECT_EQ(quads[1].points[0], QPointF(20, 20));
    EXPECT_EQ(quads[1].points[1], QPointF(30, 20));
    EXPECT_EQ(quads[1].leftIdx, 2);
    EXPECT_EQ(quads[1].paramT, 1);

    const auto square = segmentsOf(make({{0, 0, On}, {10, 0, On}, {10, 10, On}, {0, 10, On}}, true));
    ASSERT_EQ(square.size(), 4u);
    EXPECT_EQ(square[3].leftIdx, 3);
    EXPECT_EQ(square[3].rightIdx, 4);
    EXPECT_EQ(square[3].p1(), QPointF(0, 0));

    const auto mixed = segmentsOf(make({{0, 0, On}, {0, 10, Cv}, {10, 10, Cv}, {10, 0, On}, {20, 0, On}}, false));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].countPoints, 4);
    EXPECT_EQ(mixed[1].leftIdx, 3);

    // A closed contour starting off-curve begins at the midpoint of its last and first nodes.
    const auto offStart = segmentsOf(make({{10, 20, Off}, {40, 0, On}, {0, 0, Off}}, true));
    ASSERT_EQ(offStart.size(), 2u);
    EXPECT_EQ(offStart[0].points[0], QPointF(5, 10));
    EXPECT_EQ(offStart[1].p1(), QPointF(5, 10));
    EXPECT_DOUBLE_EQ(contourExToT(make({{0, 0, On}, {0, 10, Cv}, {10, 10, Cv}, {10, 0, On}, {20, 0, On}}, false), 3.5),
                     1.5);
}

TEST_F(AdvancedContourTest, SegmentAtNodeOfEachKind)
{
    const mvContour tt = make({{0, 0, On}, {10, 20, Off}, {30, 20, Off}, {40, 0, On}}, false);
    CurveEx record;
    ASSERT_TRUE(segmentAtNode(tt, 1, record));
    EXPECT_EQ(record.countPoints, 3);
    EXPECT_EQ(record.points[0], QPointF(0, 0));
    EXPECT_EQ(record.points[1], QPointF(10, 20));
    EXPECT_EQ(record.points[2], QPointF(20, 20));
    EXPECT_EQ(record.leftIdx, 1);

    const mvContour mixed = make({{0, 0, On}, {0, 10, Cv}, {10, 10, Cv}, {10, 0, On}, {20, 0, On}}, false);
    ASSERT_TRUE(segmentAtNode(mixed, 1, record));
    EXPECT_EQ(record.countPoints, 4);
    EXPECT_EQ(record.rightIdx, 3);
    ASSERT_TRUE(segmentAtNode(mixed, 3, record));
    EXPECT_EQ(record.countPoints, 2);
    EXPECT_EQ(record.paramT, 1);
    EXPECT_FALSE(segmentAtNode(mixed, 2, record)); // a second handle is no segment start
    EXPECT_FALSE(segmentAtNode(make({{0, 0, On}}, false), 0, record));
}

TEST_F(AdvancedContourTest, TooFewNodesAnswerFalse)
{
    for (const mvContour &contour : {make({}, false), make({{5, 5, On}}, false)}) {
        mvAdvancedContour advanced(contour);
        QPointF out;
        EXPECT_FALSE(advanced->pointAt(0, out));
        EXPECT_FALSE(advanced->evaluate(0));
        EXPECT_FALSE(advanced->containsPoint({5, 5}, 10));
        EXPECT_FALSE(advanced->nearEnd({5, 5}, 10));
    }
}

TEST_F(AdvancedContourTest, EvaluationAtExtendedParameters)
{
    mvContour contour = make({{0, 0, On}, {0, 100, Cv}, {100, 100, Cv}, {100, 0, On}, {200, 0, On}}, false);
    contour.contourImpl()->transform = QTransform::fromTranslate(1000, 0);
    mvAdvancedContour advanced(contour);
    ASSERT_TRUE(advanced->evaluate(0.5));
    EXPECT_EQ(advanced->lastPoint(), QPointF(1050, 75));
    EXPECT_FALSE(advanced->evaluate(1.5)); // a handle index starts no segment
    EXPECT_FALSE(advanced->evaluate(4));   // the last node of an open contour neither
    ASSERT_TRUE(advanced->evaluate(3.25));
    EXPECT_EQ(advanced->lastPoint(), QPointF(1125, 0));

    QPointF out;
    ASSERT_TRUE(advanced->pointAt(1.5, out)); // steps back to the cubic's start, own coordinates
    EXPECT_EQ(out, QPointF(50, 75));
    ASSERT_TRUE(advanced->pointAt(3.5, out));
    EXPECT_EQ(out, QPointF(150, 0));
    EXPECT_FALSE(advanced->pointAt(2.5, out));
}

TEST_F(AdvancedContourTest, ChangesReachTheCacheOnlyThroughUpdate)
{
    mvContour contour = make({{0, 0, On}, {100, 0, On}}, false);
    mvAdvancedContour advanced(contour);
    ASSERT_TRUE(advanced->evaluate(0.5));
    contour.at(1).setPosition({100, 100}, false);
    ASSERT_TRUE(advanced->evaluate(0.5));
    EXPECT_EQ(advanced->lastPoint(), QPointF(50, 0));
    advanced->update();
    ASSERT_TRUE(advanced->evaluate(0.5));
    EXPECT_EQ(advanced->lastPoint(), QPointF(50, 50));
}

TEST_F(AdvancedContourTest, HitTestsAreStrictAboutTheTolerance)
{
    mvContour contour = make({{0, 0, On}, {100, 0, On}, {100, 100, On}}, false);
    mvAdvancedContour advanced(contour);
    EXPECT_FALSE(advanced->containsPoint({50, 5}, 5));
    ASSERT_TRUE(advanced->containsPoint({50, 4}, 5));
    EXPECT_NEAR(advanced->nearestParam(), 0.5, 1e-3);
    EXPECT_NEAR(advanced->nearestDistance(), 4, 1e-6);
    EXPECT_NEAR(advanced->lastPoint().x(), 50, 0.1);
    ASSERT_TRUE(advanced->containsPoint({103, 60}, 5));
    EXPECT_NEAR(advanced->nearestParam(), 1.6, 1e-3);
    EXPECT_NEAR(advanced->nearestT(), 1.6, 1e-3);

    ASSERT_TRUE(advanced->nearEnd({101, 98}, 5));
    EXPECT_EQ(advanced->nearestParam(), 2);
    EXPECT_FALSE(advanced->nearEnd({50, 50}, 5));
    mvContour closed = make({{0, 0, On}, {100, 0, On}, {100, 100, On}}, true);
    EXPECT_FALSE(mvAdvancedContour(closed)->nearEnd({0, 0}, 5));
}

TEST_F(AdvancedContourTest, SteppingPassesCubicHandles)
{
    // Closed: line 0-1, cubic 1-4, lines 4-5 and the closing 5-0; the last segment starts at 5.
    mvContour contour =
        make({{0, 0, On}, {100, 0, On}, {150, 0, Cv}, {150, 100, Cv}, {100, 100, On}, {0, 100, On}}, true);
    mvAdvancedContour advanced(contour);
    double out = 0;
    ASSERT_TRUE(advanced->paramBefore(0.00001, 0.0001, out));
    EXPECT_NEAR(out, 5.99991, 1e-12);
    // Landing on either handle moves on past the cubic's end node.
    ASSERT_TRUE(advanced->paramAfter(1.95, 0.1, out));
    EXPECT_NEAR(out, 4.1, 1e-12);
    ASSERT_TRUE(advanced->paramAfter(2.95, 0.1, out));
    EXPECT_NEAR(out, 4.1, 1e-12);
    ASSERT_TRUE(advanced->paramAfter(0.5, 0.1, out));
    EXPECT_NEAR(out, 0.6, 1e-12);
    ASSERT_TRUE(advanced->paramBefore(3.1, 0.05, out));
    EXPECT_NEAR(out, 1.95, 1e-12);
    EXPECT_EQ(advanced->paramEnd(), 6);

    QPointF p;
    ASSERT_TRUE(advanced->pointAfter(0.5, 0.25, p));
    EXPECT_EQ(p, QPointF(75, 0));
    ASSERT_TRUE(advanced->pointBefore(4.5, 0.25, p));
    EXPECT_EQ(p, QPointF(75, 100));
    // Travelling right along the first line, the tangent angle looks back to the left.
    EXPECT_NEAR(advanced->tangentAngleAt(0.5), M_PI, 1e-9);
}

TEST_F(AdvancedContourTest, NormalAngleOfAStraightRunIsARightAngle)
{
    mvContour contour = make({{0, 0, On}, {10, 0, On}, {20, 0, On}}, false);
    mvAdvancedContour advanced(contour);
    EXPECT_DOUBLE_EQ(advanced->normalAngleAt(1), M_PI / 2);
    EXPECT_DOUBLE_EQ(advanced->normalAngleAt(contour.at(1)), M_PI / 2);
    EXPECT_DOUBLE_EQ(advanced->normalAngleAt(0), M_PI); // only the next node: it lies to the right
    EXPECT_EQ(advanced->normalAngleAt(7), 0);
}

TEST_F(AdvancedContourTest, RangesAndParameterChecks)
{
    mvContour contour = make({{0, 0, On}, {10, 10, On}, {20, 30, On}}, false);
    mvAdvancedContour advanced(contour);
    advanced->setRange(0, 4);
    ASSERT_TRUE(advanced->evaluateInRange(1));
    EXPECT_EQ(advanced->lastPoint(), QPointF(5, 5));
    advanced->setRange(3, 3); // an empty range keeps the map
    ASSERT_TRUE(advanced->evaluateInRange(3));
    EXPECT_EQ(advanced->lastPoint(), QPointF(15, 20));

    EXPECT_TRUE(advanced->isValidParam(3));
    EXPECT_FALSE(advanced->isValidParam(3.01));
    EXPECT_FALSE(advanced->isValidParam(-0.01));
    double x = -0.5;
    advanced->wrapParam(x);
    EXPECT_EQ(x, 2.5);
    x = 3.5;
    advanced->wrapParam(x);
    EXPECT_EQ(x, 0.5);
}

TEST_F(AdvancedContourTest, SampleYSpreadsEvenlyOverAllSegments)
{
    mvContour contour = make({{0, 0, On}, {10, 10, On}, {20, 30, On}}, false);
    const QMap<int, double> ys = mvAdvancedContour(contour)->sampleY(4);
    ASSERT_EQ(ys.size(), 5);
    const double expected[] = {0, 5, 10, 20, 30};
    for (int j = 0; j < 5; ++j)
        EXPECT_DOUBLE_EQ(ys.value(j), expected[j]);
}

TEST_F(AdvancedContourTest, PixelSnapRoundsHalfAwayFromZero)
{
    mvContour contour = make({{-2.5, 0.4, On}, {7.5, 0.6, On}}, false);
    mvAdvancedContour advanced(contour);
    advanced->setPixelSnap(true, QTransform());
    QPointF p;
    ASSERT_TRUE(advanced->pointAt(0, p));
    EXPECT_EQ(p, QPointF(-3, 0));
    ASSERT_TRUE(advanced->pointAt(0.999999, p));
    EXPECT_NEAR(p.x(), 8, 1e-4);
    EXPECT_NEAR(p.y(), 1, 1e-5);
}
