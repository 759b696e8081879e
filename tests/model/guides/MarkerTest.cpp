#include "GuideTestSupport.h"

#include "model/guides/MarkerPointImpl.h"

namespace markertest {

using guidetest::GuideTest;

// A marker that counts the change notifications it sends.
class CountingMarkerImpl : public MarkerPointImpl {
public:
    using MarkerPointImpl::MarkerPointImpl;
    void notifyChanged() override { ++notifications; }
    int notifications = 0;
};

TEST_F(GuideTest, FixedMarkerKeepsItsPositionSilently)
{
    auto *impl = new CountingMarkerImpl(7, mvSnaps::MarkerFixed, mvSnaps::HandMarker);
    mvMarkerPoint marker(impl);
    marker.setPosition(9);
    EXPECT_EQ(marker.position(), 7);
    EXPECT_EQ(impl->notifications, 0);
    mvGuideLine line(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    line.setMarkerByPoint(marker, QPointF(50, 0));
    EXPECT_EQ(marker.position(), 7);
}

TEST_F(GuideTest, MarkerFlagsStayInEightBits)
{
    mvMarkerPoint marker = mvMarkerPoint::createInstance();
    EXPECT_EQ(marker.key(), mvSnaps::HandMarker);
    marker.setMarkerFlags(0x1F0);
    EXPECT_EQ(marker.markerFlags(), 0xF0u);
    marker.setMarkerFlags(34);
    marker.setMarkerFlag(16, 16);
    EXPECT_EQ(marker.markerFlags(), 50u);
    marker.setMarkerFlag(48, 0);
    EXPECT_EQ(marker.markerFlags(), 2u);
    marker.setStem(true);
    EXPECT_TRUE(marker.isStem());
    EXPECT_FALSE(marker.isSelected());
}

TEST_F(GuideTest, SwitchingMarkerModeKeepsMarkersInPlace)
{
    mvGuideLine line(QPointF(), QPointF(200, 0), mvSnaps::Horizontal);
    line.setAbsoluteMarkerPos(false);
    mvMarkerPoint marker(0.5, 0, mvSnaps::HandMarker);
    line.addMarker(marker);
    EXPECT_EQ(line.markerPoint(marker), QPointF(100, 0));

    line.setAbsoluteMarkerPos(true);
    EXPECT_DOUBLE_EQ(marker.position(), 100);
    line.setAbsoluteMarkerPos(false);
    EXPECT_DOUBLE_EQ(marker.position(), 0.5);
    EXPECT_DOUBLE_EQ(line.markerFraction(marker), 0.5);
}

// Fractions mean the same whichever way the line stores its markers.
TEST_F(GuideTest, MarkerFractionsInBothModes)
{
    for (bool absolute : {true, false}) {
        mvGuideLine line(QPointF(), QPointF(200, 0), mvSnaps::Horizontal);
        line.setAbsoluteMarkerPos(absolute);
        mvMarkerPoint marker = mvMarkerPoint::createInstance();
        line.setMarkerFraction(marker, 0.25);
        EXPECT_EQ(line.markerPoint(marker), QPointF(50, 0)) << absolute;
        EXPECT_DOUBLE_EQ(line.markerFraction(marker), 0.25) << absolute;
    }
}

// A point off the line places the marker at its foot in both modes.
TEST_F(GuideTest, MarkerByPointProjectsInBothModes)
{
    const struct {
        bool absolute;
        QPointF point;
        double position;
    } cases[] = {{true, {30, 40}, 30}, {false, {30, 40}, 0.15}, {true, {-30, 40}, -30}, {false, {-30, -40}, -0.15}};
    for (const auto &c : cases) {
        mvGuideLine line(QPointF(), QPointF(200, 0), mvSnaps::Horizontal);
        line.setAbsoluteMarkerPos(c.absolute);
        mvMarkerPoint marker = mvMarkerPoint::createInstance();
        line.setMarkerByPoint(marker, c.point);
        EXPECT_DOUBLE_EQ(marker.position(), c.position) << c.absolute << " " << c.point.x();
        EXPECT_EQ(line.markerPoint(marker), QPointF(c.point.x(), 0));
    }
}

TEST_F(GuideTest, MarkersAtTheSamePlaceAreAddedOnce)
{
    mvGuideLine line(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    const int version = line.markersStructVersion();
    mvMarkerPoint first = line.addMarkerAt(QPointF(40, 0), 0, mvSnaps::HandMarker);
    mvMarkerPoint again = line.addMarkerAt(QPointF(40.00005, 3), 0, mvSnaps::AutoMarker);
    EXPECT_FALSE(line.addMarker(mvMarkerPoint(40.00005, 0, mvSnaps::HandMarker)));

    ASSERT_EQ(line.markers().size(), 1);
    EXPECT_EQ(line.markers().first(), first);
    EXPECT_EQ(line.markersStructVersion(), version + 1);
    EXPECT_TRUE(line.impl()->refersTo(first.impl()));
    EXPECT_FALSE(again.isNull());
    EXPECT_FALSE(line.impl()->refersTo(again.impl()));
}

TEST_F(GuideTest, RemovingMarkersByKeyRaisesTheVersionPerMarker)
{
    mvGuideLine line(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    line.addMarkerAt(QPointF(10, 0), 0, mvSnaps::AutoMarker);
    mvMarkerPoint hand = line.addMarkerAt(QPointF(20, 0), 0, mvSnaps::HandMarker);
    line.addMarkerAt(QPointF(30, 0), 0, mvSnaps::AutoMarker);
    const int version = line.markersStructVersion();

    line.removeMarkersByKey(mvSnaps::AutoMarker);

    EXPECT_EQ(line.markers(), QList<mvMarkerPoint>{hand});
    EXPECT_EQ(line.markersStructVersion(), version + 2);
    EXPECT_FALSE(line.removeMarker(mvMarkerPoint::createInstance()));
    EXPECT_EQ(line.markersStructVersion(), version + 3);
}

TEST_F(GuideTest, MarkerInfosFilterByKeyAndSort)
{
    mvGuideLine line(QPointF(0, 5), QPointF(100, 5), mvSnaps::Horizontal);
    line.addMarkerAt(QPointF(60, 5), mvSnaps::FillsShape, mvSnaps::AutoMarker);
    line.addMarkerAt(QPointF(20, 5), 0, mvSnaps::HandMarker);
    line.addMarkerAt(QPointF(40, 5), 0, mvSnaps::AutoMarker);

    QList<MarkerInfo> infos;
    line.markerInfos(infos, mvSnaps::AutoMarker, true);
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos.at(0).point, QPointF(40, 5));
    EXPECT_EQ(infos.at(1).markerFlags, mvSnaps::FillsShape);
    EXPECT_EQ(infos.at(1).aux, 0u);

    QList<MarkerInfo> mapped;
    line.markerInfosMapped(mapped, mvSnaps::AnyKeyMarker, QTransform::fromTranslate(1, 1), false);
    ASSERT_EQ(mapped.size(), 3);
    EXPECT_EQ(mapped.at(0).point, QPointF(21, 6));
}

} // namespace markertest
