#include "brelmark/records/Guide.h"

#include <gtest/gtest.h>

TEST(Guide, OrientationWithinTheCoincidentTolerance)
{
    const struct { bm::Point p0, p1; bool horizontal, vertical; } cases[] = {
        {{0, 100}, {500, 100.000001}, true, false},
        {{0, 100}, {500, 100.1}, false, false},
        {{250, 0}, {250.000009, 1000}, false, true},
        {{250, 0}, {250.00002, 1000}, false, false},
        {{7, 7}, {7, 7}, true, true}, // a degenerate guide is both
    };
    for (const auto &c : cases) {
        bm::Guide g;
        g.p0 = c.p0;
        g.p1 = c.p1;
        EXPECT_EQ(g.isHorizontal(), c.horizontal) << c.p1.x << "," << c.p1.y;
        EXPECT_EQ(g.isVertical(), c.vertical) << c.p1.x << "," << c.p1.y;
    }
}
