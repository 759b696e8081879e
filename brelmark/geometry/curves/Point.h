#pragma once

#include <iosfwd>

namespace bm {

struct Matrix;

// A position or a vector in font units.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double x_, double y_) : x(x_), y(y_) {}

    // Coordinates rounded half away from zero.
    int rx() const;
    int ry() const;

    Point scaled(double sx, double sy) const { return {x * sx, y * sy}; }
    // Unit vector; the zero vector stays zero.
    Point direction() const;
    double len() const;
    // The debug dump element.
    void writeXml(std::ostream &out) const;

    // Maps in place; the identity leaves the point bit for bit unchanged.
    void transform(const Matrix &m);
    Point transformed(const Matrix &m) const;

    // Both vectors point the same way within the coincident tolerance.
    bool collinear(const Point &q) const;
    // This times the conjugate of q, as complex numbers: angle(this) - angle(q).
    Point angleDiff(const Point &q) const;
    // The complex product: angle(this) + angle(q).
    Point angleSum(const Point &q) const;

    Point &operator+=(const Point &o) { x += o.x; y += o.y; return *this; }
    Point &operator-=(const Point &o) { x -= o.x; y -= o.y; return *this; }
    Point &operator*=(double f) { x *= f; y *= f; return *this; }
    Point &operator/=(double f) { x /= f; y /= f; return *this; }
};

inline Point operator+(Point a, const Point &b) { return a += b; }
inline Point operator-(Point a, const Point &b) { return a -= b; }
inline Point operator-(const Point &a) { return {-a.x, -a.y}; }
inline Point operator*(Point a, double f) { return a *= f; }
inline Point operator*(double f, Point a) { return a *= f; }
inline Point operator/(Point a, double f) { return a /= f; }
inline bool operator==(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const Point &a, const Point &b) { return !(a == b); }

inline double dot(const Point &a, const Point &b) { return a.x * b.x + a.y * b.y; }
inline double cross(const Point &a, const Point &b) { return a.x * b.y - a.y * b.x; }
inline double squaredLength(const Point &a) { return a.x * a.x + a.y * a.y; }
inline double squaredDistance(const Point &a, const Point &b) { return squaredLength(a - b); }

// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
int roundHalfAway(double v);

// Both coordinates within four units in the last place; NaN is never equal.
bool fuzzyEqualPoint(const Point &p, const Point &q);
bool fuzzyEqualDouble(double a, double b);

// A point tagged with a third value (node index or sample index).
struct PointU {
    double x = 0;
    double y = 0;
    double u = 0;

    constexpr PointU() = default;
    constexpr PointU(double x_, double y_, double u_) : x(x_), y(y_), u(u_) {}
    PointU(const Point &p, double u_) : x(p.x), y(p.y), u(u_) {}
    Point point() const { return {x, y}; }
};

} // namespace bm
