#include "AreaReference.h"
#include "KernelTestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

enum class Family {
    Free,       // circles and rectangles anywhere
    Grid,       // on a grid of 50: shared edges, lines overlapping lines, common corners
    Copies,     // on a grid of 100, with exact (sometimes reversed) copies of earlier contours
    Rotated,    // rectangles at any angle among the circles
    Tangent,    // on a grid of 25: circles that touch circles and edges
    Stars,      // self-intersecting polygons on a grid of 50
    Blobs,      // closed runs of random cubics, crossing themselves
    FarBlobs,   // the same, far from the origin
};

double gridded(Dice &dice, double lo, double hi, double grid)
{
    const double v = dice.uniform(lo, hi);
    return grid > 0 ? std::round(v / grid) * grid : v;
}

void addRotatedRect(bm_path *path, Dice &dice, bool clockwise)
{
    const double cx = dice.uniform(100, 600);
    const double cy = dice.uniform(100, 600);
    const double angle = dice.uniform(0, 3.14159);
    const double w = dice.uniform(20, 300);
    const double h = dice.uniform(20, 300);
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<bm_point> corners{{cx + c * w - s * h, cy + s * w + c * h},
                                  {cx - c * w - s * h, cy - s * w + c * h},
                                  {cx - c * w + s * h, cy - s * w - c * h},
                                  {cx + c * w + s * h, cy + s * w - c * h}};
    if (!clockwise)
        std::swap(corners[1], corners[3]);
    kerneltest::addPolygon(path, corners);
}

void addStar(bm_path *path, Dice &dice)
{
    const int n = 3 + dice.below(8);
    std::vector<bm_point> points;
    for (int k = 0; k < n; ++k) {
        const double x = gridded(dice, 0, 600, 50);
        const double y = gridded(dice, 0, 600, 50);
        points.push_back({x, y});
    }
    kerneltest::addPolygon(path, points);
}

void addBlob(bm_path *path, Dice &dice, double offset)
{
    const int n = 2 + dice.below(5);
    const double x0 = dice.uniform(0, 600) + offset;
    const double y0 = dice.uniform(0, 600) + offset;
    bm_path_moveTo(path, {x0, y0});
    for (int k = 0; k < n; ++k) {
        const double ax = dice.uniform(0, 600) + offset;
        const double ay = dice.uniform(0, 600) + offset;
        const double bx = dice.uniform(0, 600) + offset;
        const double by = dice.uniform(0, 600) + offset;
        const double x = k + 1 == n ? x0 : dice.uniform(0, 600) + offset;
        const double y = k + 1 == n ? y0 : dice.uniform(0, 600) + offset;
        bm_path_curveTo(path, {ax, ay}, {bx, by}, {x, y});
    }
    bm_path_closeContour(path);
}

// Circles and rectangles (or the family's own shapes), one random draw per statement so that the
// shapes do not depend on the compiler.
bm::PathPtr randomShapes(Family family, std::uint32_t seed, bool mixedDirections)
{
    Dice dice(seed * 7919 + std::uint32_t(family));
    bm::PathPtr path(bm_path_new());
    const int count = 2 + dice.below(5);
    if (family == Family::Stars || family == Family::Blobs || family == Family::FarBlobs) {
        for (int i = 0; i < count; ++i) {
            if (family == Family::Stars)
                addStar(path.get(), dice);
            else
                addBlob(path.get(), dice, family == Family::FarBlobs ? 123456.789 : 0);
        }
        return path;
    }
    const double grid = family == Family::Grid ? 50 : family == Family::Copies ? 100 : family == Family::Tangent ? 25 : 0;
    for (int i = 0; i < count; ++i) {
        const bool clockwise = !mixedDirections || dice.below(4) != 0;
        const int kind = dice.below(3);
        if (family == Family::Copies && i > 0 && dice.coin()) {
            bm::PathPtr copy(bm_path_clone(path.get()));
            if (dice.coin())
                bm_contour_reverse(copy->contours);
            bm_path_appendContour(path.get(), copy->contours);
            continue;
        }
        if (kind == 0) {
            const double x = gridded(dice, 0, 600, grid);
            const double y = gridded(dice, 0, 600, grid);
            const double w = gridded(dice, 50, 400, grid);
            const double h = gridded(dice, 50, 400, grid);
            kerneltest::addRect(path.get(), x, y, x + w, y + h, clockwise);
        } else if (kind == 1 || family != Family::Rotated) {
            const int segments = 3 + dice.below(14);
            const double cx = gridded(dice, 100, 600, grid);
            const double cy = gridded(dice, 100, 600, grid);
            const double r = gridded(dice, 25, 300, grid);
            kerneltest::addCircle(path.get(), cx, cy, r > 0 ? r : 25, segments, clockwise);
        } else {
            addRotatedRect(path.get(), dice, clockwise);
        }
    }
    return path;
}

