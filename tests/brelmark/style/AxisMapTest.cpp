#include "brelmark/style/Axes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

bm::Axis weightAxis()
{
    bm::Axis axis("wght");
    axis.name = "Weight";
    axis.shortName = "wt";
    axis.minimum = 100;
    axis.defaultValue = 400;
    axis.maximum = 900;
    return axis;
}

TEST(AxisMap, StraightAndMappedConversions)
{
    bm::Axis straight = weightAxis();
    bm::Axis mapped = weightAxis();
    // Mapped 0.5 stands for plain 0.25: 400 + 500 * 0.25 = 525.
    mapped.setNormalizedMap({{-1, -1}, {0, 0}, {0.5, 0.25}, {1, 1}});
    struct Case {
        const bm::Axis &axis;
        double normalized;
        double user;
    };
    const Case cases[] = {
        {straight, -1, 100}, {straight, -0.5, 250}, {straight, 0, 400}, {straight, 0.6, 700}, {straight, 1, 900},
        {mapped, 0.5, 525},  {mapped, 0.25, 462.5}, // halfway from (0, 400) to (0.5, 525)
        {mapped, 0.75, 712.5},                      // halfway from (0.5, 525) to (1, 900)
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(c.axis.fromNormalized(c.normalized), c.user) << c.normalized;
        EXPECT_DOUBLE_EQ(c.axis.toNormalized(c.user), c.normalized) << c.user;
    }
    EXPECT_DOUBLE_EQ(mapped.fromNormalized(2), 900);
    EXPECT_DOUBLE_EQ(straight.toNormalized(1000), 1);
    EXPECT_DOUBLE_EQ(straight.toNormalized(50), -1);
}

TEST(AxisMap, DegenerateSideNormalizesToZero)
{
    bm::Axis axis = weightAxis();
    axis.minimum = 400;
    EXPECT_DOUBLE_EQ(axis.toNormalized(300), 0);
    axis.resetNormalizedMap();
    EXPECT_DOUBLE_EQ(axis.fromNormalized(-0.5), 400);
}

TEST(AxisMap, ValueIndexByRange)
{
    bm::Axis axis = weightAxis();
    axis.values.resize(2);
    axis.values[0].rangeMinimum = 350;
    axis.values[0].rangeMaximum = 450;
    axis.values[1].rangeMinimum = axis.values[1].rangeMaximum = 700;
    EXPECT_EQ(axis.valueIndexAt(350), 0);
    EXPECT_EQ(axis.valueIndexAt(450), 0);
    EXPECT_EQ(axis.valueIndexAt(700), 1);
    EXPECT_EQ(axis.valueIndexAt(500), -1);
}

TEST(AxisMap, LocationNamesFollowTheMap)
{
    bm::Axes axes;
    axes.axes = {weightAxis()};
    axes.axes[0].setNormalizedMap({{-1, -1}, {0, 0}, {0.5, 0.25}, {1, 1}});
    EXPECT_EQ(axes.locationName({0.5}, 2), ":wt=525");
}

} // namespace
