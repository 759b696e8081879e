#include "ShapeTestSupport.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/shapes/CoincidentNodeRuns.h"
#include "model/shapes/ContourOrientation.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;

mvContour reversedSquare(double x, double y, double side)
{
    const mvContour contour = square(x, y, side);
    contour_orientation::reverse(contour);
    return contour;
}

mvContour contourOf(const QList<QPair<QPointF, int>> &nodes, bool closed)
{
    mvNodeList list;
    for (const auto &node : nodes)
        list.append(mvNode(node.first, node.second));
    return mvContour(list, closed);
}

bool isPositive(const mvContour &contour)
{
    return contour.cachedArea() > 0;
}

TEST_F(ShapeTest, ReversingKeepsTheFirstNodeOfAClosedContour)
{
    const mvContour closed = square(0, 0, 10);
    const mvNode first = closed.first();
    const mvNode second = closed.at(1);
    const double area = closed.cachedArea();
    contour_orientation::reverse(closed);
    EXPECT_EQ(closed.cachedArea(), -area);
    EXPECT_EQ(closed.first(), first);
    EXPECT_EQ(closed.last(), second);
    EXPECT_EQ(closed.at(1).nodeImpl()->index, 1);
}

TEST_F(ShapeTest, ArrangeContoursOrientsNestedContours)
{
    const mvShapeData data;
    ShapeDataImpl &impl = *data.shapeDataImpl();
    const mvContour inner = square(25, 25, 50);
    const mvContour outer = reversedSquare(0, 0, 100);
    impl.addContours({inner, outer});

    EXPECT_TRUE(impl.arrangeContours());
    EXPECT_EQ(impl.contours, (QList<mvContour>{outer, inner}));
    EXPECT_TRUE(isPositive(outer));
    EXPECT_FALSE(isPositive(inner));
    EXPECT_FALSE(impl.arrangeContours()) << "a second run changes nothing";
}

TEST_F(ShapeTest, ArrangeContoursLeavesWellOrientedNestingAlone)
{
    const mvShapeData data;
    ShapeDataImpl &impl = *data.shapeDataImpl();
    const mvContour outer = square(0, 0, 100);
    const mvContour middle = reversedSquare(10, 10, 80);
    const mvContour inner = square(30, 30, 20);
    const mvContour apart = square(200, 0, 10);
    impl.addContours({inner, apart, middle, outer});
    EXPECT_FALSE(impl.arrangeContours());
    EXPECT_EQ(impl.contours, (QList<mvContour>{outer, middle, inner, apart}));
}

TEST_F(ShapeTest, SortContoursByAreaThenByFirstNode)
{
    const CoordinateRoundingGuard exactNodes(false);
    const mvContour small = square(0, 0, 10);
    const mvContour nearlyEqual(QRectF(20, 20, 10, 10.05));
    const mvContour large = square(50, 50, 20);
    const mvContour empty = mvContour::create();
    struct Case {
        const char *name;
        bool descending;
        QList<mvContour> input;
        QList<mvContour> expected;
    } cases[] = {
        {"larger first", true, {small, large}, {large, small}},
        {"smaller first", false, {large, small}, {small, large}},
        {"near areas: nearer first node first", true, {nearlyEqual, small}, {small, nearlyEqual}},
        {"near areas ascending: farther first node first", false, {small, nearlyEqual}, {nearlyEqual, small}},
        {"empty contours last", true, {empty, small}, {small, empty}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const mvShapeData data;
        data.shapeDataImpl()->contours = c.input;
        data.shapeDataImpl()->sortContours(c.descending);
        EXPECT_EQ(data.shapeDataImpl()->contours, c.expected);
    }
}

QList<int> runIndexes(const mvContour &contour, double tolerance)
{
    QList<mvNodeList> runs;
    const bool found = findCoincidentNodeRuns(contour, runs, tolerance);
    QList<int> indexes;
    for (const mvNodeList &run : runs) {
        for (const mvNode &node : run)
            indexes.append(node.nodeImpl()->index);
        indexes.append(-1);
    }
    EXPECT_EQ(found, !runs.isEmpty());
    return indexes;
}

TEST_F(ShapeTest, CoincidentNodeRunsFollowTheContour)
{
    const CoordinateRoundingGuard exactNodes(false);
    const int on = NodeType::On;
    struct Case {
        const char *name;
        mvContour contour;
        QList<int> runs; // node indexes, each run ended by -1
    } cases[] = {
        {"doubled first node", contourOf({{{0, 0}, on}, {{0.005, 0.005}, on}, {{10, 0}, on}, {{10, 10}, on}, {{0, 10}, on}}, true), {0, 1, -1}},
        {"duplicate too far", contourOf({{{0, 0}, on}, {{0.05, 0}, on}, {{10, 0}, on}, {{10, 10}, on}, {{0, 10}, on}}, true), {}},
        {"run wraps past the end", contourOf({{{0, 0}, on}, {{10, 0}, on}, {{10, 10}, on}, {{0, 10}, on}, {{0, 0.01}, on}}, true), {4, 0, -1}},
        {"triangle of one point", contourOf({{{0, 0}, on}, {{0, 0}, on}, {{0, 0}, on}}, true), {}},
        {"open end", contourOf({{{0, 0}, on}, {{10, 0}, on}, {{10, 0}, on}, {{10, 0.01}, on}}, false), {1, 2, 3, -1}},
        {"off-curve node breaks a run", contourOf({{{0, 0}, on}, {{0, 0}, NodeType::Off}, {{0, 0}, on}, {{10, 0}, on}}, false), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runIndexes(c.contour, 0.02), c.runs);
    }
}

} // namespace