struct ShapeCase {
    std::string name;
    Family family;
    std::uint32_t seed;
    bool mixedDirections;
    bool nonZero;
};

std::string describeCase(const ShapeCase &c)
{
    return c.name + " seed " + std::to_string(c.seed) + (c.nonZero ? " non-zero" : " even-odd") +
           (c.mixedDirections ? " mixed" : "");
}

// The resolved outline fills what the rule fills: closed contours, outer ones clockwise, holes
// counter-clockwise after them, and the area of the union of the flattened input.
void checkResolvedArea(const ShapeCase &c)
{
    bm::PathPtr source = randomShapes(c.family, c.seed, c.mixedDirections);
    bm_path_setFillRule(source.get(), c.nonZero);
    bm::PathPtr result(bm_path_resolve(source.get(), 0));
    ASSERT_EQ(bm::pathTakeError(), 0) << describeCase(c);
    // Clipper's union gets exact copies of contours wrong; the scanline area does not.
    const double expected = c.family == Family::Copies
                                ? kerneltest::scanlineFilledArea(source.get(), c.nonZero, 64, 4000)
                                : kerneltest::clipperFilledArea(source.get(), c.nonZero, 64);
    if (!result) {
        EXPECT_NEAR(expected, 0, 1) << describeCase(c);
        return;
    }
    const std::string shape = kerneltest::checkResolvedShape(result.get());
    EXPECT_TRUE(shape.empty()) << describeCase(c) << ": " << shape;
    const double actual = -kerneltest::signedArea(result.get());
    EXPECT_NEAR(actual, expected, 0.005 * expected + 1) << describeCase(c);
}

} // namespace

TEST(KernelResolveProperty, AreaMatchesReferenceUnion)
{
    if (!kerneltest::haveClipper())
        GTEST_SKIP() << "Clipper is not installed";
    const struct {
        const char *name;
        Family family;
    } families[] = {
        {"free", Family::Free},       {"grid", Family::Grid},   {"copies", Family::Copies},
        {"rotated", Family::Rotated}, {"tangent", Family::Tangent}, {"stars", Family::Stars},
        {"blobs", Family::Blobs},     {"far blobs", Family::FarBlobs},
    };
    for (const auto &f : families)
        for (std::uint32_t seed = 1; seed <= 20; ++seed)
            for (bool nonZero : {true, false})
                checkResolvedArea({f.name, f.family, seed, seed % 2 == 0, nonZero});
}

// Seeds that once broke the resolution, kept as they were found.
TEST(KernelResolveProperty, SeedsThatOnceFailed)
{
    if (!kerneltest::haveClipper())
        GTEST_SKIP() << "Clipper is not installed";
    const ShapeCase cases[] = {
        {"three curves tangent at one corner", Family::Grid, 26, false, false},
        {"copied circle touching a circle inside", Family::Copies, 44, false, false},
        {"copied rectangles, circle through a corner", Family::Copies, 112, false, true},
        {"circle copies split at different points", Family::Copies, 123, false, true},
        {"copies with a crossing three units from a node", Family::Copies, 539, true, false},
        {"copies of circles of different segment counts", Family::Copies, 79, true, false},
        {"copies cut by a tangent bar", Family::Copies, 191, false, false},
        {"tangent circles on a fine grid", Family::Tangent, 88, false, false},
    };
    for (const ShapeCase &c : cases)
        checkResolvedArea(c);
}
