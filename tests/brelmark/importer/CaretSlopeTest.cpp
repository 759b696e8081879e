#include "brelmark/importer/CaretSlope.h"

#include <gtest/gtest.h>

namespace {

TEST(CaretSlope, SmallRisesAndRunsForCommonAngles)
{
    struct SlopeCase {
        double angle;
        int rise;
        int run;
    };
    // 12°: slope tan(78°) = 4.7046, two decimals 4.70; runs 2, 3 and 10 come ever closer
    // (9/2, 14/3, 47/10), 47/10 exactly. 10°: tan(80°) = 5.6713 ≈ 17/3.
    const SlopeCase cases[] = {
        {0, 1, 0},    {0.005, 1, 0}, {45, 1, 1},    {-12, 47, -10}, {12, 47, 10},
        {10, 17, 3},  {-8, 121, -17}, {30, 19, 11}, {89.5, 0, 1},   {-89.5, 0, -1},
    };
    for (const SlopeCase &c : cases) {
        int rise = 0;
        int run = 0;
        bm::caretSlopeFromAngle(c.angle, rise, run);
        EXPECT_EQ(rise, c.rise) << c.angle;
        EXPECT_EQ(run, c.run) << c.angle;
    }
}

} // namespace
