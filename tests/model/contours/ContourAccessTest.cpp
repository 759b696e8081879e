#include "ContourTestSupport.h"

#include <limits>

namespace {

using contourtest::typesOf;

class ContourAccess : public contourtest::ContourTest {};

mvContour fiveOnNodes(bool closed)
{
    return mvContour(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, NodeType::On, closed);
}

TEST_F(ContourAccess, ClosedIndicesWrapAroundOnce)
{
    const mvContour contour = fiveOnNodes(true);
    struct Case {
        int index;
        int expected; // -1: invalid
    };
    const Case cases[] = {{-1, 4}, {7, 2}, {5, 0}, {-5, 0}, {-6, -1}, {0, 0}};
    for (const Case &c : cases) {
        QPointF point;
        const bool valid = contour.getPoint(c.index, point);
        EXPECT_EQ(valid, c.expected >= 0) << c.index;
        if (c.expected >= 0) {
            EXPECT_EQ(contour.at(c.index), contour.nodes().at(c.expected)) << c.index;
            EXPECT_EQ(point, contour.nodes().at(c.expected).position()) << c.index;
        } else {
            EXPECT_TRUE(contour.at(c.index).isNull()) << c.index;
        }
    }
}

TEST_F(ContourAccess, OpenIndicesAreUsedAsGiven)
{
    const mvContour contour = fiveOnNodes(false);
    mvNode out;
    EXPECT_TRUE(contour.at(5).isNull());
    EXPECT_TRUE(contour.at(-1).isNull());
    EXPECT_FALSE(contour.getNext(4, out));
    EXPECT_FALSE(contour.getPrev(0, out));
    EXPECT_EQ(contour.getFirstPoint(1), QPointF(10, 0));
    EXPECT_EQ(contour.getLastPoint(), QPointF(40, 0));
    EXPECT_EQ(contour.getLastPoint(-1), QPointF(30, 0));
    EXPECT_EQ(contour.prevLast().position(), QPointF(30, 0));

    // The ends of the int range are no neighbours of anything.
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    EXPECT_FALSE(fiveOnNodes(true).getNext(most, out));
    EXPECT_FALSE(fiveOnNodes(true).getPrev(least, out));
    EXPECT_EQ(fiveOnNodes(true).getFirstPoint(least), QPointF());

    const mvContour empty = mvContour::create();
    int index = 0;
    EXPECT_FALSE(empty.validateIndex(index));
    EXPECT_TRUE(empty.first().isNull());
    EXPECT_TRUE(empty.prevLast().isNull());
}

TEST_F(ContourAccess, NeighbourIsHandedOutEvenWhenItsTypeDoesNotMatch)
{
    const mvContour contour(mvNodeList{mvNode(0, 0, NodeType::On), mvNode(0, 10, NodeType::Curve),
                                       mvNode(10, 20, NodeType::Curve), mvNode(20, 20, NodeType::On)},
                            false);
    mvNode out;
    EXPECT_FALSE(contour.getNext(0, out, NodeType::On));
    EXPECT_EQ(out, contour.at(1));
    EXPECT_TRUE(contour.getNext(0, out, NodeType::Curve));
    EXPECT_FALSE(contour.getNodeAt(1, out, NodeType::On));
    EXPECT_TRUE(contour.getNodeAt(1, out, NodeType::AnyNodeMask));
    EXPECT_EQ(contour.onCurveCount(), 2);
    QPointF point;
    EXPECT_TRUE(contour.getPrevPoint(3, point, NodeType::Curve));
    EXPECT_EQ(point, QPointF(10, 20));
}

TEST_F(ContourAccess, SettersMoveNeighboursWithRounding)
{
    mvContour contour = fiveOnNodes(true);
    EXPECT_EQ(contour.setPrev(0, QPointF(41.4, 1)), contour.at(4));
    EXPECT_EQ(contour.at(4).position(), QPointF(41, 1));
    EXPECT_EQ(contour.setNext(4, QPointF(-1, -1)), contour.at(0));
    EXPECT_TRUE(fiveOnNodes(false).setNext(4, QPointF()).isNull());
}

TEST_F(ContourAccess, OpenOffCurveRunGetsOnCurveEnds)
{
    const QVector<QPointF> points{{0, 0}, {10, 10}, {20, 10}, {30, 0}};
    EXPECT_EQ(typesOf(mvContour(points, NodeType::Off, false)),
              (std::vector<int>{NodeType::On, NodeType::Off, NodeType::Off, NodeType::On}));
    EXPECT_EQ(typesOf(mvContour(points, NodeType::Off, true)), std::vector<int>(4, NodeType::Off));
    EXPECT_EQ(mvContour(QVector<QPointF>(), NodeType::Off, false).nodesCount(), 0);
}

TEST_F(ContourAccess, ShapesOfTheSimpleConstructors)
{
    const mvContour rect(QRectF(0, 0, 10, 20));
    EXPECT_TRUE(rect.closed());
    EXPECT_EQ(rect.nodePolygon(), QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {10, 20}, {0, 20}}));

    const mvContour line(QLineF(1, 2, 3, 4));
    EXPECT_FALSE(line.closed());
    EXPECT_EQ(line.nodePolygon(), QPolygonF(QVector<QPointF>{{1, 2}, {3, 4}}));

    const QPointF cubic[] = {{0, 0}, {0, 10}, {10, 20}, {20, 20}};
    EXPECT_EQ(typesOf(mvContour(CurveEx(cubic, 4))),
              (std::vector<int>{NodeType::On, NodeType::Curve, NodeType::Curve, NodeType::On}));
    EXPECT_EQ(typesOf(mvContour(CurveEx(cubic, 3))), (std::vector<int>{NodeType::On, NodeType::Off, NodeType::On}));
    EXPECT_EQ(mvContour(CurveEx(cubic, 1)).nodesCount(), 0);

    const mvContour circle = circleContour(QPointF(0, 0), 100);
    EXPECT_EQ(circle.nodesCount(), 13);
    EXPECT_EQ(circle.first().position(), circle.last().position());
    EXPECT_EQ(circle.at(1).position(), QPointF(-100, -55.197));
}

