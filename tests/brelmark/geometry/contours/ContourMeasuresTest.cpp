#include "../ContourTestNodes.h"

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/pens/MeasuringPens.h"
#include "brelmark/geometry/curves/Rect.h"

#include <gtest/gtest.h>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bm::Contour;
using bm::Matrix;
using bm::Rect;
using bmtest::makeContour;

namespace {

void expectBox(const Rect &box, double x1, double y1, double x2, double y2, const char *what)
{
    EXPECT_FALSE(box.empty) << what;
    EXPECT_NEAR(box.x1, x1, 1e-9) << what;
    EXPECT_NEAR(box.y1, y1, 1e-9) << what;
    EXPECT_NEAR(box.x2, x2, 1e-9) << what;
    EXPECT_NEAR(box.y2, y2, 1e-9) << what;
}

} // namespace

TEST(ContourMeasures, Area)
{
    const struct {
        const char *what;
        Contour contour;
        double area;
    } cases[] = {
        {"unit square", makeContour({{bmMOVE, 0, 0}, {bmLINE, 1, 0}, {bmLINE, 1, 1}, {bmLINE, 0, 1}}), 1},
        {"unit square reversed", makeContour({{bmMOVE, 0, 1}, {bmLINE, 1, 1}, {bmLINE, 1, 0}, {bmLINE, 0, 0}}), -1},
        {"open", makeContour({{bmMOVE, 0, 0}, {bmLINE, 1, 0}, {bmLINE, 1, 1}, {bmLINE, 0, 1}}, true), 0},
        {"empty", Contour(), 0},
        // The closing cubic (3,0) (3,3) (0,3) (0,0) alone contributes:
        // -(x2-x1)(4y0+6y1+6y2+4y3)/20 = 3*36/20; the closing term after it is 0.
        {"closing cubic", makeContour({{bmMOVE, 0, 0}, {bmLINE, 3, 0}, {bmCURVE, 3, 3}, {bmCURVE, 0, 3}}), 5.4},
        // Implied point (3,3): triangle (0,0) (4,0) (3,3) of area 6, plus two parabolic caps
        // bulging outwards, each 2/3 of its control triangle: (4,0) (4,2) (3,3) of area 1 and,
        // closing the run to the start, (3,3) (2,4) (0,0) of area 3.
        {"quadratic runs with an implied point",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 4, 0}, {bmOFFCURVE, 4, 2}, {bmOFFCURVE, 2, 4}}), 6 + 2.0 / 3 + 2},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.contour.area(), c.area, 1e-12) << c.what;
}

TEST(ContourMeasures, CurveLength)
{
    const struct {
        const char *what;
        Contour contour;
        double length;
    } cases[] = {
        {"closed square", makeContour({{bmMOVE, 0, 0}, {bmLINE, 1, 0}, {bmLINE, 1, 1}, {bmLINE, 0, 1}}), 4},
        {"open segment has no closing chord", makeContour({{bmMOVE, 0, 0}, {bmLINE, 3, 4}}, true), 5},
        {"closed segment goes there and back", makeContour({{bmMOVE, 0, 0}, {bmLINE, 3, 4}}), 10},
        // The closing run (3,4) (1.5,2) (0,0) is straight with evenly spaced handles: 5 back.
        {"closing quadratic run", makeContour({{bmMOVE, 0, 0}, {bmLINE, 3, 4}, {bmOFFCURVE, 1.5, 2}}), 10},
        {"open contour drops its trailing run", makeContour({{bmMOVE, 0, 0}, {bmLINE, 3, 4}, {bmOFFCURVE, 9, 9}}, true),
         5},
        // Straight cubic with handles at the thirds: 5; then the chord back: 5.
        {"cubic", makeContour({{bmMOVE, 0, 0}, {bmCURVE, 1, 4.0 / 3}, {bmCURVE, 2, 8.0 / 3}, {bmLINE, 3, 4}}), 10},
        {"empty", Contour(), 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.contour.curveLength(), c.length, 1e-9) << c.what;
}

TEST(ContourMeasures, ExactBoxHoldsCurveExtremesButNotHandles)
{
    // B(1/2) of (0,0) (0,10) (10,10) (10,0) is (5, 7.5): the top of the arch.
    const Contour arch = makeContour({{bmMOVE, 0, 0}, {bmCURVE, 0, 10}, {bmCURVE, 10, 10}, {bmLINE, 10, 0}}, true);
    expectBox(arch.boundingBox(Matrix(), true), 0, 0, 10, 7.5, "exact");
    expectBox(arch.boundingBox(Matrix()), 0, 0, 10, 10, "node points");
    // Handles are mapped with the points: x doubled, y mirrored.
    expectBox(arch.boundingBox(Matrix::scaling(2, -1), true), 0, -7.5, 20, 0, "exact, mapped");
    expectBox(arch.boundingBox(Matrix::scaling(2, -1)), 0, -10, 20, 0, "node points, mapped");
}

TEST(ContourMeasures, ExactBoxOfQuadraticRuns)
{
    const struct {
        const char *what;
        Contour contour;
        Rect box;
    } cases[] = {
        // (0,0) (2,2) (4,0): y(t) = 4t(1-t), 1 at t = 1/2.
        {"run after the start", makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 2, 2}, {bmLINE, 4, 0}}), Rect(0, 0, 4, 1)},
        // The closing piece (4,0) (2,-4) (0,0) dips to -2 at t = 1/2.
        {"closing run", makeContour({{bmMOVE, 0, 0}, {bmLINE, 4, 0}, {bmOFFCURVE, 2, -4}}), Rect(0, -2, 4, 0)},
        // Pieces (4,0) (6,2) (4,4) and (4,4) (2,6) (0,0) meet at the implied point (4,4).
        // The first: x(t) = 4(1-t)^2 + 12t(1-t) + 4t^2, 5 at t = 1/2. The closing one:
        // y(t) = 4(1-t)^2 + 12t(1-t), y' = 4 - 16t, so 9/4 + 9/4 = 4.5 at t = 1/4.
        {"closing run after an implied point",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 4, 0}, {bmOFFCURVE, 6, 2}, {bmOFFCURVE, 2, 6}}), Rect(0, 0, 5, 4.5)},
        {"open contour leaves its trailing run",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 4, 0}, {bmOFFCURVE, 2, -4}}, true),
         Rect(0, 0, 4, 0)},
    };
    for (const auto &c : cases)
        expectBox(c.contour.boundingBox(Matrix(), true), c.box.x1, c.box.y1, c.box.x2, c.box.y2, c.what);
}

TEST(ContourMeasures, EmptyContourHasEmptyBoxes)
{
    EXPECT_TRUE(Contour().boundingBox(Matrix()).empty);
    EXPECT_TRUE(Contour().boundingBox(Matrix(), true).empty);
}

TEST(BboxEngine, CollectsSeveralContours)
{
    bm::BboxEngine engine;
    makeContour({{bmMOVE, 0, 0}, {bmLINE, 4, 0}, {bmOFFCURVE, 2, -4}}).transferTo(engine);
    // The second contour's closing run (10,14) (14,12) (10,10) ends at its own start:
    // x(t) = 10(1-t)^2 + 28t(1-t) + 10t^2, 12 at t = 1/2.
    makeContour({{bmMOVE, 10, 10}, {bmLINE, 10, 14}, {bmOFFCURVE, 14, 12}}).transferTo(engine);
    expectBox(engine.box, 0, -2, 12, 14, "two contours");
}
