#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using bm::Matrix;
using bm::Point;
using bm::Rect;

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

TEST(Point, RoundsHalfAwayFromZero)
{
    const struct { double v; int expected; } cases[] = {
        {0.5, 1}, {-0.5, -1}, {0.49999, 0}, {2.5, 3}, {-2.5, -3}, {0, 0}, {-0.49, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Point(c.v, 0).rx(), c.expected) << c.v;
        EXPECT_EQ(Point(0, c.v).ry(), c.expected) << c.v;
    }
}

TEST(Point, DirectionAndLength)
{
    EXPECT_EQ(Point(0, 0).direction(), Point(0, 0));
    const Point d = Point(3, 4).direction();
    EXPECT_DOUBLE_EQ(d.x, 0.6);
    EXPECT_DOUBLE_EQ(d.y, 0.8);
    EXPECT_DOUBLE_EQ(Point(3, 4).len(), 5);
}

TEST(Point, IdentityTransformKeepsBits)
{
    Point p(0.1, 0.2);
    p.transform(Matrix());
    EXPECT_TRUE(sameBits(p.x, 0.1));
    EXPECT_TRUE(sameBits(p.y, 0.2));
}

TEST(Point, Collinear)
{
    EXPECT_TRUE(Point(1, 0).collinear(Point(5, 0)));
    EXPECT_FALSE(Point(1, 0).collinear(Point(-5, 0)));
    EXPECT_FALSE(Point(1, 0).collinear(Point(1, 0.00002)));
    EXPECT_FALSE(Point(0, 0).collinear(Point(1, 1)));
    EXPECT_FALSE(Point(1, 1).collinear(Point(0, 0)));
    EXPECT_TRUE(Point(1, 1).collinear(Point(2, 2)));
    EXPECT_FALSE(Point(1, 0).collinear(Point(1, 1)));
}

TEST(Point, AngleArithmeticAsComplexNumbers)
{
    // i * i = -1; i * conj(1) = i.
    EXPECT_EQ(Point(0, 1).angleSum(Point(0, 1)), Point(-1, 0));
    EXPECT_EQ(Point(0, 1).angleDiff(Point(1, 0)), Point(0, 1));
    EXPECT_EQ(Point(1, 0).angleDiff(Point(0, 1)), Point(0, -1));
}

TEST(Point, FuzzyEquality)
{
    EXPECT_TRUE(bm::fuzzyEqualPoint(Point(0.0, 1), Point(-0.0, 1)));
    const double next = std::nextafter(1.0, 2.0);
    EXPECT_TRUE(bm::fuzzyEqualPoint(Point(1, 1), Point(next, 1)));
    double far = 1.0;
    for (int i = 0; i < 5; ++i)
        far = std::nextafter(far, 2.0);
    EXPECT_FALSE(bm::fuzzyEqualPoint(Point(1, 1), Point(far, 1)));
    // Across zero: the smallest positive and negative numbers are two keys apart.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_TRUE(bm::fuzzyEqualPoint(Point(tiny, 0), Point(-tiny, 0)));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(bm::fuzzyEqualPoint(Point(nan, 0), Point(nan, 0)));
    EXPECT_FALSE(bm::fuzzyEqualPoint(Point(-1, 0), Point(1, 0)));
}

