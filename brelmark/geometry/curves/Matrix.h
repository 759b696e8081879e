#pragma once

#include <iosfwd>

#include "brelmark/geometry/curves/Point.h"

namespace bm {

class Transfer;

// A 2x3 affine map with row vectors: x' = m11*x + m21*y + dx, y' = m12*x + m22*y + dy.
struct Matrix {
    double m11 = 1;
    double m12 = 0;
    double m21 = 0;
    double m22 = 1;
    double dx = 0;
    double dy = 0;

    constexpr Matrix() = default;
    constexpr Matrix(double a, double b, double c, double d, double e, double f)
        : m11(a), m12(b), m21(c), m22(d), dx(e), dy(f) {}

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    // Exactly the identity.
    bool standard() const;
    Point map(const Point &p) const { return {m11 * p.x + m21 * p.y + dx, m12 * p.x + m22 * p.y + dy}; }

    // This matrix followed by o.
    void multiply(const Matrix &o);
    Matrix multiplied(const Matrix &o) const;
    // Scales all six values, the translation included.
    void scale(double s);
    // Rotates by the angle in degrees (the historic name is kept).
    void slant(double angle);
    // atan(m21 / m11) in degrees; 0 when m11 is 0.
    double slant() const;
    double determinant() const;
    bool invertible() const;
    bool invert();
    Matrix inverted() const;

    void transferTo(Transfer &transfer) const;
    // The debug dump element.
    void writeXml(std::ostream &out) const;
};

inline bool operator==(const Matrix &a, const Matrix &b)
{
    return a.m11 == b.m11 && a.m12 == b.m12 && a.m21 == b.m21 && a.m22 == b.m22 && a.dx == b.dx
           && a.dy == b.dy;
}
inline bool operator!=(const Matrix &a, const Matrix &b) { return !(a == b); }

} // namespace bm
