#include "brelmark/geometry/curves/Line.h"

#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

constexpr double kLineTwoPi = 2 * kPi;

// Moves an angle from (-2pi, 2pi) into [0, 2pi); a sum that rounds up to 2pi counts as 0.
double wrapLineAngle(double a)
{
    if (a < 0)
        a += kLineTwoPi;
    return a < kLineTwoPi ? a : 0;
}

ImplicitLine implicitFormOf(const Line &l)
{
    return {l.q0.y - l.q1.y, l.q1.x - l.q0.x, l.q0.x * l.q1.y - l.q1.x * l.q0.y};
}

} // namespace

Line Line::fromCenter(const Point &center, double length, double angle)
{
    const Point half = Point(std::cos(angle), std::sin(angle)) * (length / 2);
    return {center - half, center + half};
}

double Line::length() const { return (q1 - q0).len(); }

double Line::angle() const { return angleBetweenPoints(q0, q1); }

double Line::angleTo(const Line &other) const { return wrapLineAngle(other.angle() - angle()); }

bool Line::parallel(const Line &other) const
{
    return parallelImplicit(implicitFormOf(*this), implicitFormOf(other));
}

bool Line::equivalent(const Line &other) const
{
    return equivalentImplicit(implicitFormOf(*this), implicitFormOf(other));
}

bool Line::intersect(const Line &other, Point &out) const
{
    return intersectImplicit(implicitFormOf(*this), implicitFormOf(other), out);
}

bool Line::intersection(const Line &other, Point &out, double *t) const
{
    const double x0 = q0.x, y0 = q0.y, x1 = q1.x, y1 = q1.y;
    const double X0 = other.q0.x, Y0 = other.q0.y, X1 = other.q1.x, Y1 = other.q1.y;
    if (std::max(X0, X1) < std::min(x0, x1) || std::min(X0, X1) > std::max(x0, x1) ||
        std::max(Y0, Y1) < std::min(y0, y1) || std::min(Y0, Y1) > std::max(y0, y1))
        return false;
    const double d = (X0 - X1) * (y1 - y0) - (x1 - x0) * (Y0 - Y1);
    if (d == 0)
        return false;
    const double s = ((X0 - x0) * (y1 - y0) - (Y0 - y0) * (x1 - x0)) / d;
    if (s < 0 || s > 1)
        return false;
    const double u = ((Y0 - y0) * (X0 - X1) - (X0 - x0) * (Y0 - Y1)) / d;
    if (u < 0 || u > 1)
        return false;
    out = q0 + (q1 - q0) * u;
    if (t)
        *t = u;
    return true;
}

bool Line::intersectY(double pos, double &x) const
{
    if (pos == q0.y) {
        x = q0.x;
        return true;
    }
    if (pos == q1.y) {
        x = q1.x;
        return true;
    }
    if (q0.y == q1.y)
        return false;
    const Point &lo = q0.y < q1.y ? q0 : q1;
    const Point &hi = q0.y < q1.y ? q1 : q0;
    if (pos < lo.y || pos > hi.y)
        return false;
    x = lo.x + (hi.x - lo.x) * (pos - lo.y) / (hi.y - lo.y);
    return true;
}

double Line::blendAngle(const Line &other, double lengthThis, double lengthOther, double f) const
{
    if (lengthThis == 0 && lengthOther == 0)
        return 0;
    if (lengthOther == 0)
        return angle();
    if (lengthThis == 0)
        return other.angle();
    double alpha = angle();
    double beta = other.angle();
    // Blend the short way round.
    if (std::fabs(alpha - beta) > kPi) {
        if (alpha > kPi)
            alpha -= kLineTwoPi;
        else
            beta -= kLineTwoPi;
    }
    return alpha + (beta - alpha) * f;
}

double determinant2(double a, double b, double c, double d) { return a * d - b * c; }

bool intersectImplicit(const ImplicitLine &l1, const ImplicitLine &l2, Point &out)
{
    const double det = determinant2(l1.a, l1.b, l2.a, l2.b);
    if (std::fabs(det) < kLineDeterminantTolerance)
        return false;
    out = {-determinant2(l1.c, l1.b, l2.c, l2.b) / det, -determinant2(l1.a, l1.c, l2.a, l2.c) / det};
    return true;
}

bool parallelImplicit(const ImplicitLine &l1, const ImplicitLine &l2)
{
    return std::fabs(determinant2(l1.a, l1.b, l2.a, l2.b)) < kLineDeterminantTolerance;
}

bool equivalentImplicit(const ImplicitLine &l1, const ImplicitLine &l2)
{
    return parallelImplicit(l1, l2) &&
           std::fabs(determinant2(l1.a, l1.c, l2.a, l2.c)) < kLineDeterminantTolerance &&
           std::fabs(determinant2(l1.b, l1.c, l2.b, l2.c)) < kLineDeterminantTolerance;
}

double angleBetweenPoints(const Point &from, const Point &to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // atan2 of two negative zeros would give -pi.
    if (dx == 0 && dy == 0)
        return 0;
    return wrapLineAngle(std::atan2(dy, dx));
}

} // namespace bm
