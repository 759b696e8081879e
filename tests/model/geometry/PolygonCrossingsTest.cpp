#include "model/geometry/PolygonCrossings.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PolygonSelfIntersections, ReportsCrossingEdges)
{
    std::vector<PolygonCrossing> crossings;
    polygonSelfIntersections({{0, 0}, {10, 10}, {12, 0}, {-2, 10}}, crossings);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_DOUBLE_EQ(crossings[0].firstParam, 2.5); // edge 2 comes first by its smallest x
    EXPECT_DOUBLE_EQ(crossings[0].secondParam, 0.5);
    EXPECT_EQ(crossings[0].point, QPointF(5, 5));
}

TEST(PolygonSelfIntersections, SilentCases)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<QPointF>> polygons = {
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},          // bow-tie edges share both x extremes
        {{0, 0}, {10, 0}, {12, 6}, {5, 10}, {-2, 6}}, // convex
        {},
        {{3, 3}},
        {{0, 0}, {nan, 10}, {12, 0}, {-2, 10}},
    };
    for (const auto &polygon : polygons) {
        std::vector<PolygonCrossing> crossings;
        polygonSelfIntersections(polygon, crossings);
        EXPECT_TRUE(crossings.empty()) << "polygon of " << polygon.size() << " points";
    }
}

TEST(PolygonSelfIntersections, AppendsToTheList)
{
    std::vector<PolygonCrossing> crossings(1);
    // A zig-zag whose long closing edge crosses three others.
    polygonSelfIntersections({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {35, 5}, {-5, 5}}, crossings);
    ASSERT_EQ(crossings.size(), 4u);
    EXPECT_EQ(crossings[0].point, QPointF());
    const QPointF expected[] = {{5, 5}, {15, 5}, {25, 5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(crossings[i + 1].point, expected[i]);
        EXPECT_DOUBLE_EQ(crossings[i + 1].firstParam, 4 + (1 - (expected[i].x() + 5) / 40));
        EXPECT_DOUBLE_EQ(crossings[i + 1].secondParam, i + 0.5);
    }
}
