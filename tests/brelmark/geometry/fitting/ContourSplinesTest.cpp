#include "brelmark/geometry/fitting/ContourSplines.h"

#include "../ContourTestNodes.h"
#include "RecordingTransfer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bmtest::makeContour;
using Texts = std::vector<std::string>;

TEST(ContourSplines, ContoursArriveAsQuadraticPoints)
{
    struct Case {
        const char *what;
        bm::Contour contour;
        Texts calls;
    };
    const Case cases[] = {
        // The start arrives as lineTo; the close call stays behind; the closing raised
        // quadratic gives its off-curve point and the start again, which the flag marks.
        {"closing cubic",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 120, 0}, {bmCURVE, 80, 60}, {bmCURVE, 40, 60}}),
         {"beginContour 0 -1", "lineTo 0 0 s0", "lineTo 120 0 s0", "offCurve 60 90 s0", "lineTo 0 0 s0",
          "endContour true"}},
        // Quadratic input passes; the cubic after it starts at the run's end.
        {"quadratic then cubic",
         makeContour({{bmMOVE, 0, 0},
                      {bmOFFCURVE, 50, 50},
                      {bmLINE, 100, 0},
                      {bmCURVE, 140, 60},
                      {bmCURVE, 180, 60},
                      {bmLINE, 220, 0}},
                     true),
         {"beginContour 1 -1", "lineTo 0 0 s0", "offCurve 50 50 s0", "lineTo 100 0 s0", "offCurve 160 90 s0",
          "lineTo 220 0 s0", "endContour false"}},
    };
    for (const Case &c : cases) {
        bmtest::RecordingTransfer target;
        bm::ContourSplines filter(target);
        c.contour.transferTo(filter);
        EXPECT_EQ(target.calls, c.calls) << c.what;
    }
}

TEST(ContourSplines, ShapeCallsPassThrough)
{
    bmtest::RecordingTransfer target;
    bm::ContourSplines filter(target);
    EXPECT_TRUE(filter.beginShape("s", 2, false));
    filter.endShape();
    EXPECT_EQ(target.calls.size(), 2u);
}
