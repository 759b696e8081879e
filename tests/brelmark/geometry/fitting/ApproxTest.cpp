#include "brelmark/geometry/fitting/ApproxAccurate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using bm::Curve;
using bm::Point;

namespace {

void expectPointNear(const Point &actual, const Point &expected, double tolerance, const std::string &what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Largest distance of the curve from the circle of radius r about the origin.
double radialError(const Curve &c, double r)
{
    double worst = 0;
    for (int i = 0; i <= 200; ++i)
        worst = std::max(worst, std::fabs(c.pointAt(i / 200.0).len() - r));
    return worst;
}

} // namespace

TEST(Approx, StraightPathGivesHandlesAtTheThirds)
{
    // Along a straight path P(u) = C0 + D*u the normalised moments are Nk = (k+3)*C0 + (k+2)*D,
    // so a = D and b = -D: every fit along D puts the handles at C0 + D/3 and C3 - D/3. With
    // D = (90, 30) that is (30, 10) and (60, 20), whatever the sign of a tangent along D.
    const std::function<void(bm::Approx &)> oneLine = [](bm::Approx &a) { a.lineTo({90, 30}); };
    const std::function<void(bm::Approx &)> twoLines = [](bm::Approx &a) {
        a.lineTo({30, 10});
        a.lineTo({90, 30});
    };
    const Point along(3, 1);
    const struct {
        const char *what;
        const std::function<void(bm::Approx &)> &feed;
        Point startTangent;
        Point endTangent;
        Point q1;
        Point q2;
    } cases[] = {
        {"free", oneLine, {}, {}, {30, 10}, {60, 20}},
        {"free, two lines", twoLines, {}, {}, {30, 10}, {60, 20}},
        {"start tangent", oneLine, along, {}, {30, 10}, {60, 20}},
        {"end tangent", twoLines, {}, -along, {30, 10}, {60, 20}},
        {"both tangents, one reversed", twoLines, -along, -along, {30, 10}, {60, 20}},
        // A start tangent across the path: F = (15*t1.a - 12*t1.b)/81 = 0, so C1 = C0 and
        // C2 - C3 = b/15 = (-6, -2).
        {"start tangent across", oneLine, {-1, 3}, {}, {0, 0}, {84, 28}},
    };
    for (const auto &c : cases) {
        bm::Approx approx;
        approx.begin({0, 0});
        c.feed(approx);
        const Curve fitted = approx.solve(c.startTangent, c.endTangent);
        EXPECT_TRUE(approx.solved) << c.what;
        expectPointNear(fitted.q0, {0, 0}, 0, c.what);
        expectPointNear(fitted.q1, c.q1, 1e-9, c.what);
        expectPointNear(fitted.q2, c.q2, 1e-9, c.what);
        expectPointNear(fitted.q3, {90, 30}, 0, c.what);
    }
}

TEST(Approx, PathOfNoLengthGivesHandlesOnItsEnds)
{
    bm::ApproxAccurate approx;
    approx.begin({5, 7});
    approx.lineTo({5, 7});
    const Curve fitted = approx.fit({1, 0}, {0, 1}, 5);
    EXPECT_EQ(fitted.q0, Point(5, 7));
    EXPECT_EQ(fitted.q1, Point(5, 7));
    EXPECT_EQ(fitted.q2, Point(5, 7));
    EXPECT_EQ(fitted.q3, Point(5, 7));
}

TEST(ApproxAccurate, OneCubicWithItsOwnTangentsComesBack)
{
    // The curve is fed with its length running linearly in its own parameter, so the curve is
    // its own exact fit, before and after refinement.
    const Curve cubic({0, 0}, {0, 60}, {100, 90}, {120, 0});
    for (int passes : {0, 1, 3}) {
        bm::ApproxAccurate approx;
        approx.begin(cubic.q0);
        approx.curveTo(cubic);
        const Curve fitted = approx.fit(cubic.q1 - cubic.q0, cubic.q2 - cubic.q3, passes);
        const std::string what = "passes " + std::to_string(passes);
        expectPointNear(fitted.q1, cubic.q1, 1e-9, what);
        expectPointNear(fitted.q2, cubic.q2, 1e-9, what);
        expectPointNear(fitted.q3, cubic.q3, 0, what);
    }
}

TEST(ApproxAccurate, RefinementPullsAPolylineArcOntoTheCircle)
{
    // A quarter circle of radius 100 as 32 chords (which sag by 100*(1 - cos(pi/128)) = 0.03
    // at most). Measured by arc length the fit misses the circle by about 0.34; refinement
    // brings it close to the best single cubic (handles 55.2 long, error 0.027).
    const double r = 100;
    bm::ApproxAccurate approx;
    const auto feed = [&approx, r] {
        approx.begin({r, 0});
        for (int i = 1; i <= 32; ++i) {
            const double angle = std::acos(-1.0) / 2 * i / 32;
            approx.lineTo({r * std::cos(angle), r * std::sin(angle)});
        }
    };
    feed();
    const double unrefined = radialError(approx.fit({0, 1}, {1, 0}, 0), r);
    feed();
    const Curve refined = approx.fit({0, 1}, {1, 0}, 7);
    EXPECT_GT(unrefined, 0.3);
    EXPECT_LT(radialError(refined, r), 0.05);
    EXPECT_NEAR(refined.q1.y, 55.2, 0.1);
    EXPECT_NEAR(refined.q2.x, 55.2, 0.1);
}
