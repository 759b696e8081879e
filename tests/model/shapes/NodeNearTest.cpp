#include "ShapeTestSupport.h"

#include "model/shapes/NodeOnNode.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;

TEST_F(ShapeTest, NodeNearRebindsNodesOnNodesToTheData)
{
    mvShapeData source;
    const mvContour original = square(0, 0, 10);
    source.addContour(original);
    const mvNodeOnNode bound(original.at(1), mvShape::namingShape(source), 1);

    mvShapeData copy;
    const mvContour copied = square(100, 0, 10);
    copy.addContour(copied);
    const mvShape user(copy);

    const mvNodeOnNode rebound(mvShapeData::nodeNear(bound, copy, QPointF(110.05, 0)));
    ASSERT_FALSE(rebound.isNull());
    EXPECT_EQ(rebound.targetNode(), copied.at(1));
    EXPECT_EQ(rebound.targetContour(), copied);
    EXPECT_EQ(rebound.mode(), 1);
    EXPECT_EQ(rebound.shape().shapeData(), copy);
    EXPECT_EQ(rebound.shape().contours(), QList<mvContour>{copied});
    // The naming shapes are no users: neither data counts as shared.
    EXPECT_EQ(copy.referenceCount(), 1);
    EXPECT_EQ(source.referenceCount(), 0);
}

TEST_F(ShapeTest, NodeNearFallsBackToAFreeNode)
{
    mvShapeData data;
    data.addContour(square(0, 0, 10));
    const mvNode target = square(0, 0, 10).at(1);
    const struct {
        const char *name;
        mvNode node;
        QPointF point;
    } cases[]{
        {"plain node", mvNode(QPointF(3, 4), NodeType::Curve), QPointF(10, 0)},
        {"nothing near", mvNodeOnNode(target, mvShape::namingShape(data), 1), QPointF(10.2, 0)},
        {"unbound", mvNodeOnNode(mvNode(), mvShape(), 1), QPointF(10, 0)},
    };
    for (const auto &c : cases) {
        const mvNode result = mvShapeData::nodeNear(c.node, data, c.point);
        EXPECT_EQ(result.typeId(), ModelType::Node) << c.name;
        EXPECT_NE(result, c.node) << c.name;
        EXPECT_EQ(result.position(), c.node.position()) << c.name;
        EXPECT_EQ(result.nodeType(), c.node.nodeType()) << c.name;
    }
    EXPECT_TRUE(mvShapeData::nodeNear(mvNode(), data, QPointF()).isNull());
}

TEST_F(ShapeTest, NodeOnNodeFollowsItsTarget)
{
    const mvContour contour = square(0, 0, 10);
    mvNodeOnNode bound(contour.at(2), mvShape(), 1);
    contour.at(2).setPosition(QPointF(12, 13), false);
    bound.impl()->update();
    EXPECT_EQ(bound.position(), QPointF(12, 13));
    EXPECT_TRUE(mvNodeOnNode(mvObject(contour.at(0))).isNull());
}

} // namespace
