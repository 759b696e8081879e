#include "brelmark/geometry/fitting/ToSpline.h"

#include "RecordingTransfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using bm::Curve;
using bm::Point;
using Texts = std::vector<std::string>;

namespace {

// The calls one cubic sends after the converter started at its first point.
Texts splineCalls(const Curve &curve, int mode, bool longSplines = true, bool roundCoordinates = false)
{
    bmtest::RecordingTransfer target;
    bm::MakeSplinesTransfer splines(target, mode);
    splines.longSplines = longSplines;
    splines.roundCoordinates = roundCoordinates;
    splines.start(curve.q0);
    target.calls.clear();
    splines.convertCurve(curve);
    return target.calls;
}

// Keeps every master's points of the row form, as "on x y" / "off x y" per master.
class RowRecorder : public bm::ToSpline {
public:
    std::vector<Texts> masters;

    explicit RowRecorder(std::size_t count) : ToSpline(0), masters(count) {}

    void emitPoint(const Point &, bool) override { ADD_FAILURE() << "rows only"; }
    void emitPoints(const std::vector<Point> &points, bool onCurve) override
    {
        for (std::size_t i = 0; i < masters.size(); ++i)
            masters[i].push_back((onCurve ? "on " : "off ") + bmtest::pointText(points[i]));
    }
};

bool isWhole(double v) { return v == std::floor(v); }

} // namespace

TEST(ToSpline, SingleCubicsBecomeTheExpectedPoints)
{
    struct Case {
        const char *what;
        Curve curve;
        int mode;
        Texts calls;
    };
    const Case cases[] = {
        {"handles on the ends", {{0, 0}, {0, 0}, {100, 50}, {100, 50}}, 0, {"lineTo 100 50 s0"}},
        {"collinear controls", {{0, 0}, {10, 10}, {30, 30}, {100, 100}}, 0, {"lineTo 100 100 s0"}},
        // Straight there and back: the end repeats the start, so nothing is sent.
        {"collinear loop back", {{0, 0}, {50, 0}, {80, 0}, {0, 0}}, 0, {}},
        // Raised from the quadratic (0,0) (60,90) (120,0): handles 2/3 of the way to (60,90).
        {"raised quadratic", {{0, 0}, {40, 60}, {80, 60}, {120, 0}}, 0, {"offCurve 60 90 s0", "lineTo 120 0 s0"}},
        // Parallel handles have no crossing; mode 1 falls through to an untested run of 2:
        // o0 = (0,0) + 0.75 (0,100) = (0,75), B(1/2) = (50,50), o1 = 2 (50,50) - (0,75) = (100,25).
        {"mode 1 S-curve",
         {{0, 0}, {0, 100}, {100, 0}, {100, 100}},
         1,
         {"offCurve 0 75 s0", "offCurve 100 25 s0", "lineTo 100 100 s0"}},
        // Mode 2 takes 0.7546 of each handle without a test: offsets 75.46 rounded to 75.
        {"mode 2 S-curve, rounded",
         {{0, 0}, {0, 100}, {100, 0}, {100, 100}},
         2,
         {"offCurve 0 75 s0", "offCurve 100 25 s0", "lineTo 100 100 s0"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splineCalls(c.curve, c.mode, true, c.mode == 2), c.calls) << c.what;
}

TEST(ToSpline, RetractedFirstHandleHalvesTheCurve)
{
    // Halves of (0,0) (0,0) (50,100) (100,100) at 0.5: the first is (0,0) (0,0) (12.5,25)
    // (31.25,50). Its point is (31.25,50) + 0.88 ((12.5,25) - (31.25,50)) = (14.75,28); these
    // split points stay unrounded even when rounding is on.
    for (const bool roundCoordinates : {false, true}) {
        const Texts calls = splineCalls({{0, 0}, {0, 0}, {50, 100}, {100, 100}}, 0, true, roundCoordinates);
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[0], "offCurve 14.75 28 s0");
        EXPECT_EQ(calls[1], "lineTo 31.25 50 s0");
        EXPECT_EQ(calls.back(), "lineTo 100 100 s0");
    }
}

TEST(ToSpline, TinyRetractedCurveIsOnePiece)
{
    EXPECT_EQ(splineCalls({{0, 0}, {0, 0.05}, {0.5, 0.8}, {1, 1}}, 0),
              (Texts{"offCurve 0.5 0.8 s0", "lineTo 1 1 s0"}));
}

TEST(ToSpline, ShortSplinesPutAnOnCurvePointAfterEveryTwoOffCurvePoints)
{
    // Mode 3 takes a run of three untested: off, off, then B(2/3) on the curve, off, end.
    const Curve curve{{0, 0}, {0, 100}, {100, 0}, {100, 100}};
    const Texts calls = splineCalls(curve, 3, false);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2], "lineTo " + bmtest::pointText(curve.pointAt(2.0 / 3)) + " s0");
    for (std::size_t i : {0u, 1u, 3u})
        EXPECT_EQ(calls[i].rfind("offCurve", 0), 0u) << i;
    // Long splines keep the three off-curve points together.
    EXPECT_EQ(splineCalls(curve, 3, true).size(), 4u);
}

