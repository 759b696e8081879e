#include "ContourTestSupport.h"

namespace {

class NodeNavigation : public contourtest::ContourTest {};

mvContour fiveOnNodes(bool closed)
{
    return mvContour(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, NodeType::On, closed);
}

TEST_F(NodeNavigation, NodeAfterTheLastLooksBackAtTheLastAndForwardAtTheFirst)
{
    mvContour contour = fiveOnNodes(false);
    mvNode extra(50, 0, NodeType::On, NodeKind::ExtraLast);
    extra.setContour(contour);
    extra.setIndex(-1);

    mvNode out;
    EXPECT_TRUE(extra.prevNode(out, NodeType::On));
    EXPECT_EQ(out, contour.at(4));
    EXPECT_TRUE(extra.nextNode(out, NodeType::On));
    EXPECT_EQ(out, contour.at(0));
    QPointF point;
    EXPECT_TRUE(extra.prevPoint(point, NodeType::On));
    EXPECT_EQ(point, QPointF(40, 0));
}

TEST_F(NodeNavigation, BackwardDepthSkipsQuadraticOffCurvePoints)
{
    // on, off, off, on: from the last node one step back reaches the first.
    mvContour quadratic(mvNodeList{mvNode(0, 0, NodeType::On), mvNode(10, 10, NodeType::Off),
                                   mvNode(20, 10, NodeType::Off), mvNode(30, 0, NodeType::On)},
                        false);
    mvNode out;
    EXPECT_TRUE(quadratic.at(3).prevNode(out, NodeType::On, 1));
    EXPECT_EQ(out, quadratic.at(0));
    // Forwards every node is a step.
    EXPECT_FALSE(quadratic.at(0).nextNode(out, NodeType::On, 1));
    EXPECT_TRUE(quadratic.at(0).nextNode(out, NodeType::On, 3));
    EXPECT_EQ(out, quadratic.at(3));

    QPointF point;
    EXPECT_TRUE(quadratic.at(0).pointAfter(point, NodeType::Off, 1));
    EXPECT_EQ(point, QPointF(10, 10));
    EXPECT_TRUE(quadratic.at(3).pointBefore(point, NodeType::On, 1));
    EXPECT_EQ(point, QPointF(0, 0));
}

TEST_F(NodeNavigation, BackwardDepthStopsOnAClosedRingOfOffCurvePoints)
{
    mvContour ring(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}}, NodeType::Off, true);
    mvNode out;
    EXPECT_FALSE(ring.at(0).prevNode(out, NodeType::On, 2));
}

TEST_F(NodeNavigation, HandleFindsItsOnCurveNode)
{
    mvContour cubic(mvNodeList{mvNode(0, 0, NodeType::On), mvNode(0, 10, NodeType::Curve),
                               mvNode(10, 20, NodeType::Curve), mvNode(20, 20, NodeType::On)},
                    false);
    mvNode out;
    EXPECT_TRUE(cubic.at(1).getOn(out));
    EXPECT_EQ(out, cubic.at(0));
    EXPECT_TRUE(cubic.at(2).getOn(out));
    EXPECT_EQ(out, cubic.at(3));
    EXPECT_FALSE(cubic.at(0).getOn(out));
}

TEST_F(NodeNavigation, SelectedAloneNeedsUnselectedNeighbours)
{
    mvContour contour = fiveOnNodes(true);
    contour.at(2).setSelected(true);
    EXPECT_TRUE(contour.at(2).isSelectedAlone());
    contour.at(3).setSelected(true);
    EXPECT_FALSE(contour.at(2).isSelectedAlone());
    EXPECT_FALSE(contour.at(1).isSelectedAlone());
}

TEST_F(NodeNavigation, MakeStartRotatesAClosedContour)
{
    mvContour closed = fiveOnNodes(true);
    const mvNode third = closed.at(2);
    EXPECT_FALSE(closed.at(0).makeStart());
    EXPECT_TRUE(mvNode(third).makeStart());
    EXPECT_EQ(closed.first(), third);
    EXPECT_EQ(third.index(), 0);
    EXPECT_EQ(closed.at(4).position(), QPointF(10, 0));
    EXPECT_EQ(closed.at(4).index(), 4);

    mvContour open = fiveOnNodes(false);
    EXPECT_FALSE(open.at(2).makeStart());
    EXPECT_EQ(open.at(2).index(), 2);
}

TEST_F(NodeNavigation, TerminalNodesOfOpenContoursOnly)
{
    mvContour open = fiveOnNodes(false);
    EXPECT_TRUE(open.at(0).isFirst());
    EXPECT_TRUE(open.at(4).isLast());
    EXPECT_TRUE(open.at(4).isTerminal());
    EXPECT_FALSE(open.at(2).isTerminal());
    mvContour closed = fiveOnNodes(true);
    EXPECT_FALSE(closed.at(0).isFirst());
    EXPECT_FALSE(closed.at(4).isLast());
}

} // namespace
