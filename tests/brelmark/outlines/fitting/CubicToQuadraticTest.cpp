#include "brelmark/outlines/fitting/CubicToQuadratic.h"

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/fitting/ToSpline.h"

#include "tests/brelmark/geometry/ContourTestNodes.h"
#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bm::Curve;
using bm::Point;
using bmtest::makeContour;
using bmtest::nodeTexts;

namespace {

// Keeps the points one cubic turns into, its start first.
class PointCollector : public bm::ToSpline {
public:
    std::vector<std::pair<Point, bool>> points;

    PointCollector() : ToSpline(0) {}
    void emitPoint(const Point &p, bool onCurve) override { points.emplace_back(p, onCurve); }
    void emitPoints(const std::vector<Point> &row, bool onCurve) override { emitPoint(row.front(), onCurve); }
};

double distanceToPolyline(const Point &p, const std::vector<Point> &line)
{
    double best = HUGE_VAL;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point d = line[i] - line[i - 1];
        const double l2 = bm::squaredLength(d);
        const double t = l2 > 0 ? std::clamp(bm::dot(p - line[i - 1], d) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, bm::squaredDistance(p, line[i - 1] + d * t));
    }
    return std::sqrt(best);
}

// Samples of the quadratic run through the points (implied on-curve points between two
// off-curve points), each piece at 16 steps.
std::vector<Point> sampleRun(const std::vector<std::pair<Point, bool>> &points)
{
    std::vector<Point> samples{points.front().first};
    Point from = points.front().first;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].second) {
            samples.push_back(points[i].first);
            from = points[i].first;
            continue;
        }
        const Point q = points[i].first;
        const Point to = points[i + 1].second ? points[i + 1].first : (q + points[i + 1].first) / 2;
        for (int k = 1; k <= 16; ++k) {
            const double t = k / 16.0;
            samples.push_back(from * ((1 - t) * (1 - t)) + q * (2 * t * (1 - t)) + to * (t * t));
        }
        from = to;
        if (points[i + 1].second)
            ++i;
    }
    return samples;
}

// The larger of the two one-sided distances between a cubic and the run it became.
double runDistance(const Curve &cubic, double tolerance)
{
    PointCollector collector;
    collector.tolerance = tolerance;
    collector.start(cubic.q0);
    collector.convertCurve(cubic);
    const std::vector<Point> run = sampleRun(collector.points);
    std::vector<Point> curve;
    for (int k = 0; k <= 64; ++k)
        curve.push_back(cubic.pointAt(k / 64.0));
    double worst = 0;
    for (const Point &p : run)
        worst = std::max(worst, distanceToPolyline(p, curve));
    for (const Point &p : curve)
        worst = std::max(worst, distanceToPolyline(p, run));
    return worst;
}

std::vector<Curve> cubicsOf(const bm::Contour &contour)
{
    std::vector<Curve> cubics;
    std::vector<Point> pending;
    Point last;
    Point first = contour.nodes.empty() ? Point() : contour.nodes.front().point;
    for (const bm::Node &n : contour.nodes) {
        if (n.kind == bmCURVE) {
            pending.push_back(n.point);
            continue;
        }
        if (pending.size() == 2)
            cubics.emplace_back(last, pending[0], pending[1], n.point);
        pending.clear();
        last = n.point;
    }
    if (pending.size() == 2)
        cubics.emplace_back(last, pending[0], pending[1], first);
    return cubics;
}

std::string cantarell(const char *style)
{
    return bmtest::systemFont(std::string("Cantarell-") + style + ".otf");
}

std::vector<std::int32_t> kindsOf(const bm::Contour &c)
{
    std::vector<std::int32_t> kinds;
    for (const bm::Node &n : c.nodes)
        kinds.push_back(n.kind);
    return kinds;
}

} // namespace

TEST(CubicToQuadratic, ContoursBecomeQuadraticRuns)
{
    struct Case {
        const char *what;
        bm::Contour contour;
        std::vector<std::string> nodes;
    };
    const Case cases[] = {
        {"empty", bm::Contour(), {}},
        // Quadratic input keeps its points; the repeated on-curve point goes.
        {"quadratic",
         makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 50, 100}, {bmLINE, 100, 0}, {bmLINE, 100, 0}, {bmLINE, 50, -50}}),
         {"0 0 0", "2 50 100", "1 100 0", "1 50 -50"}},
        // A closing raised quadratic: (60,90) is its one off-curve point, and the closing node
        // that repeats the start is dropped.
        {"closing cubic",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 120, -50}, {bmLINE, 120, 0}, {bmCURVE, 80, 60}, {bmCURVE, 40, 60}}),
         {"0 0 0", "1 120 -50", "1 120 0", "2 60 90"}},
        {"open line and cubic",
         makeContour({{bmMOVE, -10, 0}, {bmLINE, 0, 0}, {bmCURVE, 40, 60}, {bmCURVE, 80, 60}, {bmLINE, 120, 0}}, true),
         {"0 -10 0", "1 0 0", "2 60 90", "1 120 0"}},
    };
    for (const Case &c : cases) {
        bm::Contour contour = c.contour;
        contour.name = "kept";
        contour.toShortSplines(2.0, true, false);
        EXPECT_EQ(nodeTexts(contour), c.nodes) << c.what;
        EXPECT_EQ(contour.open, c.contour.open) << c.what;
        EXPECT_EQ(contour.name, "kept") << c.what;
    }
}

