#include "brelmark/geometry/contours/Contour.h"

#include "../ContourTestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bmtest::makeContour;
using bmtest::nodeTexts;
using Texts = std::vector<std::string>;

TEST(ContourFilterOnPoints, RemovesOnlyImpliedPointsThatAreNoExtrema)
{
    struct Case {
        const char *what;
        bm::Contour contour;
        Texts after;
    };
    // An on-curve point between (0, 100) and (100, 0), whose midpoint (50, 50) lies strictly
    // between them on both axes.
    const auto between = [](double x, double y) {
        return makeContour(
            {{bmMOVE, 0, 200}, {bmOFFCURVE, 0, 100}, {bmLINE, x, y}, {bmOFFCURVE, 100, 0}, {bmLINE, 200, 0}});
    };
    const Case cases[] = {
        {"implied midpoint", between(50, 50), {"0 0 200", "2 0 100", "2 100 0", "1 200 0"}},
        {"within 0.05", between(50.04, 49.96), {"0 0 200", "2 0 100", "2 100 0", "1 200 0"}},
        {"0.06 away", between(50.06, 50), {"0 0 200", "2 0 100", "1 50.06 50", "2 100 0", "1 200 0"}},
        // The top of an arch sits exactly at its neighbours' midpoint but is a y extremum.
        {"y extremum",
         makeContour(
             {{bmMOVE, 0, 0}, {bmOFFCURVE, 0, 100}, {bmLINE, 50, 100}, {bmOFFCURVE, 100, 100}, {bmLINE, 100, 0}}),
         {"0 0 0", "2 0 100", "1 50 100", "2 100 100", "1 100 0"}},
        {"x extremum",
         makeContour(
             {{bmMOVE, 0, 0}, {bmOFFCURVE, 100, 0}, {bmLINE, 100, 50}, {bmOFFCURVE, 100, 100}, {bmLINE, 0, 100}}),
         {"0 0 0", "2 100 0", "1 100 50", "2 100 100", "1 0 100"}},
        {"next to a line",
         makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 0, 100}, {bmLINE, 50, 50}, {bmLINE, 100, 0}}),
         {"0 0 0", "2 0 100", "1 50 50", "1 100 0"}},
        // Two implied points in a row both go.
        {"two in a row",
         makeContour({{bmMOVE, 0, 300},
                      {bmOFFCURVE, 0, 200},
                      {bmLINE, 50, 150},
                      {bmOFFCURVE, 100, 100},
                      {bmLINE, 150, 50},
                      {bmOFFCURVE, 200, 0},
                      {bmLINE, 300, 0}}),
         {"0 0 300", "2 0 200", "2 100 100", "2 200 0", "1 300 0"}},
        // The start node stays even between two off-curve points of a closed contour.
        {"contour start",
         makeContour({{bmMOVE, 50, 50}, {bmOFFCURVE, 100, 0}, {bmLINE, 200, 0}, {bmOFFCURVE, 0, 100}}),
         {"0 50 50", "2 100 0", "1 200 0", "2 0 100"}},
    };
    for (const Case &c : cases) {
        bm::Contour contour = c.contour;
        contour.filterOnPoints();
        EXPECT_EQ(nodeTexts(contour), c.after) << c.what;
    }
}