TEST(ToSpline, OddRunEndsOnTheEndTangent)
{
    // The last point of a run of three lies on the line through q2 and q3 (vertical here).
    const Texts calls = splineCalls({{0, 0}, {0, 100}, {100, 0}, {100, 100}}, 3);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].rfind("offCurve 100 ", 0), 0u) << calls[2];
}

TEST(ToSpline, RoundingGivesWholeNumbers)
{
    const Curve curves[] = {
        {{0.3, 0.2}, {10.7, 80.4}, {90.2, 120.6}, {200.5, 99.5}},
        {{0, 0}, {0, 100.3}, {100.6, 0}, {100, 100}},
        {{0, 0}, {300.2, 10.1}, {-200.4, 90.7}, {100.5, 100.5}},
    };
    for (const Curve &curve : curves) {
        bmtest::RecordingTransfer target;
        bm::MakeSplinesTransfer splines(target, 0);
        splines.roundCoordinates = true;
        splines.tolerance = 0.5;
        splines.start(curve.q0);
        splines.convertCurve(curve);
        ASSERT_GE(target.calls.size(), 2u);
        for (const std::string &call : target.calls) {
            double x = 0;
            double y = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "%*s %lf %lf", &x, &y), 2) << call;
            EXPECT_TRUE(isWhole(x) && isWhole(y)) << call;
        }
    }
}

TEST(ToSpline, LineToDropsRepeatedPoints)
{
    bmtest::RecordingTransfer target;
    bm::MakeSplinesTransfer splines(target);
    splines.start({10, 10});
    splines.lineTo({10, 10});
    splines.lineTo({20, 10});
    EXPECT_EQ(target.calls, (Texts{"lineTo 10 10 s0", "lineTo 20 10 s0"}));
}

TEST(ToSpline, FitsMeasuresEndsAndHandles)
{
    bmtest::RecordingTransfer target;
    bm::MakeSplinesTransfer splines(target);
    splines.tolerance = 2.0;
    const Curve raised{{0, 0}, {40, 60}, {80, 60}, {120, 0}};
    struct Case {
        const char *what;
        Point s, q, e;
        bool fits;
    };
    const Case cases[] = {
        {"exact", {0, 0}, {60, 90}, {120, 0}, true},
        // End off by 1.5: squared 2.25 > 2.
        {"end off", {0, 0}, {60, 90}, {121.5, 0}, false},
        // Control off by 2: each raised handle moves 4/3, E = 0.75 * 4/3 = 1, squared 1 < 2.
        {"control a little off", {0, 0}, {60, 92}, {120, 0}, true},
        // Control off by 3: E = 1.5, squared 2.25.
        {"control too far", {0, 0}, {60, 93}, {120, 0}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splines.fits(raised, 0, 1, c.s, c.q, c.e), c.fits) << c.what;
    // The second half of the raised curve is the quadratic (60,45) (90,45) (120,0).
    EXPECT_TRUE(splines.fits(raised, 0.5, 1, {60, 45}, {90, 45}, {120, 0}));
}

TEST(ToSpline, RowsGiveEveryMasterTheSamePoints)
{
    // Alone, the first master takes one point (raised quadratic); the second, with parallel
    // handles, cannot: together both get the second master's run.
    const std::vector<Curve> curves{{{0, 0}, {40, 60}, {80, 60}, {120, 0}}, {{0, 0}, {0, 100}, {100, 0}, {100, 100}}};
    RowRecorder rows(2);
    rows.convertCurves(curves);
    ASSERT_EQ(rows.masters[0].size(), rows.masters[1].size());
    EXPECT_GT(rows.masters[0].size(), 2u);
    for (std::size_t i = 0; i < rows.masters[0].size(); ++i)
        EXPECT_EQ(rows.masters[0][i].substr(0, 2), rows.masters[1][i].substr(0, 2)) << i;
    EXPECT_EQ(rows.masters[0].back(), "on 120 0");
    EXPECT_EQ(rows.masters[1].back(), "on 100 100");

    // Two raised quadratics keep their single points.
    RowRecorder pair(2);
    pair.convertCurves({curves[0], {{0, 0}, {20, 40}, {50, 40}, {90, 0}}});
    EXPECT_EQ(pair.masters[0], (Texts{"off 60 90", "on 120 0"}));
    EXPECT_EQ(pair.masters[1], (Texts{"off 30 60", "on 90 0"}));
}
