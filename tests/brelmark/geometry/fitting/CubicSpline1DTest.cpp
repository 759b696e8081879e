#include "brelmark/geometry/fitting/CubicSpline1D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using bm::CubicSpline1D;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(CubicSpline1D, ParabolicEndsReproduceAQuadratic)
{
    // y = x^2 sampled at 0, .25, .5, .75, 1: the quadratic meets every end condition, so the
    // spline is that quadratic everywhere.
    CubicSpline1D spline;
    ASSERT_TRUE(spline.build({0, 0.25, 0.5, 0.75, 1}, {0, 0.0625, 0.25, 0.5625, 1}));
    for (double x : {0.0, 0.1, 0.6, 0.9, 1.0})
        EXPECT_NEAR(spline.value(x, -1), x * x, 1e-12) << x;
}

TEST(CubicSpline1D, RejectedSamplesLeaveNoSplineAndNeverThrow)
{
    struct Case {
        const char *what;
        std::vector<double> xs;
        std::vector<double> ys;
    };
    const Case cases[] = {
        {"one sample", {0}, {1}},
        {"lengths differ", {0, 1}, {1}},
        {"NaN ordinate", {0, 1}, {1, kNaN}},
        {"infinite abscissa", {0, kInf}, {1, 2}},
        {"repeated abscissa", {0, 0.5, 0.5, 1}, {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        CubicSpline1D spline;
        ASSERT_TRUE(spline.build({0, 1}, {0, 1})) << c.what;
        EXPECT_NO_THROW(EXPECT_FALSE(spline.build(c.xs, c.ys)) << c.what);
        EXPECT_FALSE(spline.isValid()) << c.what;
        EXPECT_EQ(spline.value(0.5, 7.0), 7.0) << c.what;
    }
}

TEST(CubicSpline1D, NonFiniteAbscissaGivesTheFallback)
{
    CubicSpline1D spline;
    ASSERT_TRUE(spline.build({0, 1}, {2, 4}));
    EXPECT_EQ(spline.value(kNaN, -1), -1);
    EXPECT_DOUBLE_EQ(spline.value(0.5, -1), 3);
}

TEST(ReplaceNonFinite, TakesTheNearestFiniteValueBeforeElseAfter)
{
    struct Case {
        std::vector<double> in;
        bool answer;
        std::vector<double> out;
    };
    const Case cases[] = {
        {{1, kNaN, 3, kInf, -kInf}, true, {1, 1, 3, 3, 3}},
        {{kNaN, kNaN, 2, 5}, true, {2, 2, 2, 5}},
        {{}, false, {}},
    };
    for (const Case &c : cases) {
        std::vector<double> v = c.in;
        EXPECT_EQ(bm::replaceNonFinite(v), c.answer);
        EXPECT_EQ(v, c.out);
    }
    std::vector<double> none{kNaN, kInf};
    EXPECT_FALSE(bm::replaceNonFinite(none));
    EXPECT_TRUE(std::isnan(none[0]));
}
