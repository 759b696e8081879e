#include "brelmark/geometry/curves/Matrix.h"

#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/geometry/pens/Transfer.h"

#include <cmath>

namespace bm {

bool Matrix::standard() const
{
    return m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1 && dx == 0 && dy == 0;
}

void Matrix::multiply(const Matrix &o)
{
    const Matrix a = *this;
    m11 = a.m11 * o.m11 + a.m12 * o.m21;
    m12 = a.m11 * o.m12 + a.m12 * o.m22;
    m21 = a.m21 * o.m11 + a.m22 * o.m21;
    m22 = a.m21 * o.m12 + a.m22 * o.m22;
    dx = a.dx * o.m11 + a.dy * o.m21 + o.dx;
    dy = a.dx * o.m12 + a.dy * o.m22 + o.dy;
}

Matrix Matrix::multiplied(const Matrix &o) const
{
    Matrix r = *this;
    r.multiply(o);
    return r;
}

void Matrix::scale(double s)
{
    m11 *= s;
    m12 *= s;
    m21 *= s;
    m22 *= s;
    dx *= s;
    dy *= s;
}

void Matrix::slant(double angle)
{
    const double r = angle * kPi / 180;
    multiply(Matrix(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0));
}

double Matrix::slant() const
{
    if (m11 == 0)
        return 0;
    return std::atan(m21 / m11) * kDegreesPerRadian;
}

double Matrix::determinant() const { return m11 * m22 - m21 * m12; }

bool Matrix::invertible() const { return determinant() != 0; }

bool Matrix::invert()
{
    const double d = determinant();
    if (d == 0)
        return false;
    const double c = 1 / d;
    const Matrix a = *this;
    m11 = a.m22 * c;
    m12 = -a.m12 * c;
    m21 = -a.m21 * c;
    m22 = a.m11 * c;
    dx = (a.dy * a.m21 - a.dx * a.m22) * c;
    dy = (a.dx * a.m12 - a.dy * a.m11) * c;
    return true;
}

Matrix Matrix::inverted() const
{
    Matrix r = *this;
    r.invert();
    return r;
}

void Matrix::transferTo(Transfer &transfer) const { transfer.matrix(*this); }

} // namespace bm