TEST(Tolerances, FuzzyEqualIsRelativeAwayFromZero)
{
    const struct {
        double a, b;
        bool equal;
    } cases[] = {
        {1.0000000000001, 1, true},
        {1, 1 + 1e-13, true},
        {1, 1 + 1e-11, false},
        {1.000000000002, 1, false},
        {1e12, 1e12 + 0.5, true},  // relative: half a unit in 10^12
        {1e12, 1e12 + 2, false},
        {0, 1e-12, true},          // absolute beside zero
        {0, 2e-12, false},
        {1e-13, 2e-13, false},     // both away from zero: relative
        {-1, 1, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bm::fuzzyEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(bm::fuzzyEqual(c.b, c.a), c.equal) << c.b << " " << c.a;
    }
    EXPECT_FALSE(bm::fuzzyEqual(std::nan(""), std::nan("")));
}

TEST(Rect, EmptyAndInvertedHaveNoSize)
{
    EXPECT_TRUE(Rect().empty);
    EXPECT_EQ(Rect().width(), 0);
    const Rect inverted(10, 0, 0, 10);
    EXPECT_EQ(inverted.width(), 0);
    EXPECT_EQ(inverted.height(), 0);
    EXPECT_EQ(Rect(0, 0, 4, 3).width(), 4);
    EXPECT_EQ(Rect(0, 0, 4, 3).height(), 3);
}

TEST(Rect, IncludeAndUnite)
{
    Rect r;
    r.include(Point(2, 3));
    EXPECT_FALSE(r.empty);
    EXPECT_EQ(r.x1, 2);
    EXPECT_EQ(r.x2, 2);
    r.include(Point(-1, 5));
    EXPECT_EQ(r.x1, -1);
    EXPECT_EQ(r.y2, 5);
    EXPECT_EQ(r.y1, 3);

    Rect u;
    u.unite(Rect());
    EXPECT_TRUE(u.empty);
    u.unite(Rect(0, 0, 1, 1));
    u.unite(Rect(5, 5, 2, 2)); // inverted: ignored
    u.unite(Rect(-1, 0.5, 0.5, 3));
    EXPECT_EQ(u.x1, -1);
    EXPECT_EQ(u.y1, 0);
    EXPECT_EQ(u.x2, 1);
    EXPECT_EQ(u.y2, 3);
}

TEST(Rect, Zones)
{
    const Rect r(0, 0, 30, 60);
    EXPECT_EQ(r.zoneX(5), 0);
    EXPECT_EQ(r.zoneX(15), 1);
    EXPECT_EQ(r.zoneX(25), 2);
    EXPECT_EQ(r.zoneY(50), 2);
    EXPECT_EQ(Rect().zoneX(-1), 0);
    EXPECT_EQ(Rect().zoneX(0), 1);
}

TEST(Matrix, MapsRowVectors)
{
    // x' = m11*x + m21*y + dx, y' = m12*x + m22*y + dy
    const Matrix m(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(m.map(Point(1, 1)), Point(1 + 3 + 5, 2 + 4 + 6));
    EXPECT_EQ(m.map(Point(2, 0)), Point(7, 10));
}

TEST(Matrix, MultiplyMeansThisThenOther)
{
    Matrix translateThenScale = Matrix::translation(10, 0);
    translateThenScale.multiply(Matrix::scaling(2, 2));
    EXPECT_EQ(translateThenScale.map(Point(0, 0)), Point(20, 0));

    Matrix scaleThenTranslate = Matrix::scaling(2, 2);
    scaleThenTranslate.multiply(Matrix::translation(10, 0));
    EXPECT_EQ(scaleThenTranslate.map(Point(0, 0)), Point(10, 0));

    // Worked by hand: A = (1 2 3 4 5 6), B = (0 1 -1 0 7 8)
    // m11 = 1*0 + 2*-1 = -2, m12 = 1*1 + 2*0 = 1, m21 = 3*0 + 4*-1 = -4, m22 = 3*1 + 4*0 = 3,
    // dx = 5*0 + 6*-1 + 7 = 1, dy = 5*1 + 6*0 + 8 = 13
    const Matrix product = Matrix(1, 2, 3, 4, 5, 6).multiplied(Matrix(0, 1, -1, 0, 7, 8));
    EXPECT_EQ(product, Matrix(-2, 1, -4, 3, 1, 13));
    const Point p(3, -2);
    EXPECT_EQ(product.map(p), Matrix(0, 1, -1, 0, 7, 8).map(Matrix(1, 2, 3, 4, 5, 6).map(p)));
}

TEST(Matrix, Inverse)
{
    // det(2 1 1 1) = 2*1 - 1*1 = 1; inverse (1 -1 -1 2), translation worked by hand.
    const Matrix m(2, 1, 1, 1, 3, 4);
    const Matrix inv = m.inverted();
    EXPECT_EQ(inv, Matrix(1, -1, -1, 2, 1, -5));
    const Point p(7, -3);
    const Point back = inv.map(m.map(p));
    EXPECT_DOUBLE_EQ(back.x, p.x);
    EXPECT_DOUBLE_EQ(back.y, p.y);

    Matrix singular(0, 0, 0, 0, 1, 2);
    EXPECT_FALSE(singular.invertible());
    EXPECT_FALSE(singular.invert());
    EXPECT_EQ(singular.inverted(), Matrix(0, 0, 0, 0, 1, 2));
}

TEST(Matrix, ScaleSlantAndStandard)
{
    EXPECT_TRUE(Matrix().standard());
    EXPECT_FALSE(Matrix(1, 0, 0, 1, 0, std::numeric_limits<double>::quiet_NaN()).standard());

    Matrix s(1, 2, 3, 4, 5, 6);
    s.scale(2);
    EXPECT_EQ(s, Matrix(2, 4, 6, 8, 10, 12));

    Matrix r;
    r.slant(90);
    const Point p = r.map(Point(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);

    Matrix slanted;
    slanted.slant(30);
    EXPECT_NEAR(slanted.slant(), -30, 1e-12);
    EXPECT_EQ(Matrix(0, 1, 5, 1, 0, 0).slant(), 0);
    EXPECT_DOUBLE_EQ(Matrix(1, 2, 3, 4, 0, 0).determinant(), -2);
}
