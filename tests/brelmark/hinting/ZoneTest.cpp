#include "brelmark/hinting/Zone.h"

#include "brelmark/geometry/pens/Transfer.h"

#include <gtest/gtest.h>

namespace {

bm::Zone zoneAt(double position, double width, bool top)
{
    bm::Zone zone;
    zone.position = position;
    zone.width = width;
    zone.top = top;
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
        {"gap of one, no tolerance", zoneAt(100, 20, true), zoneAt(121, 20, true), 0, false, false},
        {"gap of one, tolerance one", zoneAt(100, 20, true), zoneAt(121, 20, true), 1, true, false},
        {"the other zone below", zoneAt(121, 20, true), zoneAt(100, 20, true), 1, true, false},
        // A bottom zone at 0 with width 20 covers [-20, 0]; a top zone at -5 with width 3 covers [-5, -2].
        {"a bottom zone around a top zone", zoneAt(0, 20, false), zoneAt(-5, 3, true), 0, false, true},
        // A negative width flips the ends: [80, 100] touches [100, 110].
        {"negative width", zoneAt(100, -20, true), zoneAt(100, 10, true), 0, false, true},
        {"far apart", zoneAt(0, 10, true), zoneAt(500, 10, true), 10, false, false},
    };
    for (const auto &c : cases) {
        bool near = true;
        bool overlap = true;
        EXPECT_EQ(c.a.isNear(c.b, c.tolerance, near, overlap), c.near || c.overlap) << c.what;
        EXPECT_EQ(near, c.near) << c.what;
        EXPECT_EQ(overlap, c.overlap) << c.what;
    }
}

TEST(Zone, IntValues)
{
    const struct {
        const char *what;
        bm::Zone zone;
        std::int32_t bottom;
        std::int32_t top;
    } cases[] = {
        {"top zone of negative width", zoneAt(500, -12, true), 488, 500},
        {"bottom zone", zoneAt(0, 15, false), -15, 0},
        // 100.5 -> 101, 110.9 -> 111
        {"top zone rounded", zoneAt(100.5, 10.4, true), 101, 111},
        // -20.5 -> -21 on both edges
        {"empty bottom zone rounded away from zero", zoneAt(-20.5, 0, false), -21, -21},
    };
    for (const auto &c : cases) {
        std::int32_t bottom = 0;
        std::int32_t top = 0;
        c.zone.intValues(bottom, top);
        EXPECT_EQ(bottom, c.bottom) << c.what;
        EXPECT_EQ(top, c.top) << c.what;
    }
}

namespace {

class ZoneRecorder : public bm::Transfer {
public:
    int calls = 0;
    double position = 0;
    double width = 0;
    int type = -1;
    bool type1 = false;
    bool family = false;
    const bm::Zone *received = nullptr;
    bm::StemProgram program;

    void zone(double p, double w, std::uint8_t t, bool t1, bool f, const bm::Zone &z,
              const bm::StemProgram &prog) override
    {
        ++calls;
        position = p;
        width = w;
        type = t;
        type1 = t1;
        family = f;
        received = &z;
        program = prog;
    }
};

} // namespace

TEST(Zone, TransferPassesTheZoneAndItsProgram)
{
    bm::Zone base = zoneAt(0, 15, false);
    base.program = {{2, 30}, {3, 48}};
    ZoneRecorder pen;
    base.transferTo(pen, true, false);
    EXPECT_EQ(pen.calls, 1);
    EXPECT_EQ(pen.position, 0);
    EXPECT_EQ(pen.width, 15);
    EXPECT_EQ(pen.type, 0);
    EXPECT_TRUE(pen.type1);
    EXPECT_FALSE(pen.family);
    EXPECT_EQ(pen.received, &base);
    EXPECT_EQ(pen.program, base.program);
}
