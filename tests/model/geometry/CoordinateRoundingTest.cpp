#include "model/geometry/CoordinateRounding.h"

#include <gtest/gtest.h>

TEST(CoordinateRounding, OnAtStartAndSetFromThePackageOption)
{
    EXPECT_TRUE(coordinateRoundingSwitch());
    const struct {
        int option;
        bool on;
    } cases[] = {{0, false}, {1, true}, {2, false}, {1, true}};
    for (const auto &c : cases) {
        setCoordinateRoundingFromOption(c.option);
        EXPECT_EQ(coordinateRoundingSwitch(), c.on) << c.option;
        EXPECT_EQ(nodeRoundingSwitch(), c.on);
    }
}

TEST(CoordinateRounding, GuardsRestoreInNestingOrder)
{
    setCoordinateRoundingSwitch(true);
    {
        CoordinateRoundingGuard off(false);
        EXPECT_FALSE(coordinateRoundingSwitch());
        {
            NodeRoundingGuard on(true);
            EXPECT_TRUE(coordinateRoundingSwitch());
        }
        EXPECT_FALSE(coordinateRoundingSwitch());
    }
    EXPECT_TRUE(coordinateRoundingSwitch());
}
