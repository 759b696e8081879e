#include "brelmark/geometry/fitting/ConvertCurve.h"
#include "brelmark/geometry/fitting/ToCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using bm::Curve;
using bm::Point;

namespace {

// Keeps everything the fitter emits, each output kind in its own list.
class RecordingFitter : public bm::ToCurve {
public:
    std::vector<Curve> curves;
    std::vector<Point> lines;
    std::vector<std::vector<Curve>> curveRows;
    std::vector<std::vector<Point>> lineRows;

    void emitLine(const Point &p) override { lines.push_back(p); }
    void emitCurve(const Curve &c) override { curves.push_back(c); }
    void emitLines(const std::vector<Point> &row) override { lineRows.push_back(row); }
    void emitCurves(const std::vector<Curve> &c) override { curveRows.push_back(c); }
};

void expectPointNear(const Point &actual, const Point &expected, const std::string &what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

void expectCurveNear(const Curve &actual, const Curve &expected, const std::string &what = "")
{
    expectPointNear(actual.q0, expected.q0, what + " q0");
    expectPointNear(actual.q1, expected.q1, what + " q1");
    expectPointNear(actual.q2, expected.q2, what + " q2");
    expectPointNear(actual.q3, expected.q3, what + " q3");
}

// Feeds one run: begin at run[0], the intermediate points, then the end.
void feedRun(bm::ToCurve &fitter, const std::vector<Point> &run)
{
    fitter.begin(run.front());
    for (std::size_t i = 1; i + 1 < run.size(); ++i)
        fitter.addPoint(run[i], false, true);
    fitter.addPoint(run.back(), true, true);
}

// Largest distance from the quadratic pieces of a run to the curve, both densely sampled.
double runDeviation(const std::vector<Point> &run, const Curve &curve)
{
    const int m = int(run.size()) - 2;
    const auto onCurve = [&run, m](int k) {
        return k == 0 ? run[0] : k == m ? run[m + 1] : (run[k] + run[k + 1]) / 2;
    };
    double worst = 0;
    for (int k = 1; k <= m; ++k) {
        const Point a = onCurve(k - 1);
        const Point b = onCurve(k);
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            const Point p = a * ((1 - t) * (1 - t)) + run[k] * (2 * t * (1 - t)) + b * (t * t);
            double nearest = HUGE_VAL;
            for (int j = 0; j <= 2000; ++j)
                nearest = std::min(nearest, (curve.pointAt(j / 2000.0) - p).len());
            worst = std::max(worst, nearest);
        }
    }
    return worst;
}

// A run of two intermediate points whose two-piece candidate misses the first piece's end
// handle, but which one cubic with other handle lengths follows within the default tolerance.
const std::vector<Point> kApproximatedRun{{243, 0}, {244, 70}, {165, 190}, {97, 215}};

// The quadratic (0,0), (60,90), (120,0) raised to a cubic: handles (A + 2Q)/3 = (40, 60)
// and (B + 2Q)/3 = (80, 60).
const Curve kArchCubic{{0, 0}, {40, 60}, {80, 60}, {120, 0}};

} // namespace

TEST(ToCurve, StraightRunByEmitAndForceCurves)
{
    const struct {
        bool forceCurves;
        bool emit;
        int lines;
        int curves;
    } cases[] = {{false, true, 1, 0}, {false, false, 0, 0}, {true, false, 0, 1}, {true, true, 0, 1}};
    for (const auto &c : cases) {
        RecordingFitter fitter;
        fitter.forceCurves = c.forceCurves;
        fitter.begin({0, 0});
        fitter.addPoint({30, 60}, true, c.emit);
        const std::string what = "force " + std::to_string(c.forceCurves) + " emit " + std::to_string(c.emit);
        ASSERT_EQ(int(fitter.lines.size()), c.lines) << what;
        ASSERT_EQ(int(fitter.curves.size()), c.curves) << what;
        if (c.lines) {
            EXPECT_EQ(fitter.lines[0], Point(30, 60));
        }
        if (c.curves) {
            // Handles at the thirds of (0,0)-(30,60).
            expectCurveNear(fitter.curves[0], {{0, 0}, {10, 20}, {20, 40}, {30, 60}}, what);
        }
        // The run end starts the next run.
        EXPECT_EQ(fitter.count, 1);
        EXPECT_EQ(fitter.points[0], Point(30, 60));
    }
}

