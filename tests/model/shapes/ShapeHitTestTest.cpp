#include "ShapeTestSupport.h"

#include "model/contours/NodeTypes.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;

class ShapeHitTest : public ShapeTest {};

// Squares at (0,0) and (12,0), side 10: nodes at x 0, 10 and 12, 22.
TEST_F(ShapeHitTest, NearestNodeOfTheTypeWithinTheToleranceOverEveryContour)
{
    mvShape shape = mvShape::createInstance();
    const mvContour left = square(0, 0, 10);
    const mvContour right = square(12, 0, 10);
    shape.addContours({left, right});
    struct Case {
        QPointF point;
        int typeMask;
        double tolerance;
        mvNode expected;
    };
    const Case cases[] = {
        {{10.9, 0}, NodeType::On, 2, left.at(1)},   // the nearer one, though the later contour hits too
        {{11.2, 0}, NodeType::On, 2, right.at(0)},  // the later contour's node is nearer
        {{12, 3}, NodeType::On, 3, right.at(0)},    // the tolerance is inclusive
        {{12, 3.5}, NodeType::On, 3, mvNode()},     // nothing within reach
        {{12, 0}, NodeType::Off | NodeType::Curve, 5, mvNode()}, // no node of the type
    };
    for (const Case &c : cases) {
        mvNode hit;
        const bool found = shape.hitTestContours(c.point, hit, c.typeMask, c.tolerance);
        EXPECT_EQ(found, !c.expected.isNull()) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(hit, c.expected) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(ShapeHitTest, AMissLeavesTheOutputNodeAndANullShapeHitsNothing)
{
    mvShape shape = mvShape::createInstance();
    shape.addContour(square(0, 0, 10));
    const mvNode earlier = shape.shapeData().contours().first().at(2);
    mvNode hit = earlier;
    EXPECT_FALSE(shape.hitTestContours(QPointF(50, 50), hit, NodeType::AnyNodeMask, 1));
    EXPECT_EQ(hit, earlier);
    EXPECT_FALSE(mvShape().hitTestContours(QPointF(0, 0), hit, NodeType::AnyNodeMask, 100));
}

} // namespace
