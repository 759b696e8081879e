#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/pens/TransferRenderer.h"

#include "../ContourTestNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::Point;
using bmtest::makeContour;
using Texts = std::vector<std::string>;

namespace {

Texts pointTexts(const std::vector<Point> &points)
{
    Texts texts;
    for (const Point &p : points)
        texts.push_back(bmtest::pointText(p));
    return texts;
}

double largestGap(const std::vector<Point> &points)
{
    double gap = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        gap = std::max(gap, (points[i] - points[i - 1]).len());
    return gap;
}

} // namespace

TEST(TrRender, LongLinesAreSubdividedIntoStepsOfAboutFive)
{
    // n = d/5 rounded half away: 7.6 -> 2 parts, 12.5 -> 3 parts; 7.5 is not long enough.
    const struct {
        double length;
        std::vector<double> xs;
    } cases[] = {
        {7.5, {0, 7.5}},
        {7.6, {0, 3.8, 7.6}},
        {12.5, {0, 12.5 / 3, 25.0 / 3, 12.5}},
    };
    for (const auto &c : cases) {
        std::vector<Point> points;
        bm::TrRender renderer(points, 10);
        renderer.moveTo({0, 0}, 0);
        renderer.lineTo({c.length, 0}, 0);
        ASSERT_EQ(points.size(), c.xs.size()) << c.length;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.xs[i], 1e-12) << c.length;
            EXPECT_EQ(points[i].y, 0) << c.length;
        }
    }
}

TEST(TrRender, ClosesClosedContoursToTheirOwnStart)
{
    struct Case {
        const char *what;
        std::vector<bm::Contour> contours;
        Texts points;
    };
    const bm::Contour triangle = makeContour({{bmMOVE, 0, 0}, {bmLINE, 6, 0}, {bmLINE, 6, 6}});
    const bm::Contour movedTriangle = makeContour({{bmMOVE, 100, 0}, {bmLINE, 106, 0}, {bmLINE, 106, 6}});
    const Case cases[] = {
        // The closing line (6,6)-(0,0) is 8.49 long: two parts.
        {"closed", {triangle}, {"0 0", "6 0", "6 6", "3 3", "0 0"}},
        {"open", {makeContour({{bmMOVE, 0, 0}, {bmLINE, 6, 0}, {bmLINE, 6, 6}}, true)}, {"0 0", "6 0", "6 6"}},
        {"second contour",
         {triangle, movedTriangle},
         {"0 0", "6 0", "6 6", "3 3", "0 0", "100 0", "106 0", "106 6", "103 3", "100 0"}},
        {"last node repeats the first",
         {makeContour({{bmMOVE, 0, 0}, {bmLINE, 6, 0}, {bmLINE, 3, 5}, {bmLINE, 0.000001, 0}})},
         {"0 0", "6 0", "3 5", "1e-06 0"}},
    };
    for (const Case &c : cases) {
        std::vector<Point> points;
        for (const bm::Contour &contour : c.contours)
            bm::Contour::toPolyline(points, contour, 10);
        EXPECT_EQ(pointTexts(points), c.points) << c.what;
    }
}

TEST(TrRender, CurvesBecomeDenseSamplesEndingOnTheirEnd)
{
    // Closed by a curve back to the start: the last sample is the start, which is not repeated.
    const bm::Contour loop = makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmCURVE, 100, 100}, {bmCURVE, 0, 100}});
    for (const int quality : {1, 10}) {
        std::vector<Point> points;
        bm::Contour::toPolyline(points, loop, quality);
        ASSERT_GT(points.size(), 3u) << quality;
        EXPECT_EQ(points.back(), Point(0, 0)) << quality;
        EXPECT_NE(points[points.size() - 2], Point(0, 0)) << quality;
        EXPECT_LE(largestGap(points), 7.5) << quality;
    }

    // Without a current point only the curve's end is taken.
    std::vector<Point> points;
    bm::TrRender renderer(points, 10);
    renderer.curveTo({10, 0}, {10, 10}, {0, 10}, 0);
    EXPECT_EQ(pointTexts(points), Texts{"0 10"});
}
