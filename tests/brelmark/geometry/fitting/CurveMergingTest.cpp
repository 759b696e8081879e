#include "brelmark/geometry/fitting/CurveMerging.h"
#include "brelmark/geometry/kernel/Kernel.h"

#include "RecordingTransfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using bm::Curve;
using bm::Point;

namespace {

std::string curveText(const Curve &c)
{
    return bmtest::pointText(c.q0) + ", " + bmtest::pointText(c.q1) + ", " + bmtest::pointText(c.q2) + ", "
           + bmtest::pointText(c.q3);
}

} // namespace

TEST(CurveMerging, ANegligiblePieceIsAbsorbed)
{
    struct Case {
        const char *what;
        Curve first, second;
        std::string merged;
    };
    const Case cases[] = {
        // Quick length 3 before a long curve: its chord (3, 0) is taken off the long curve's handle.
        {"short then long", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{3, 0}, {30, 40}, {70, 40}, {103, 0}},
         "0 0, 27 40, 70 40, 103 0"},
        // The short curve's chord (3, 0) moves the long curve's second handle.
        {"long then short", {{0, 0}, {30, 40}, {70, 40}, {100, 0}}, {{100, 0}, {101, 0}, {102, 0}, {103, 0}},
         "0 0, 30 40, 73 40, 103 0"},
        {"zero length first", {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, {{5, 5}, {6, 9}, {9, 6}, {10, 5}}, "5 5, 6 9, 9 6, 10 5"},
        // Quick lengths 10 and 220: more than 20 times apart.
        {"ratio above 20", {{0, 0}, {0, 5}, {5, 5}, {5, 0}}, {{5, 0}, {5, 120}, {105, 120}, {105, 0}},
         "0 0, 0 120, 105 120, 105 0"},
    };
    for (const Case &c : cases) {
        Curve merged = c.first;
        EXPECT_TRUE(merged.merge(c.second)) << c.what;
        EXPECT_EQ(curveText(merged), c.merged) << c.what;
    }
}

TEST(CurveMerging, KernelMergeRunsFromTheFirstStartToTheSecondEnd)
{
    const Curve whole({0, 0}, {0, 100}, {100, 100}, {100, 0});
    const Curve merged = bm::mergeCurves(whole.segment(0, 0.5), whole.segment(0.5, 1));
    EXPECT_EQ(merged.q0, Point(0, 0));
    EXPECT_NEAR(merged.q3.x, 100, 1e-9);
    EXPECT_NEAR(merged.q3.y, 0, 1e-9);
    EXPECT_EQ(bm::pathTakeError(), 0);
}

TEST(CurveMerging, TryMergeAbsorbsTinyPiecesAndRejectsKinks)
{
    const Curve longCurve({0, 0}, {30, 0}, {70, 0}, {100, 0});
    const Curve tinyAfter({100, 0}, {100.5, 0}, {101, 0}, {101.5, 0}); // quick length 1.5
    const Curve tinyBefore({-1.5, 0}, {-1, 0}, {-0.5, 0}, {0, 0});
    Curve out;
    ASSERT_TRUE(longCurve.tryMerge(tinyAfter, 1.0, out));
    EXPECT_EQ(curveText(out), "0 0, 30 0, 70 0, 101.5 0");
    ASSERT_TRUE(tinyBefore.tryMerge(longCurve, 1.0, out));
    EXPECT_EQ(curveText(out), "-1.5 0, 30 0, 70 0, 100 0");

    // The second curve leaves the joint 10 degrees off the first one's end direction.
    const double a = 10 * 3.14159265358979323846 / 180;
    const Curve kinked({100, 0}, {100 + 30 * std::cos(a), 30 * std::sin(a)}, {170, 20}, {200, 20});
    EXPECT_FALSE(longCurve.tryMerge(kinked, 1.0, out));
}

// How far the points of one curve stray from the other (sampled densely).
double strayFrom(const Curve &c, const Curve &reference)
{
    double worst = 0;
    for (int i = 0; i <= 20; ++i) {
        double nearest = 1e100;
        for (int k = 0; k <= 2000; ++k)
            nearest = std::min(nearest, bm::squaredDistance(c.pointAt(i / 20.0), reference.pointAt(k / 2000.0)));
        worst = std::max(worst, std::sqrt(nearest));
    }
    return worst;
}

TEST(CurveMerging, HalvesOfOneCubicMergeBackIntoIt)
{
    // The box of the halves is 100 by 75; 1/256 of its diagonal 125 is about 0.49.
    const Curve whole({0, 0}, {0, 100}, {100, 100}, {100, 0});
    const Curve first = whole.segment(0, 0.5), second = whole.segment(0.5, 1);
    for (const bool kernelMerge : {true, false}) {
        Curve merged = first;
        if (kernelMerge)
            merged = bm::mergeCurves(first, second);
        else
            merged.merge(second);
        EXPECT_LE(strayFrom(merged, whole), 0.5) << kernelMerge;
    }
    // tryMerge refuses results with an extreme inside, so it gets a monotone arc.
    const Curve rising({0, 0}, {30, 60}, {70, 90}, {100, 100});
    Curve out;
    ASSERT_TRUE(rising.segment(0, 0.5).tryMerge(rising.segment(0.5, 1), 0.5, out));
    EXPECT_LE(strayFrom(out, rising), 0.5);
    EXPECT_EQ(bm::pathTakeError(), 0);
}
