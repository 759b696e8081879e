#include "../ContourTestNodes.h"
#include "RecordingTransfer.h"

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/contours/Polyline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bm::Contour;
using bm::Point;
using bm::Polyline;
using bmtest::makeContour;
using testing::ElementsAreArray;

namespace {

// "x y u" per vertex.
std::vector<std::string> vertexTexts(const Polyline &polyline)
{
    std::vector<std::string> texts;
    for (const bm::PointU &v : polyline)
        texts.push_back(bmtest::pointText(v.point()) + " " + std::to_string(int(v.u)));
    return texts;
}

std::vector<std::string> flattened(const Contour &contour, int quality)
{
    Polyline polyline;
    contour.polyline(polyline, quality);
    return vertexTexts(polyline);
}

const Contour kSquare = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0, 10}});

} // namespace

TEST(ContourPolyline, VerticesAndNodeNumbers)
{
    Contour openSquare = kSquare;
    openSquare.open = true;
    // Samples of (10,0) (10,10) (0,10) (0,0) at t = 1/4, 1/2, 3/4, weights (27 27 9 1)/64,
    // (8 24 24 8)/64 and (1 9 27 27)/64; the end repeats the first vertex and is dropped.
    const Contour closingCubic = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmCURVE, 10, 10}, {bmCURVE, 0, 10}});
    const struct {
        const char *what;
        Contour contour;
        int quality;
        std::vector<std::string> vertices;
    } cases[] = {
        {"closed square", kSquare, 5, {"0 0 0", "10 0 1", "10 10 2", "0 10 3"}},
        {"open square", openSquare, 5, {"0 0 0", "10 0 1", "10 10 2", "0 10 3"}},
        {"closing cubic", closingCubic, -4, {"0 0 0", "10 0 1", "8.4375 5.625 -1", "5 7.5 -1", "1.5625 5.625 -1"}},
        // Implied points (3,2) and (5,1) stand for no node; the run ends on node 4.
        {"quadratic run",
         makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 2, 2}, {bmOFFCURVE, 4, 2}, {bmOFFCURVE, 6, 0}, {bmLINE, 8, 0}},
                     true),
         -1,
         {"0 0 0", "3 2 0", "5 1 0", "8 0 4"}},
        // The tiny cubic renders to its end alone, which is skipped: node 4 is (10,0) instead.
        {"tiny cubic",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmCURVE, 10.1, 0.1}, {bmCURVE, 10.2, 0.2}, {bmLINE, 10.5, 0.5}},
                     true),
         5,
         {"0 0 0", "10 0 4"}},
        // Quality 0 samples no curve: a closing curve then must not take a real vertex with it.
        {"no curve samples", closingCubic, 0, {"0 0 0", "10 0 1"}},
        {"empty", Contour(), 5, {}},
    };
    for (const auto &c : cases)
        EXPECT_THAT(flattened(c.contour, c.quality), ElementsAreArray(c.vertices)) << c.what;
}

TEST(ContourPolyline, RenderedCurveEndsOnItsNode)
{
    const Contour arch = makeContour({{bmMOVE, 0, 0}, {bmCURVE, 0, 100}, {bmCURVE, 100, 100}, {bmLINE, 100, 0}}, true);
    Polyline polyline;
    arch.polyline(polyline, 10);
    ASSERT_GT(polyline.size(), 3u);
    EXPECT_NEAR(polyline.back().x, 100, 1e-9);
    EXPECT_NEAR(polyline.back().y, 0, 1e-9);
    EXPECT_EQ(polyline.back().u, 3);
    // y(t) = 300t(1-t) on the arch, at most 75.
    for (std::size_t i = 1; i + 1 < polyline.size(); ++i) {
        EXPECT_EQ(polyline[i].u, -1);
        EXPECT_GT(polyline[i].y, 0); // samples lie on the arch, not on its chord
        EXPECT_LE(polyline[i].y, 75 + 1e-9);
    }
}

TEST(ContourPolyline, ContainsByEvenOdd)
{
    // The closing cubic (10,0) (10,8) (0,8) (0,0) tops out at y = 6 (B(1/2)), below its handles;
    // its samples B(0.4) and B(0.6) lie at y = 8 * (0.432 + 0.288) = 5.76.
    const Contour dome = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmCURVE, 10, 8}, {bmCURVE, 0, 8}});
    const struct {
        const Contour *contour;
        Point p;
        bool inside;
    } cases[] = {
        {&kSquare, {5, 5}, true},     {&kSquare, {5, 0}, false},  {&kSquare, {5, 10}, true},
        {&kSquare, {15, 5}, false},   {&kSquare, {-1, 5}, false}, {&dome, {5, 5.5}, true},
        {&dome, {5, 6.5}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.contour->contains(c.p), c.inside) << c.p.x << " " << c.p.y;
    EXPECT_FALSE(Contour().contains({0, 0}));
}

TEST(ContourPolyline, ContainsContour)
{
    // A square wound twice: the winding number inside is 2, the parity even.
    const Contour twice = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0, 10},
                                       {bmLINE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0, 10}});
    const Contour inner = makeContour({{bmMOVE, 2, 2}, {bmOFFCURVE, 50, 50}, {bmLINE, 8, 2}, {bmLINE, 5, 8}});
    const Contour straddling = makeContour({{bmMOVE, 5, 5}, {bmLINE, 15, 5}, {bmLINE, 15, 8}});
    const Contour far = makeContour({{bmMOVE, 20, 20}, {bmLINE, 30, 20}, {bmLINE, 30, 30}});
    const struct {
        const char *what;
        const Contour &outer;
        const Contour &other;
        bool winding;
        bool contained;
    } cases[] = {
        {"inside; its off-curve point does not count", kSquare, inner, false, true},
        {"straddling", kSquare, straddling, true, false},
        {"disjoint boxes", kSquare, far, true, false},
        {"no nodes", kSquare, Contour(), true, false},
        {"outer without nodes", Contour(), inner, true, false},
        {"double winding, non-zero rule", twice, inner, true, true},
        {"double winding, even-odd rule", twice, inner, false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.outer.containsContour(c.other, c.winding), c.contained) << c.what;
}

TEST(PointInPolygon, ByRuleCountsDirectedCrossings)
{
    // Two overlapping squares, the second drawn clockwise: inside both the count is 1 - 1 = 0.
    Polyline polygon;
    for (const Point &p : {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10), Point(0, 0), Point(5, 5),
                           Point(5, 15), Point(15, 15), Point(15, 5), Point(5, 5)})
        bm::appendPolylinePoint(polygon, p, 0);
    EXPECT_FALSE(bm::pointInPolygonByRule({7, 7}, polygon, true));
    EXPECT_FALSE(bm::pointInPolygonByRule({7, 7}, polygon, false));
    EXPECT_TRUE(bm::pointInPolygonByRule({2, 3}, polygon, true));
    EXPECT_TRUE(bm::pointInPolygonByRule({12, 12}, polygon, true));
    EXPECT_FALSE(bm::pointInPolygonByRule({20, 2}, polygon, true));
    EXPECT_FALSE(bm::pointInPolygonByRule({1, 1}, Polyline(), true));
}
