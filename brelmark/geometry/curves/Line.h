#pragma once

#include "brelmark/geometry/curves/Point.h"

namespace bm {

// A segment between two points. Its implicit form a*x + b*y + c = 0 has
// a = q0.y - q1.y, b = q1.x - q0.x, c = q0.x*q1.y - q1.x*q0.y.
struct Line {
    Point q0;
    Point q1;

    constexpr Line() = default;
    constexpr Line(const Point &a, const Point &b) : q0(a), q1(b) {}
    static Line fromCenter(const Point &center, double length, double angle);

    double length() const;
    // In [0, 2pi); exactly 0 for a zero-length segment.
    double angle() const;
    double angleTo(const Line &other) const;
    Point center() const { return (q0 + q1) / 2; }
    Point direction() const { return (q1 - q0).direction(); }

    bool parallel(const Line &other) const;
    bool equivalent(const Line &other) const;
    // Intersection of the infinite lines.
    bool intersect(const Line &other, Point &out) const;
    // Intersection of the segments, with the parameter along this one.
    bool intersection(const Line &other, Point &out, double *t = nullptr) const;
    // x where the segment crosses the horizontal at pos.
    bool intersectY(double pos, double &x) const;
    double blendAngle(const Line &other, double lengthThis, double lengthOther, double f) const;
};

// Implicit lines (a, b, c).
struct ImplicitLine {
    double a = 0;
    double b = 0;
    double c = 0;
};

double determinant2(double a, double b, double c, double d);
bool intersectImplicit(const ImplicitLine &l1, const ImplicitLine &l2, Point &out);
bool parallelImplicit(const ImplicitLine &l1, const ImplicitLine &l2);
bool equivalentImplicit(const ImplicitLine &l1, const ImplicitLine &l2);
double angleBetweenPoints(const Point &from, const Point &to);

} // namespace bm
