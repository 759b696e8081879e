#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using bm::Matrix;
using bm::Rect;

namespace {

Rect invertedRect()
{
    Rect r(10, 0, 0, 5);
    return r;
}

void expectRectNear(const Rect &actual, const Rect &expected, const std::string &what)
{
    EXPECT_EQ(actual.empty, expected.empty) << what;
    EXPECT_NEAR(actual.x1, expected.x1, 1e-9) << what;
    EXPECT_NEAR(actual.y1, expected.y1, 1e-9) << what;
    EXPECT_NEAR(actual.x2, expected.x2, 1e-9) << what;
    EXPECT_NEAR(actual.y2, expected.y2, 1e-9) << what;
}

} // namespace

TEST(RectTransform, DiagonalOfValidBoxesOnly)
{
    EXPECT_DOUBLE_EQ(Rect(0, 0, 3, 4).diagonal(), 5); // 3-4-5 triangle
    EXPECT_DOUBLE_EQ(Rect(-1, -1, 5, 7).diagonal(), 10);
    EXPECT_EQ(Rect().diagonal(), 0);
    EXPECT_EQ(invertedRect().diagonal(), 0);
}

TEST(RectTransform, NormalizeSwapsReversedEdgesButLeavesEmptyBoxes)
{
    Rect r(10, 5, 0, 0);
    r.normalize();
    expectRectNear(r, Rect(0, 0, 10, 5), "reversed both ways");
    Rect empty;
    empty.x1 = 3;
    empty.normalize();
    EXPECT_TRUE(empty.empty);
    EXPECT_EQ(empty.x1, 3);
}

TEST(RectTransform, MapsBoxesThroughMatrices)
{
    const double c = std::cos(M_PI / 4);
    struct Case {
        const char *what;
        Rect box;
        Matrix m;
        Rect expected;
    };
    const Case cases[] = {
        {"identity", Rect(1, 2, 3, 4), Matrix(), Rect(1, 2, 3, 4)},
        // x' = -x: 10..20 becomes -20..-10 once normalized.
        {"mirror in x", Rect(10, 0, 20, 5), Matrix::scaling(-1, 1), Rect(-20, 0, -10, 5)},
        {"scale and move", Rect(0, 0, 10, 10), Matrix(2, 0, 0, 3, 5, -5), Rect(5, -5, 25, 25)},
        // Corners (0,0) (10,10) (0,10) (10,0) go to (0,0) (0,14.14) (-7.07,7.07) (7.07,7.07):
        // the corners off the diagonal carry the box's x extent.
        {"rotation by 45 degrees", Rect(0, 0, 10, 10), Matrix(c, c, -c, c, 0, 0),
         Rect(-10 * c, 0, 10 * c, 20 * c)},
        {"inverted box stays", invertedRect(), Matrix::scaling(2, 2), invertedRect()},
        {"empty box stays", Rect(), Matrix::translation(4, 4), Rect()},
    };
    for (const Case &k : cases) {
        expectRectNear(k.box.transformed(k.m), k.expected, k.what);
        Rect inPlace = k.box;
        inPlace.transform(k.m);
        expectRectNear(inPlace, k.expected, k.what);
    }
}
