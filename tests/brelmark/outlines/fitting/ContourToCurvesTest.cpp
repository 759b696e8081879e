#include "brelmark/geometry/contours/Contour.h"

#include "tests/brelmark/geometry/ContourTestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::Contour;
using bmtest::makeContour;
using bmtest::nodeTexts;
using Texts = std::vector<std::string>;

TEST(ContourToCurves, QuadraticRunsBecomeCubics)
{
    struct Case {
        const char *what;
        Contour contour;
        Texts after;
    };
    const Case cases[] = {
        // One off-curve point: the exact cubic, handles (s + 2q)/3 and (e + 2q)/3.
        {"single piece",
         makeContour({{bm::bmMOVE, 0, 0}, {bm::bmOFFCURVE, 150, 300}, {bm::bmLINE, 300, 0}}),
         {"0 0 0", "3 100 200", "3 200 200", "1 300 0"}},
        // A run that wraps closes with handles at the end of the list.
        {"closing run",
         makeContour({{bm::bmMOVE, 0, 0}, {bm::bmLINE, 300, 0}, {bm::bmOFFCURVE, 150, 300}}),
         {"0 0 0", "1 300 0", "3 200 200", "3 100 200"}},
        // An open contour's trailing run has no end and stays quadratic.
        {"open trailing run",
         makeContour({{bm::bmMOVE, 0, 0}, {bm::bmLINE, 300, 0}, {bm::bmOFFCURVE, 150, 300}}, true),
         {"0 0 0", "1 300 0", "2 150 300"}},
        {"cubics and lines stay",
         makeContour({{bm::bmMOVE, 0, 0}, {bm::bmCURVE, 0, 50}, {bm::bmCURVE, 50, 100}, {bm::bmLINE, 100, 100}}),
         {"0 0 0", "3 0 50", "3 50 100", "1 100 100"}},
    };
    for (const Case &c : cases) {
        Contour contour = c.contour;
        contour.toCurves(5.0, false);
        EXPECT_EQ(nodeTexts(contour), c.after) << c.what;
    }
}

TEST(ContourToCurves, LongRunsFollowTheQuadraticOutline)
{
    // An octagon-like run of four off-curve points around a circle of radius 100.
    Contour c = makeContour({{bm::bmMOVE, 100, 0},
                             {bm::bmOFFCURVE, 100, 41.42},
                             {bm::bmOFFCURVE, 70.71, 70.71},
                             {bm::bmOFFCURVE, 41.42, 100},
                             {bm::bmOFFCURVE, 0, 100},
                             {bm::bmLINE, -100, 100}},
                            true);
    const double before = c.curveLength();
    c.toCurves(5.0, false);
    EXPECT_FALSE(c.containsOffPoint());
    EXPECT_TRUE(c.containsCurvePoint());
    EXPECT_EQ(c.nodes.back().point, bm::Point(-100, 100));
    EXPECT_NEAR(c.curveLength(), before, 0.01 * before);
}
