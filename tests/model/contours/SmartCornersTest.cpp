#include "model/contours/Contour.h"
#include "model/contours/SmartCorners.h"
#include "model/geometry/CoordinateRounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

bool enabledFlag(const mvNode &node) { return radiusObject(node).flag(QStringLiteral("__attr_is_smart_enbl")); }

TEST(SmartCorners, RadiusLivesInALinkedObject)
{
    mvNode node(QPointF(10, 20), NodeType::On);
    node.setSmartAngleR(12);
    EXPECT_EQ(node.nodeState(), 0x4001);
    EXPECT_TRUE(node.isSmartAngle());
    EXPECT_EQ(node.smartAngleR(), 12);
    ASSERT_FALSE(radiusObject(node).isNull());
    EXPECT_TRUE(enabledFlag(node));
    EXPECT_TRUE(node.nodeImpl()->refersTo(radiusObject(node).impl()));
    EXPECT_EQ(radiusProperty(node).value(), 12);

    node.setSmartAngleR(7);
    EXPECT_EQ(radiusProperty(node).value(), 7) << "the same object takes the new radius";
}

TEST(SmartCorners, DisablingKeepsTheRadius)
{
    mvNode node(QPointF(0, 0), NodeType::On);
    node.setSmartAngleR(30);
    EXPECT_TRUE(node.setSmartAngleEnbl(false));
    EXPECT_FALSE(node.isSmartAngle());
    EXPECT_EQ(node.smartAngleR(), 0);
    EXPECT_FALSE(enabledFlag(node));
    EXPECT_TRUE(node.setSmartAngleEnbl(true));
    EXPECT_EQ(node.smartAngleR(), 30);
    EXPECT_TRUE(enabledFlag(node));
}

TEST(SmartCorners, EnablingOnlyActsOnAChange)
{
    mvNode plain(QPointF(0, 0), NodeType::On);
    EXPECT_FALSE(plain.setSmartAngleEnbl(false, false));
    EXPECT_TRUE(radiusObject(plain).isNull());
    EXPECT_TRUE(plain.setSmartAngleEnbl(false, true));
    EXPECT_TRUE(radiusObject(plain).isNull()) << "disabling makes no radius object";

    EXPECT_TRUE(plain.setSmartAngleEnbl(true, false));
    EXPECT_FALSE(radiusObject(plain).isNull());
    EXPECT_EQ(plain.smartAngleR(), 0);
}

TEST(SmartCorners, OnlyOnCurveNodesCarryCorners)
{
    mvNode handle(QPointF(0, 0), NodeType::Off, NodeKind::ExtraLast);
    EXPECT_FALSE(handle.isSmartAngle());
    handle.setSmartAngleR(5);
    EXPECT_EQ(handle.smartAngleR(), 0);
}

TEST(SmartCorners, NanRadiusReadsAsZero)
{
    mvNode node(QPointF(0, 0), NodeType::On);
    node.setSmartAngleR(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(node.smartAngleR(), 0);
}

TEST(SmartCorners, CloneCarriesTheRadiusInANewObject)
{
    mvNode node(QPointF(0, 0), NodeType::On);
    node.setSmartAngleR(9);
    const mvNode copy(node.clone());
    EXPECT_EQ(copy.smartAngleR(), 9);
    EXPECT_NE(radiusObject(copy), radiusObject(node));
}

// Line (0,0) to the corner (100,0), then a cubic to (200,100).
mvContour lineThenCubic()
{
    const mvNodeList nodes = {mvNode(0, 0, NodeType::On), mvNode(100, 0, NodeType::On), mvNode(100, 40, NodeType::Curve),
                              mvNode(160, 100, NodeType::Curve), mvNode(200, 100, NodeType::On)};
    return mvContour(nodes, false);
}

TEST(SmartCorners, SmartSharpReshapesOnlyTheCubicSide)
{
    const CoordinateRoundingGuard exact(false);
    const struct {
        double tension;
        QPointF nearHandle;
        QPointF farHandle;
    } cases[] = {
        // The far handle's line lengthened by 1.2 from (200,100) ends at F = (152,100).
        {0.6, QPointF(131.2, 60), QPointF(171.2, 100)},
        {1.0, QPointF(152, 100), QPointF(152, 100)},
    };
    for (const auto &c : cases) {
        mvContour contour = lineThenCubic();
        mvNode corner = contour.at(1);
        EXPECT_TRUE(setSmartSharp(corner, c.tension));
        EXPECT_EQ(contour.at(0).position(), QPointF(0, 0));
        EXPECT_NEAR(contour.at(2).x(), c.nearHandle.x(), 1e-9);
        EXPECT_NEAR(contour.at(2).y(), c.nearHandle.y(), 1e-9);
        EXPECT_NEAR(contour.at(3).x(), c.farHandle.x(), 1e-9);
        EXPECT_NEAR(contour.at(3).y(), c.farHandle.y(), 1e-9);
    }
}

TEST(SmartCorners, SmartSharpLeavesDegenerateSidesAlone)
{
    const mvNodeList nodes = {mvNode(0, 0, NodeType::On), mvNode(0, 0, NodeType::Curve), mvNode(50, 50, NodeType::Curve),
                              mvNode(100, 0, NodeType::On), mvNode(150, 50, NodeType::Curve),
                              mvNode(200, 0, NodeType::Curve), mvNode(200, 0, NodeType::On)};
    mvContour contour(nodes, false);
    mvNode corner = contour.at(3);
    EXPECT_FALSE(setSmartSharp(corner));
    const QPointF unmoved[] = {{0, 0}, {0, 0}, {50, 50}, {100, 0}, {150, 50}, {200, 0}, {200, 0}};
    for (int i = 0; i < contour.nodesCount(); ++i)
        EXPECT_EQ(contour.at(i).position(), unmoved[i]) << i;

    mvNode line = lineThenCubic().at(0);
    EXPECT_FALSE(setSmartSharp(line)) << "no cubic on either side";
}

} // namespace
