#include "ContourTestSupport.h"

#include "model/geometry/CoordinateRounding.h"

#include <cmath>

namespace {

class Node : public contourtest::ContourTest {};

TEST_F(Node, NewNodesAreFreeWithTheirState)
{
    const mvNode plain = mvNode::create();
    EXPECT_EQ(plain.nodeState(), NodeType::On);
    EXPECT_EQ(plain.position(), QPointF(0, 0));
    EXPECT_EQ(plain.index(), 0);
    EXPECT_TRUE(plain.contour().isNull());
    EXPECT_EQ(plain.typeId(), ModelType::Node);

    const mvNode curve(3.5, -2, NodeType::Curve, NodeKind::G2);
    EXPECT_EQ(curve.nodeState(), NodeType::Curve | NodeKind::G2);
    EXPECT_TRUE(curve.isCurve());
    EXPECT_FALSE(curve.isOn());
}

TEST_F(Node, HandleFromAnotherKindOfObjectIsNull)
{
    const mvObject contour = mvContour::create();
    EXPECT_TRUE(mvNode(contour).isNull());
}

TEST_F(Node, SetTypeReplacesTypeAndLowFlagsKeepsHighOnes)
{
    const int high = NodeKind::G2 | NodeKind::Hobby | NodeKind::InterpolatedX | NodeKind::InterpolatedY;
    mvNode node(0, 0, NodeType::On, NodeKind::Smooth | NodeKind::Selected | NodeKind::Preview | high);
    node.setType(NodeType::Off);
    EXPECT_EQ(node.nodeState(), NodeType::Off | high);
}

TEST_F(Node, FlagAccessorsReportChanges)
{
    mvNode node(0, 0, NodeType::On);
    EXPECT_TRUE(node.setInterpolatedX(true));
    EXPECT_FALSE(node.setInterpolatedX(true));
    EXPECT_TRUE(node.interpolatedX());
    EXPECT_TRUE(node.setInterpolated(true, true));
    EXPECT_FALSE(node.setInterpolated(true, true));
    EXPECT_TRUE(node.setScv(true));
    EXPECT_FALSE(node.setScv(true));
    EXPECT_TRUE(node.scv());

    // Only on-curve nodes follow their neighbours.
    const mvNode off(0, 0, NodeType::Off, NodeKind::InterpolatedX);
    EXPECT_FALSE(off.interpolatedX());
}

TEST_F(Node, DeselectingDropsTheSmartSelectionMark)
{
    mvNode node(0, 0, NodeType::On);
    node.setFlag(QStringLiteral("__smart_selected"), true);
    EXPECT_FALSE(node.setSelected(false));
    EXPECT_FALSE(node.hasProperty(QStringLiteral("__smart_selected")));
    EXPECT_TRUE(node.setSelected(true));
    EXPECT_FALSE(node.setSelected(true));
    EXPECT_TRUE(node.selected());
    EXPECT_FALSE(mvNode().selected());
}

TEST_F(Node, PositionsRoundOnlyWhenAskedAndSwitchedOn)
{
    struct Case {
        QPointF given;
        bool round;
        bool switchOn;
        QPointF stored;
    };
    const Case cases[] = {
        {{10.000004, 3.5}, false, true, {10, 3.5}},   // near-integer snapping
        {{10.00002, 3.5}, false, true, {10.00002, 3.5}},
        {{2.5, -2.5}, true, true, {3, -3}},           // half away from zero
        {{2.5, -2.5}, true, false, {2.5, -2.5}},
        {{-0.4, 7.49}, true, true, {0, 7}},
        {{1e12 + 0.5, 0}, true, true, {1e12 + 1, 0}}, // beyond int range
    };
    for (const Case &c : cases) {
        const CoordinateRoundingGuard guard(c.switchOn);
        mvNode node = mvNode::create();
        node.setPosition(c.given, c.round);
        EXPECT_EQ(node.position(), c.stored) << c.given.x() << "," << c.given.y();
    }
}

TEST_F(Node, SetXWithTheCurrentValueDoesNothingButSetYRounds)
{
    const CoordinateRoundingGuard guard(true);
    mvNode node(1.25, 2.75, NodeType::On);
    node.setX(1.25, true);
    EXPECT_EQ(node.position(), QPointF(1.25, 2.75));
    node.setY(2.75, true);
    EXPECT_EQ(node.position(), QPointF(1, 3));
    node.setX(4.5, true);
    EXPECT_EQ(node.position(), QPointF(5, 3));
}

TEST_F(Node, MoveByRoundsWithoutSnapping)
{
    mvNode node(0.5, 0, NodeType::On);
    {
        const CoordinateRoundingGuard guard(false);
        node.moveBy(QPointF(0, 2.000001), true);
        EXPECT_EQ(node.position(), QPointF(0.5, 2.000001));
    }
    const CoordinateRoundingGuard guard(true);
    node.moveBy(QPointF(1, 0), true);
    EXPECT_EQ(node.position(), QPointF(2, 2));
}

TEST_F(Node, TolerantAndExactEquality)
{
    const mvNode a(10, 10, NodeType::On);
    const mvNode near(10.05, 10, NodeType::On);
    const mvNode off(10, 10, NodeType::Off);
    EXPECT_TRUE(a.isEqualTo(near));
    EXPECT_FALSE(a.isEqualTo(near, 0.01));
    EXPECT_TRUE(a.isEqualTo(mvNode(15, 10, NodeType::On), 0.1, QPointF(5, 0)));
    EXPECT_FALSE(a.isEqualTo(off));
    EXPECT_FALSE(a.isEqualTo(mvNode()));

    const mvNode selected(10, 10, NodeType::On, NodeKind::Selected);
    EXPECT_TRUE(a.impl()->isEqual(mvNode(10, 10, NodeType::On)));
    EXPECT_TRUE(a.impl()->isEqual(mvNode(10 + 1e-14, 10, NodeType::On)));
    EXPECT_FALSE(a.impl()->isEqual(selected));
    EXPECT_FALSE(a.impl()->isEqual(mvContour::create()));
}

TEST_F(Node, AngleToFollowsTheQuadrants)
{
    const mvNode node(0, 0, NodeType::On);
    EXPECT_DOUBLE_EQ(node.angleTo(QPointF(1, 1)), M_PI / 4);
    EXPECT_DOUBLE_EQ(node.angleTo(QPointF(-1, -1)), M_PI + M_PI / 4);
    EXPECT_DOUBLE_EQ(node.angleTo(QPointF(0, -3)), -M_PI / 2);
    EXPECT_DOUBLE_EQ(node.distanceTo(QPointF(3, 4)), 5);
}

TEST_F(Node, CloneCopiesPositionStateNameAndRadiusOnly)
{
    mvContour contour(QVector<QPointF>{{0, 0}, {10, 0}}, NodeType::On, false);
    mvNode node = contour.at(1);
    node.setState(NodeType::On | NodeKind::Selected);
    node.setName(QStringLiteral("top"));
    node.setSmartAngleR(12);
    node.setProperty(QStringLiteral("other"), 3);

    const mvNode copy(node.clone());
    EXPECT_EQ(copy.position(), node.position());
    EXPECT_EQ(copy.nodeState(), node.nodeState());
    EXPECT_EQ(copy.name(), QStringLiteral("top"));
    EXPECT_DOUBLE_EQ(copy.smartAngleR(), 12);
    EXPECT_EQ(copy.index(), 0);
    EXPECT_TRUE(copy.contour().isNull());
    EXPECT_FALSE(copy.hasProperty(QStringLiteral("other")));
}

TEST_F(Node, CopyFromKeepsOwnSelectionAndDropsSmartCornerAndAttributes)
{
    mvNode source(7, 8, NodeType::On, NodeKind::Smooth);
    source.setSmartAngleR(5);
    source.setName(QStringLiteral("corner"));
    mvNode target(0, 0, NodeType::Off, NodeKind::Selected);
    target.setProperty(QStringLiteral("mark"), 1);

    target.copyFrom(source);
    EXPECT_EQ(target.nodeState(), NodeType::On | NodeKind::Smooth | NodeKind::Selected);
    EXPECT_FALSE(target.isSmartAngle());
    EXPECT_FALSE(target.hasProperties());
    EXPECT_EQ(target.position(), QPointF(7, 8));
    EXPECT_EQ(target.name(), QStringLiteral("corner"));

    source.setSelected(false);
    target.copyFrom(source, true);
    EXPECT_FALSE(target.selected());
}

TEST_F(Node, OutlivesItsContour)
{
    mvNode node(1, 2, NodeType::On);
    {
        mvContour contour(mvNodeList{node, mvNode(3, 4, NodeType::On)}, false);
        EXPECT_EQ(node.contour(), contour);
        EXPECT_EQ(contour.refCnt(), 1);
        EXPECT_TRUE(node.isFirst());
    }
    EXPECT_TRUE(node.contour().isNull());
    mvNode out;
    EXPECT_FALSE(node.nextNode(out, NodeType::AnyNodeMask));
    EXPECT_FALSE(node.isFirst());
    EXPECT_FALSE(node.makeStart());
}

TEST_F(Node, ReleaseOnlyDropsTheOwner)
{
    mvContour contour(QVector<QPointF>{{0, 0}, {10, 0}}, NodeType::On, false);
    mvNode node = contour.at(0);
    node.release();
    EXPECT_TRUE(node.contour().isNull());
    EXPECT_FALSE(node.isNull());
}

TEST_F(Node, RemoveFromOwnerTakesItOutWithoutRenumbering)
{
    mvContour contour(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}}, NodeType::On, false);
    contour.at(0).remove();
    ASSERT_EQ(contour.nodesCount(), 2);
    EXPECT_EQ(contour.at(0).index(), 1);
}

} // namespace
