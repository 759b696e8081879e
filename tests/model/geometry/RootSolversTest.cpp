#include "model/geometry/NumericHelpers.h"
#include "model/geometry/RootSolvers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> written(int count, double r1, double r2, double r3)
{
    const double all[] = {r1, r2, r3};
    return std::vector<double>(all, all + count);
}

void expectRoots(const std::vector<double> &actual, const std::vector<double> &expected,
                 double tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "root " << i;
}

} // namespace

TEST(SolveQuadratic, ConstantFirstCoefficients)
{
    const struct {
        double a, b, c;
        std::vector<double> roots;
    } cases[] = {
        {2, -3, 1, {2, 1}},        // t^2 - 3t + 2: the +sqrt root first
        {4, 2, 0, {-2}},           // linear: one root, in both outputs
        {1, 0, 1, {}},             // t^2 + 1
        {1, 0, 0, {}},             // no t at all
        {1, -2, 1, {1, 1}},        // double root: two equal roots
        {3, -6, 1e-7, {0.5}},      // leading term below the threshold: linear
        {-1e-8, 1, 1, {1e-8 - 1e-16, -1 - 1e-8}}, // the small root keeps its digits
        {0.25, 0, -1, {-0.5, 0.5}},   // negative leading term
    };
    for (const auto &c : cases) {
        double r1 = 99, r2 = 99;
        const int count = solveQuadratic(c.a, c.b, c.c, r1, r2);
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        ASSERT_EQ(count, static_cast<int>(c.roots.size()));
        if (count == 0) {
            EXPECT_EQ(r1, 99); // outputs untouched without a root
            EXPECT_EQ(r2, 99);
        } else if (count == 1) {
            EXPECT_DOUBLE_EQ(r1, c.roots[0]);
            EXPECT_EQ(r2, r1);
        } else {
            EXPECT_NEAR(r1, c.roots[0], 1e-12 * std::fabs(c.roots[0]));
            EXPECT_NEAR(r2, c.roots[1], 1e-12 * std::fabs(c.roots[1]));
        }
    }
}

TEST(SolveQuadratic, DerivativeRootsOfAMonotonicSplit)
{
    // The cubic (0,0), (3,1), (-2,1), (1,0): x' vanishes at 0.25 and 0.75, y' at 0.5, so
    // its monotonic pieces are split at 0, 0.25, 0.5, 0.75, 1.
    const double x[] = {0, 3, -2, 1}, y[] = {0, 1, 1, 0};
    const auto derivativeRoots = [](const double *k) {
        const double c = 3 * (k[1] - k[0]);
        const double b = 3 * (k[2] - k[0]) - 2 * c;
        const double a = k[3] - k[0] - c - b;
        double r1 = 0, r2 = 0;
        const int count = solveQuadratic(c, 2 * b, 3 * a, r1, r2);
        return written(count, r1, r2, 0);
    };
    expectRoots(derivativeRoots(x), {0.75, 0.25}, 1e-15);
    expectRoots(derivativeRoots(y), {0.5}, 1e-15);
}

TEST(SolveCubic, RootOrderAndCount)
{
    const struct {
        double a, b, c, d;
        std::vector<double> roots;
    } cases[] = {
        {1, -6, 11, -6, {1, 3, 2}},          // smallest, largest, middle
        {-2, 12, -22, 12, {1, 3, 2}},        // the same, scaled
        {1, 0, 0, -1, {1}},                  // x^3 - 1: one real root
        {1, -4, 5, -2, {1, 2, 1}},           // double root kept
        {1, -1.1, 0.19, -0.009, {0.1, 0.9, 0.1}}, // double root lost to rounding without care
        {1e-13, 1, -3, 2, {2, 1}},           // cubic term negligible: the quadratic
        {0, 0, 2, -4, {2}},                  // linear
        {0, 1, 0, 1, {}},                    // t^2 + 1
    };
    for (const auto &c : cases) {
        double r1, r2, r3;
        const int count = solveCubic(c.a, c.b, c.c, c.d, r1, r2, r3);
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
        expectRoots(written(count, r1, r2, r3), c.roots, 1e-9);
        if (count < 3) {
            EXPECT_EQ(r3, kNoRoot);
        }
        if (count < 2) {
            EXPECT_EQ(r2, kNoRoot);
        }
    }
}

TEST(SolveCubicTrig, RootOrderFollowsTheTrigonometricForm)
{
    const struct {
        double a, b, c, d, e;
        std::vector<double> roots;
    } cases[] = {
        {1, -6, 11, -6, 0, {3, 1, 2}},
        {1, -6, 11, 0, 6, {3, 1, 2}}, // the right-hand side moves into the constant
        {1, -4, 3, 0, 0, {3, 0, 1}},  // m < 0: largest, smallest, middle
        {1, -5, 6, 0, 0, {0, 3, 2}},  // m > 0: smallest, largest, middle
        {1, 0, 0, -1, 0, {1}},        // x^3 = 1 has its real root
        {1, 0, 1, 0, 0, {0}},
        {0, 1, -3, 2, 0, {2, 1}},     // quadratic: the +sqrt root first
        {0, -1, 3, -2, 0, {1, 2}},
        {0, 1, 0, 1, 0, {}},          // t^2 + 1: nothing written
        {0, 0, 0, 5, 0, {}},
    };
    for (const auto &c : cases) {
        double r1, r2, r3;
        const int count = solveCubicTrig(c.a, c.b, c.c, c.d, c.e, r1, r2, r3);
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
        expectRoots(written(count, r1, r2, r3), c.roots, 1e-9);
        if (count == 0) {
            EXPECT_EQ(r1, kNoRoot);
        }
    }
}

TEST(NumericHelpers, HyperbolicAndNearlyEqual)
{
    EXPECT_DOUBLE_EQ(hyperbolicCosine(0), 1);
    EXPECT_DOUBLE_EQ(hyperbolicSine(0), 0);
    EXPECT_NEAR(hyperbolicCosine(1) - hyperbolicSine(1), std::exp(-1.0), 1e-15);
    EXPECT_TRUE(nearlyEqual(1e-19, 0));
    EXPECT_FALSE(nearlyEqual(1e-17, 0)); // far stricter than the design-space comparison
}