TEST(CubicToQuadratic, SmoothFlagsFollowTheNewNodes)
{
    // A half circle of two raised quadratics meets tangentially at (100,100).
    bm::Contour contour = makeContour({{bmMOVE, 0, 0},
                                       {bmCURVE, 0, 200.0 / 3},
                                       {bmCURVE, 100.0 / 3, 100},
                                       {bmLINE, 100, 100},
                                       {bmCURVE, 500.0 / 3, 100},
                                       {bmCURVE, 200, 200.0 / 3},
                                       {bmLINE, 200, 0}});
    contour.toShortSplines(2.0, true, false);
    ASSERT_EQ(contour.nodes.size(), 5u);
    const auto join = std::next(contour.nodes.begin(), 2);
    EXPECT_EQ(join->point, Point(100, 100));
    EXPECT_TRUE(join->smooth);
}

TEST(CubicToQuadratic, EveryCantarellCubicConvertsWithinTolerance)
{
    const std::string path = cantarell("Regular");
    if (path.empty())
        GTEST_SKIP() << "Cantarell-Regular.otf is not installed";
    // The tolerance bounds squared errors: every run stays within sqrt(2) of its cubic.
    constexpr double kTolerance = 2.0;
    double worst = 0;
    std::size_t cubics = 0;
    for (const bmtest::OutlineGlyph &glyph : bmtest::loadOutlines(path)) {
        for (const bm::Contour &contour : glyph.contours) {
            for (const Curve &cubic : cubicsOf(contour)) {
                const double d = runDistance(cubic, kTolerance);
                EXPECT_LT(d, std::sqrt(kTolerance)) << "glyph " << glyph.index;
                worst = std::max(worst, d);
                ++cubics;
            }
            bm::Contour converted = contour;
            converted.toShortSplines(kTolerance, false, false);
            EXPECT_FALSE(converted.containsCurvePoint()) << "glyph " << glyph.index;
        }
    }
    EXPECT_GT(cubics, 1000u);
    RecordProperty("worstDistance", std::to_string(worst));
}

TEST(CubicToQuadratic, CompatibleMastersSplitAtTheSamePlaces)
{
    const std::string regular = cantarell("Regular");
    const std::string bold = cantarell("Bold");
    if (regular.empty() || bold.empty())
        GTEST_SKIP() << "Cantarell is not installed";
    const auto light = bmtest::loadOutlines(regular);
    const auto heavy = bmtest::loadOutlines(bold);
    std::size_t pairs = 0;
    for (std::size_t g = 0; g < std::min(light.size(), heavy.size()); ++g) {
        if (light[g].contours.size() != heavy[g].contours.size())
            continue;
        for (std::size_t c = 0; c < light[g].contours.size(); ++c) {
            bm::Contour a = light[g].contours[c];
            bm::Contour b = heavy[g].contours[c];
            if (kindsOf(a) != kindsOf(b) || !a.containsCurvePoint())
                continue;
            ASSERT_TRUE(bm::contoursToShortSplines({&a, &b}, 2.0, true, false)) << "glyph " << g;
            EXPECT_EQ(kindsOf(a), kindsOf(b)) << "glyph " << g;
            EXPECT_FALSE(a.containsCurvePoint() || b.containsCurvePoint()) << "glyph " << g;
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 100u);
}

TEST(CubicToQuadratic, IncompatibleMastersStayUnchanged)
{
    bm::Contour a = makeContour({{bmMOVE, 0, 0}, {bmCURVE, 0, 50}, {bmCURVE, 50, 100}, {bmLINE, 100, 100}});
    bm::Contour b = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 100}, {bmLINE, 100, 0}});
    const bm::Contour before = a;
    EXPECT_FALSE(bm::contoursToShortSplines({&a, &b}, 2.0, true, false));
    EXPECT_EQ(nodeTexts(a), nodeTexts(before));
    EXPECT_FALSE(bm::contoursToShortSplines({}, 2.0, true, false));
}