TEST(ToCurve, OneIntermediatePointGivesTheExactCubicAtAnyTolerance)
{
    RecordingFitter fitter;
    fitter.tolerance = 0;
    feedRun(fitter, {{0, 0}, {30, 60}, {90, 0}});
    // (P0 + 2*P1)/3 = (60, 120)/3; (P2 + 2*P1)/3 = (150, 120)/3.
    ASSERT_EQ(fitter.curves.size(), 1u);
    expectCurveNear(fitter.curves[0], {{0, 0}, {20, 40}, {50, 40}, {90, 0}});
}

TEST(ToCurve, TwoIntermediatePoints)
{
    // The arch cut in two at t = 1/2 has intermediate points (A+Q)/2 and (Q+B)/2; the single
    // candidate (handles 4/3 of the way to them) is the arch itself and passes.
    const std::vector<Point> arch{{0, 0}, {30, 45}, {90, 45}, {120, 0}};
    // A bent run: the candidate (0,0), (0,400/3), (100,400/3), (100,0) misses the first piece's
    // end handle (B + 2Q)/3 = (50/3, 100) by 3/4 * 25/3 = 6.25 in x, beyond the tolerance 3.
    const std::vector<Point> bent{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    const Curve bentCandidate{{0, 0}, {0, 400.0 / 3}, {100, 400.0 / 3}, {100, 0}};
    // Split at M = (50, 100) into the exact pieces (P0, P1, M) and (M, P2, P3).
    const std::vector<Curve> bentHalves{{{0, 0}, {0, 200.0 / 3}, {50.0 / 3, 100}, {50, 100}},
                                        {{50, 100}, {250.0 / 3, 100}, {100, 200.0 / 3}, {100, 0}}};
    const struct {
        const char *name;
        const std::vector<Point> &run;
        bool forceCurves;
        std::vector<Curve> expected;
    } cases[] = {
        {"arch", arch, false, {kArchCubic}},
        {"bent", bent, false, bentHalves},
        {"bent forced", bent, true, {bentCandidate}},
    };
    for (const auto &c : cases) {
        RecordingFitter fitter;
        fitter.forceCurves = c.forceCurves;
        feedRun(fitter, c.run);
        ASSERT_EQ(fitter.curves.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            expectCurveNear(fitter.curves[i], c.expected[i], c.name);
    }
}

TEST(ToCurve, RunThatOnlyTheApproximationFitsGivesOneCubic)
{
    const std::vector<Point> &run = kApproximatedRun;
    RecordingFitter fitter;
    feedRun(fitter, run);
    ASSERT_EQ(fitter.curves.size(), 1u);
    const Curve &c = fitter.curves[0];
    EXPECT_EQ(c.q0, run[0]);
    EXPECT_EQ(c.q3, run[3]);
    // The handles keep the run's end tangents.
    EXPECT_NEAR(cross(c.q1 - c.q0, run[1] - run[0]), 0, 1e-6);
    EXPECT_NEAR(cross(c.q2 - c.q3, run[2] - run[3]), 0, 1e-6);
    EXPECT_LT(runDeviation(run, c), std::sqrt(bm::ToCurve::kDefaultTolerance));
}

TEST(ToCurve, LongRunCutFromOneQuadraticGivesThatQuadraticsCubic)
{
    // The arch cut at t = 1/4, 1/2, 3/4: intermediate points are the blossoms f(a, b) =
    // ((1-a)b + a(1-b))*(60,90) + ab*(120,0), e.g. f(1/4, 1/2) = (30,45) + (15,0) = (45,45).
    // Its on-curve points lie on the arch at k/4, so the least-squares cubic is the arch.
    RecordingFitter fitter;
    feedRun(fitter, {{0, 0}, {15, 22.5}, {45, 45}, {75, 45}, {105, 22.5}, {120, 0}});
    ASSERT_EQ(fitter.curves.size(), 1u);
    expectCurveNear(fitter.curves[0], kArchCubic);
}

TEST(ToCurve, LongRunGrowsTheBufferAndKeepsEveryPoint)
{
    // A zigzag of 300 intermediate points that no cubic follows: it ends as one exact cubic per
    // piece, each from one implied on-curve point (x = 10i + 5, y = 0) to the next.
    RecordingFitter fitter;
    fitter.begin({0, 0});
    std::vector<Point> zigzag;
    for (int i = 1; i <= 300; ++i) {
        zigzag.emplace_back(10.0 * i, i % 2 ? 50 : -50);
        fitter.addPoint(zigzag.back(), false, true);
    }
    EXPECT_EQ(fitter.count, 301);
    EXPECT_EQ(fitter.points.size(), 512u);
    EXPECT_EQ(fitter.points[300], zigzag.back());

    const Point end(3010, 0);
    fitter.addPoint(end, true, true);
    ASSERT_EQ(fitter.curves.size(), 300u);
    for (int k = 0; k < 300; ++k) {
        const Point a = k == 0 ? Point(0, 0) : (zigzag[k - 1] + zigzag[k]) / 2;
        const Point b = k == 299 ? end : (zigzag[k] + zigzag[k + 1]) / 2;
        const Point q = zigzag[k];
        expectCurveNear(fitter.curves[k], {a, (a + 2 * q) / 3, (b + 2 * q) / 3, b}, "piece " + std::to_string(k));
    }
}

TEST(ToCurve, CloseReturnsToTheContourStart)
{
    RecordingFitter lone;
    lone.begin({5, 5});
    lone.close();
    EXPECT_TRUE(lone.lines.empty());
    EXPECT_TRUE(lone.curves.empty());

    // restart moves the run but not the contour start, to which close draws the last run.
    RecordingFitter fitter;
    fitter.begin({0, 0});
    fitter.addPoint({10, 0}, true, true);
    fitter.restart({50, 50});
    fitter.addPoint({50, 0}, false, true);
    fitter.close();
    ASSERT_EQ(fitter.lines.size(), 1u);
    ASSERT_EQ(fitter.curves.size(), 1u);
    // (50,50) over (50,0) to (0,0): handles (150,50)/3 and (100,0)/3.
    expectCurveNear(fitter.curves[0], {{50, 50}, {50, 50.0 / 3}, {100.0 / 3, 0}, {0, 0}});
}

TEST(ToCurve, RunEndBeforeAnyBeginStartsTheContour)
{
    for (const bool afterReset : {false, true}) {
        RecordingFitter fitter;
        if (afterReset) {
            fitter.begin({500, 500});
            fitter.reset();
        }
        fitter.addPoint({0, 0}, true, true);
        EXPECT_TRUE(fitter.lines.empty());
        EXPECT_TRUE(fitter.curves.empty());
        EXPECT_EQ(fitter.count, 1);
        EXPECT_EQ(fitter.startPoint, Point(0, 0));
        fitter.addPoint({30, 0}, true, true);
        fitter.addPoint({30, 30}, false, true);
        fitter.close();
        EXPECT_EQ(fitter.lines, (std::vector<Point>{{30, 0}}));
        // (30,0) over (30,30) back to the start: handles (90,60)/3 and (60,60)/3.
        ASSERT_EQ(fitter.curves.size(), 1u);
        expectCurveNear(fitter.curves[0], {{30, 0}, {30, 20}, {20, 20}, {0, 0}});
    }
}

TEST(ToCurve, RowModeApproximatesEveryMasterAtOnce)
{
    // Master 1 is master 0 moved by (10, 5): both take the approximation, and one row of
    // curves comes out, the second moved like its master.
    const Point shift(10, 5);
    RecordingFitter fitter;
    for (std::size_t i = 0; i < kApproximatedRun.size(); ++i) {
        const Point p = kApproximatedRun[i];
        fitter.addRow({p, p + shift}, i == 0 || i + 1 == kApproximatedRun.size(), true);
    }
    ASSERT_EQ(fitter.curveRows.size(), 1u);
    ASSERT_EQ(fitter.curveRows[0].size(), 2u);
    const Curve &first = fitter.curveRows[0][0];
    EXPECT_LT(runDeviation(kApproximatedRun, first), std::sqrt(bm::ToCurve::kDefaultTolerance));
    expectCurveNear(fitter.curveRows[0][1], {first.q0 + shift, first.q1 + shift, first.q2 + shift, first.q3 + shift});
}

TEST(ToCurve, RowModeSplitsEveryMasterWhereOneCannotFit)
{
    // Master 0 is the arch (fits alone), master 1 the bent run (does not): both are split at
    // their midpoints, M0 = (60, 45) and M1 = (50, 100), into exact halves.
    RecordingFitter fitter;
    fitter.addRow({{0, 0}, {0, 0}}, true, true); // a first run end only starts the contour
    EXPECT_TRUE(fitter.lineRows.empty());
    EXPECT_EQ(fitter.startRow, (std::vector<Point>{{0, 0}, {0, 0}}));
    fitter.addRow({{30, 45}, {0, 100}}, false, true);
    fitter.addRow({{90, 45}, {100, 100}}, false, true);
    fitter.addRow({{120, 0}, {100, 0}}, true, true);
    ASSERT_EQ(fitter.curveRows.size(), 2u);
    ASSERT_EQ(fitter.curveRows[0].size(), 2u);
    ASSERT_EQ(fitter.curveRows[1].size(), 2u);
    expectCurveNear(fitter.curveRows[0][0], {{0, 0}, {20, 30}, {40, 45}, {60, 45}}, "master 0 first");
    expectCurveNear(fitter.curveRows[1][0], {{60, 45}, {80, 45}, {100, 30}, {120, 0}}, "master 0 second");
    expectCurveNear(fitter.curveRows[0][1], {{0, 0}, {0, 200.0 / 3}, {50.0 / 3, 100}, {50, 100}}, "master 1 first");
    expectCurveNear(fitter.curveRows[1][1], {{50, 100}, {250.0 / 3, 100}, {100, 200.0 / 3}, {100, 0}},
                    "master 1 second");

    // A straight row run is a line row; the fitter's curve option does not apply to rows.
    fitter.forceCurves = true;
    fitter.addRow({{120, 10}, {100, 10}}, true, true);
    ASSERT_EQ(fitter.lineRows.size(), 1u);
    EXPECT_EQ(fitter.lineRows[0], (std::vector<Point>{{120, 10}, {100, 10}}));
}

TEST(ConvertCurve, KeepsTheLastCubicAndMakesStraightRunsCubic)
{
    bm::ConvertCurve fitter;
    EXPECT_FALSE(fitter.fitted);
    fitter.begin({0, 0});
    fitter.addPoint({30, 0}, true, true);
    EXPECT_TRUE(fitter.fitted);
    expectCurveNear(fitter.curve, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    fitter.addPoint({30, 30}, false, true);
    fitter.addPoint({0, 30}, true, true);
    // (30,0) over (30,30) to (0,30): handles (90,60)/3 and (60,90)/3.
    expectCurveNear(fitter.curve, {{30, 0}, {30, 20}, {20, 30}, {0, 30}});
}
