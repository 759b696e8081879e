#include "ClipperReference.h"
#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// Uniform numbers from mt19937's fixed sequence (the standard distributions vary between libraries).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    double uniform(double lo, double hi) { return lo + (hi - lo) * (engine_() / 4294967296.0); }
    int below(int n) { return int(engine_() % std::uint32_t(n)); }
    bool coin() { return (engine_() & 1) != 0; }

private:
    std::mt19937 engine_;
};

enum class Family { Free, Grid };

// A few circles and rectangles; the grid family puts them on a coarse grid so that edges are
// shared, overlap along lines and meet at common corners.
bm::PathPtr randomShapes(std::uint32_t seed, Family family, bool mixedDirections)
{
    Dice dice(seed);
    bm::PathPtr path(bm_path_new());
    const int count = 2 + dice.below(4);
    const auto coord = [&](double lo, double hi) {
        const double v = dice.uniform(lo, hi);
        return family == Family::Grid ? std::round(v / 50) * 50 : v;
    };
    for (int i = 0; i < count; ++i) {
        const bool clockwise = !mixedDirections || dice.below(4) != 0;
        // One draw per statement: the order of the draws must not depend on the compiler.
        if (dice.coin()) {
            const double x = coord(0, 600);
            const double y = coord(0, 600);
            const double w = coord(50, 400);
            const double h = coord(50, 400);
            kerneltest::addRect(path.get(), x, y, x + w, y + h, clockwise);
        } else {
            const int segments = 4 + dice.below(13);
            const double cx = coord(100, 600);
            const double cy = coord(100, 600);
            const double r = coord(50, 300);
            kerneltest::addCircle(path.get(), cx, cy, r, segments, clockwise);
        }
    }
    return path;
}

struct PropertyCase {
    const char *name;
    Family family;
    bool mixedDirections;
    bool nonZero;
};

void checkAgainstClipper(std::uint32_t seed, const PropertyCase &c)
{
    bm::PathPtr source = randomShapes(seed, c.family, c.mixedDirections);
    bm_path_setFillRule(source.get(), c.nonZero);
    bm::PathPtr result(bm_path_resolve(source.get(), 0));
    ASSERT_EQ(bm::pathTakeError(), 0) << c.name << " seed " << seed;
    const double expected = kerneltest::clipperFilledArea(source.get(), c.nonZero, 256);
    if (!result) {
        EXPECT_NEAR(expected, 0, 1) << c.name << " seed " << seed;
        return;
    }
    const std::string shape = kerneltest::checkResolvedShape(result.get());
    EXPECT_TRUE(shape.empty()) << c.name << " seed " << seed << ": " << shape;
    const double actual = -kerneltest::signedArea(result.get());
    EXPECT_NEAR(actual, expected, 0.005 * expected + 1) << c.name << " seed " << seed << "\n"
                                                        << kerneltest::describe(result.get());
}

} // namespace

TEST(KernelResolveProperty, AreaMatchesClipperUnion)
{
    if (!kerneltest::haveClipper())
        GTEST_SKIP() << "Clipper is not installed";
    const PropertyCase cases[] = {
        {"free clockwise", Family::Free, false, true},
        {"free mixed", Family::Free, true, true},
        {"free even-odd", Family::Free, true, false},
        {"grid clockwise", Family::Grid, false, true},
        {"grid mixed", Family::Grid, true, true},
        {"grid even-odd", Family::Grid, true, false},
    };
    for (const PropertyCase &c : cases)
        for (std::uint32_t seed = 1; seed <= 60; ++seed)
            checkAgainstClipper(seed, c);
}
