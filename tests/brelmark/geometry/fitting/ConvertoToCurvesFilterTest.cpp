#include "brelmark/geometry/fitting/ConvertoToCurvesFilter.h"

#include "../ContourTestNodes.h"
#include "RecordingTransfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bmtest::makeContour;
using Texts = std::vector<std::string>;

TEST(ConvertoToCurvesFilter, ContoursArriveAsLinesAndCubics)
{
    struct Case {
        const char *what;
        bm::Contour contour;
        Texts calls;
    };
    const Case cases[] = {
        {"lines",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}}),
         {"beginContour 0 -1", "moveTo 0 0 s0", "lineTo 100 0 s0", "lineTo 100 100 s0", "closeContour",
          "endContour false"}},
        // The run wraps to the start: the piece (90,0) (90,90) (0,0) with handles (90,60) and
        // (60,60) closes the contour before the close call, and the contour ends on a curve.
        {"closing run",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 90, 0}, {bmOFFCURVE, 90, 90}}),
         {"beginContour 0 -1", "moveTo 0 0 s0", "lineTo 90 0 s0", "curveTo 90 60, 60 60, 0 0 s0", "closeContour",
          "endContour true"}},
        {"cubic",
         makeContour({{bmMOVE, 0, 0}, {bmCURVE, 0, 50}, {bmCURVE, 50, 100}, {bmLINE, 100, 100}, {bmLINE, 100, 0}}),
         {"beginContour 0 -1", "moveTo 0 0 s0", "curveTo 0 50, 50 100, 100 100 s0", "lineTo 100 0 s0", "closeContour",
          "endContour false"}},
        // An open contour's trailing off-curve point ends nowhere and stays as it is.
        {"open trailing run",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmOFFCURVE, 150, 50}}, true),
         {"beginContour 1 -1", "moveTo 0 0 s0", "lineTo 100 0 s0", "offCurve 150 50 s0", "endContour false"}},
    };
    for (const Case &c : cases) {
        bmtest::RecordingTransfer target;
        bm::ConvertoToCurvesFilter filter(target, 3.0);
        c.contour.transferTo(filter);
        EXPECT_EQ(target.calls, c.calls) << c.what;
    }
}

TEST(ConvertoToCurvesFilter, ToleranceDecidesBetweenOneCubicAndTwo)
{
    // The single cubic for (0,0) (0,100) (100,100) (100,0) misses the first piece's end handle
    // by 6.25 (squared 39.06): within a tolerance of 50, not of 3, where the run splits in two.
    const bm::Contour bent =
        makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 0, 100}, {bmOFFCURVE, 100, 100}, {bmLINE, 100, 0}}, true);
    const struct {
        double tolerance;
        long curves;
    } cases[] = {{3, 2}, {50, 1}};
    for (const auto &c : cases) {
        bmtest::RecordingTransfer target;
        bm::ConvertoToCurvesFilter filter(target, c.tolerance);
        bent.transferTo(filter);
        const long curves = std::count_if(target.calls.begin(), target.calls.end(),
                                          [](const std::string &call) { return call.rfind("curveTo", 0) == 0; });
        EXPECT_EQ(curves, c.curves) << c.tolerance;
    }
}
