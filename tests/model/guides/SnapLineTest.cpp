#include "GuideTestSupport.h"

#include "model/geometry/CoordinateRounding.h"

#include <cmath>

namespace snaplinetest {

using guidetest::GuideTest;

TEST_F(GuideTest, DefaultLineGeometry)
{
    mvGuideLine line = mvGuideLine::createInstance();
    EXPECT_EQ(line.vectorPoint(), QPointF(100, 0));
    EXPECT_EQ(line.angle(), 0);
    EXPECT_EQ(line.length(), 100);
    EXPECT_EQ(line.linef(), QLineF(0, 0, 100, 0));
    EXPECT_EQ(line.extPosition(), 0);
    EXPECT_FALSE(line.haveExtLine());
    EXPECT_EQ(line.snapFlags(), 0x80u);
    EXPECT_EQ(line.style(), gsUndefined);
    EXPECT_FALSE(line.hasColor());
}

TEST_F(GuideTest, DirectionAngleFollowsTheModelAxis)
{
    const struct {
        QPointF vector;
        double radians;
    } cases[] = {{{0, 50}, M_PI_2}, {{0, -50}, -M_PI_2}, {{-50, 0}, M_PI}, {{50, 50}, M_PI_4}};
    for (const auto &c : cases) {
        mvGuideLine line(QPointF(10, 10), QPointF(10, 10) + c.vector, 0);
        EXPECT_NEAR(line.angle(), c.radians, 1e-12) << c.vector.x() << "," << c.vector.y();
    }
}

TEST_F(GuideTest, SameVectorChangesOnlyTheLength)
{
    auto *impl = guidetest::countingHorizontal(QPointF(0, 0));
    mvGuideLine line(impl);
    impl->notifications = 0;
    line.setVectorByPoint(QPointF(100, 0), false, false);
    EXPECT_EQ(impl->notifications, 0);
    EXPECT_EQ(impl->length, 100);
    line.setVectorByPoint(QPointF(0, 40), false, false);
    EXPECT_EQ(impl->notifications, 1);
    EXPECT_EQ(line.vectorPoint(), QPointF(0, 40));
    EXPECT_DOUBLE_EQ(impl->angle, 270); // Qt measures with y up
}

TEST_F(GuideTest, ExtensionPositionRoundsHalvesAwayAndZeroDrops)
{
    CoordinateRoundingGuard rounding(true);
    mvGuideLine line(QPointF(), QPointF(100, 0), 0);
    EXPECT_EQ(line.setExtPosition(2.5, true), 0);
    EXPECT_NEAR(line.extPosition(), 3, 1e-9);
    EXPECT_TRUE(line.isExtOnPositiveSide());
    line.setExtPosition(-2.5, true);
    EXPECT_NEAR(line.extPosition(), -3, 1e-9);
    EXPECT_TRUE(line.isExtOnNegativeSide());
    EXPECT_NEAR(line.extLinef().p1().y(), -3, 1e-9);
    line.setExtPosition(0, false);
    EXPECT_FALSE(line.haveExtLine());
    EXPECT_EQ(line.extPoint(), QPointF());
}

TEST_F(GuideTest, MoveToKeepsKeptGuidesOnTheirAxis)
{
    const struct {
        uint flags;
        int style;
        QPointF expected;
    } cases[] = {{mvSnaps::Vertical, gsPageGuideline, {5, 0}},
                 {mvSnaps::Horizontal, gsPageGuideline, {0, 7}},
                 {mvSnaps::Vertical, gsSmartPosition, {5, 7}},
                 {mvSnaps::Vector, gsPageGuideline, {5, 7}}};
    for (const auto &c : cases) {
        mvGuideLine line(QPointF(), QPointF(0, 100), c.flags, c.style);
        line.moveTo(QPointF(5, 7), false, false);
        EXPECT_EQ(line.centerPoint(), c.expected) << c.flags << " " << c.style;
    }
}

TEST_F(GuideTest, MoveToWithKeptVectorPointAndExtension)
{
    mvGuideLine line(QPointF(), QPointF(100, 100), mvSnaps::Vector);
    line.setExtPosition(10, false);
    line.moveTo(QPointF(20, 0), true, false);
    EXPECT_EQ(line.centerPoint(), QPointF(20, 0));
    EXPECT_EQ(line.vectorPoint(), QPointF(100, 100));
    EXPECT_NEAR(line.extPoint().x(), 20 - 10 * M_SQRT1_2, 1e-9);
}

TEST_F(GuideTest, NumericExpressionMovesHorizontalAndVerticalLines)
{
    mvGuideLine horizontal(QPointF(0, 10), QPointF(100, 10), mvSnaps::Horizontal);
    horizontal.setExpression(QStringLiteral("12.5"), false);
    EXPECT_EQ(horizontal.centerPoint(), QPointF(0, 12.5));
    EXPECT_FALSE(horizontal.hasExpression());

    mvGuideLine slanted(QPointF(0, 10), QPointF(100, 10), mvSnaps::Vector);
    slanted.setExpression(QStringLiteral("12.5"), false);
    EXPECT_EQ(slanted.expression().expression(), QStringLiteral("12.5"));
    EXPECT_FALSE(slanted.hasExpression()); // only horizontal and vertical lines use one

    mvGuideLine vertical(QPointF(3, 0), QPointF(3, 100), mvSnaps::Vertical);
    vertical.setExpression(QStringLiteral("xHeight + 2"), false);
    EXPECT_TRUE(vertical.isVerticalExpression());
    EXPECT_EQ(vertical.centerPoint(), QPointF(3, 0));
}

TEST_F(GuideTest, ShortGuidelineIsClippedAroundItsMarker)
{
    mvGuideLine line(QPointF(0, 50), QPointF(100, 50), mvSnaps::Horizontal | mvSnaps::ShortGuideline);
    line.addMarkerAt(QPointF(100, 50), 0, mvSnaps::HandMarker);
    line.lineImpl()->update();
    EXPECT_TRUE(line.isShortGuideline());
    EXPECT_EQ(line.constraintRect(), QRectF(QPointF(50, 0), QPointF(150, 100)));
    EXPECT_EQ(line.linef(), QLineF(50, 50, 150, 50));
}

TEST_F(GuideTest, RefreshKeepsAHorizontalLineHorizontal)
{
    mvGuideLine line(QPointF(), QPointF(30, 40), mvSnaps::Horizontal);
    line.lineImpl()->update();
    EXPECT_EQ(line.vectorPoint(), QPointF(50, 0));
}

TEST_F(GuideTest, RefreshReplacesADeadBoundBaseNodeWhereItWas)
{
    mvGuideLine line(QPointF(), QPointF(100, 0), mvSnaps::Vector);
    auto *followed = new guidetest::FollowingNodeImpl(QPointF(4, 6), NodeType::On);
    line.attachBaseNode(mvNode(followed), true);
    EXPECT_EQ(line.vectorPoint(), QPointF(100, 0));
    followed->targetAlive = false;

    line.lineImpl()->update();

    EXPECT_EQ(line.center().typeId(), ModelType::Node);
    EXPECT_EQ(line.centerPoint(), QPointF(4, 6));
    EXPECT_TRUE(line.impl()->refersTo(line.center().impl()));
}

TEST_F(GuideTest, PositionAttributeIsTheBasePoint)
{
    mvGuideLine line(QPointF(1, 2), QPointF(101, 2), mvSnaps::Horizontal);
    line.setProperty(QStringLiteral("position"), QPointF(5, 9));
    QPointF position;
    EXPECT_TRUE(line.getProperty(QStringLiteral("position"), position));
    EXPECT_EQ(position, QPointF(5, 9));
    EXPECT_EQ(line.vectorPoint(), QPointF(105, 9));
}

TEST_F(GuideTest, RelativeAngleModeNeedsAVectorBaseNode)
{
    mvGuideLine line(QPointF(), QPointF(100, 0), mvSnaps::Vector);
    line.setAngleMode(mvSnaps::AngleVector);
    EXPECT_EQ(line.angleMode(), mvSnaps::AngleAbsolute);
}

TEST_F(GuideTest, AngleAndLengthPlaceTheVector)
{
    mvGuideLine line(QPointF(10, 10), QPointF(110, 10), mvSnaps::Vector);
    line.setAngle(M_PI_2, false);
    EXPECT_NEAR(line.vectorPoint().x(), 10, 1e-9);
    EXPECT_NEAR(line.vectorPoint().y(), 110, 1e-9);
    line.setLength(50, false);
    EXPECT_NEAR(line.vectorPoint().y(), 60, 1e-9);
}

TEST_F(GuideTest, ParametersAlongTheLine)
{
    mvGuideLine line(QPointF(10, 0), QPointF(10, 100), mvSnaps::Vertical);
    EXPECT_DOUBLE_EQ(line.parameterAt(QPointF(3, 50)), 0.5);
    EXPECT_EQ(line.pointAt(0.25), QPointF(10, 25));
    EXPECT_DOUBLE_EQ(line.signedDistanceAlong(QPointF(0, -30)), -30);
}

TEST_F(GuideTest, SnapshotRestoresGeometryAndMarkers)
{
    mvGuideLine line(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    line.addMarkerAt(QPointF(40, 0), 0, mvSnaps::HandMarker);
    const SnapLineMemento state = line.takeSnapshot(true);
    line.moveBy(QPointF(0, 30), false);
    line.removeMarker(line.markers().first());

    line.restoreSnapshot(state, true);

    EXPECT_EQ(line.centerPoint(), QPointF());
    ASSERT_EQ(line.markers().size(), 1);
    EXPECT_EQ(line.markers().first().position(), 40);
}

TEST_F(GuideTest, EqualLinesCompareEqual)
{
    mvGuideLine a(QPointF(1, 2), QPointF(101, 2), mvSnaps::Horizontal);
    mvGuideLine b(QPointF(1, 2), QPointF(101, 2), mvSnaps::Horizontal);
    EXPECT_TRUE(a.impl()->isEqual(b));
    b.setName(QStringLiteral("x"));
    EXPECT_FALSE(a.impl()->isEqual(b));
}

} // namespace snaplinetest
