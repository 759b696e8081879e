#include "brelmark/hinting/Zone.h"

#include <gtest/gtest.h>

namespace {

bm::Zone zoneAt(double position, double width, std::int32_t type)
{
    bm::Zone zone;
    zone.position = position;
    zone.width = width;
    zone.type = type;
    return zone;
}

} // namespace

TEST(Zone, IsNear)
{
    const struct {
        const char *what;
        bm::Zone a;
        bm::Zone b;
        double tolerance;
        bool near;
        bool overlap;
    } cases[] = {
        // [100, 120] and [121, 141]: the gap 1 is not below 2 * 0 + 1.
        {"gap of one, no tolerance", zoneAt(100, 20, 1), zoneAt(121, 20, 1), 0, false, false},
        {"gap of one, tolerance one", zoneAt(100, 20, 1), zoneAt(121, 20, 1), 1, true, false},
        {"the other zone below", zoneAt(121, 20, 1), zoneAt(100, 20, 1), 1, true, false},
        // Type 0 at 0 with width 20 covers [-20, 0]; type 1 at -5 with width 3 covers [-5, -2].
        {"a bottom zone around a top zone", zoneAt(0, 20, 0), zoneAt(-5, 3, 1), 0, false, true},
        // A negative width flips the ends: [80, 100] touches [100, 110].
        {"negative width", zoneAt(100, -20, 1), zoneAt(100, 10, 1), 0, false, true},
        {"far apart", zoneAt(0, 10, 1), zoneAt(500, 10, 1), 10, false, false},
    };
    for (const auto &c : cases) {
        bool near = true;
        bool overlap = true;
        EXPECT_EQ(c.a.isNear(c.b, c.tolerance, near, overlap), c.near || c.overlap) << c.what;
        EXPECT_EQ(near, c.near) << c.what;
        EXPECT_EQ(overlap, c.overlap) << c.what;
    }
}