TEST_F(ContourAccess, QuadraticSegmentsShareTheirImpliedOnCurvePoint)
{
    const QPointF first[] = {{0, 0}, {10, 20}, {20, 20}};
    const QPointF second[] = {{20, 20}, {30, 20}, {40, 0}};
    const QPointF line[] = {{40, 0}, {0, 0}};
    const mvContour contour(QVector<CurveEx>{CurveEx(first, 3), CurveEx(second, 3), CurveEx(line, 2)}, true);
    // The closing line's end repeats the start and goes with the closing.
    EXPECT_EQ(typesOf(contour), (std::vector<int>{NodeType::On, NodeType::Off, NodeType::Off, NodeType::On}));
    EXPECT_TRUE(contour.closed());
}

TEST_F(ContourAccess, Compatibility)
{
    const auto make = [](std::vector<int> types, bool closed) {
        mvNodeList nodes;
        for (int type : types)
            nodes.append(mvNode(double(nodes.size()), 0, type));
        return mvContour(nodes, closed);
    };
    const int on = NodeType::On;
    const int off = NodeType::Off;
    const int curve = NodeType::Curve;
    struct Case {
        std::vector<int> a;
        std::vector<int> b;
        bool weak;
        bool strong;
    };
    const Case cases[] = {
        {{on, curve, curve, on, on}, {on, on, on}, true, false},
        {{on, curve, curve, on}, {on, off, on}, false, false},
        {{on, off, on}, {on, off, on}, true, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(make(c.a, false).isCompatible(make(c.b, false), false), c.weak);
        EXPECT_EQ(make(c.a, false).isCompatible(make(c.b, false), true), c.strong);
    }
    EXPECT_FALSE(make({on, on}, true).isCompatible(make({on, on}, false), false));
}

TEST_F(ContourAccess, SearchesAndSelection)
{
    mvContour contour = fiveOnNodes(false);
    contour.at(3).setName(QStringLiteral("stem"));
    contour.at(1).setSelected(true);
    contour.at(3).setSelected(true);
    mvNode found;
    EXPECT_TRUE(contour.findNode(QStringLiteral("stem"), found));
    EXPECT_EQ(found, contour.at(3));
    EXPECT_FALSE(contour.findNode(QStringLiteral("bowl"), found));
    EXPECT_EQ(contour.findNode(contour.at(2).id()), contour.at(2));
    mvNodeList selected;
    EXPECT_TRUE(contour.getSelectedNodes(selected));
    EXPECT_EQ(selected, (mvNodeList{contour.at(1), contour.at(3)}));
    EXPECT_EQ(contour.selection(), (QVector<bool>{false, true, false, true, false}));
    EXPECT_TRUE(contour.containsNode(contour.at(4)));
    EXPECT_FALSE(contour.containsNode(mvNode::create()));
}

TEST_F(ContourAccess, ClosingAndOpeningWithAdjustment)
{
    mvContour contour(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {0.004, 0.004}}, NodeType::On, false);
    contour.setClosed(true, true);
    EXPECT_TRUE(contour.closed());
    EXPECT_EQ(contour.nodesCount(), 3);
    contour.setClosed(false, true);
    EXPECT_FALSE(contour.closed());
    ASSERT_EQ(contour.nodesCount(), 4);
    EXPECT_NE(contour.last(), contour.first());
    EXPECT_EQ(contour.last().position(), contour.first().position());
    EXPECT_EQ(contour.last().index(), 3);

    mvContour empty = mvContour::create();
    empty.setClosed(true, true);
    EXPECT_FALSE(empty.closed());
    empty.setClosed(true, false);
    EXPECT_TRUE(empty.closed());
}

TEST_F(ContourAccess, ContoursAboveTheNodeLimitAreRefused)
{
    QVector<QPointF> points(kMaxContourNodes + 1);
    EXPECT_EQ(mvContour(points, NodeType::On, false).nodesCount(), 0);
    points.removeLast();
    mvContour full(points, NodeType::On, false);
    EXPECT_EQ(full.nodesCount(), kMaxContourNodes);
    EXPECT_FALSE(full.contourImpl()->appendNode(mvNode::create()));
    EXPECT_FALSE(full.append(mvNodeList{mvNode::create()}));
    EXPECT_EQ(full.last().index(), kMaxContourNodes - 1);
}

} // namespace
