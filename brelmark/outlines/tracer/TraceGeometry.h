#pragma once

#include "brelmark/geometry/curves/Point.h"

#include <cmath>

// Small vector helpers shared by the tracer's stages.
namespace tracer {

constexpr double kTraceEpsilon = 0.001; // flatness, parallelism and axis tests of the tracer

inline bool isDiagonal(const bm::Point &v)
{
    return std::fabs(v.x) > kTraceEpsilon && std::fabs(v.y) > kTraceEpsilon;
}

// Both components of a and b have the same, non-zero signs.
inline bool sameQuadrant(const bm::Point &a, const bm::Point &b) { return a.x * b.x > 0 && a.y * b.y > 0; }

// The vector scaled to the given length; the zero vector stays zero.
inline bm::Point withLength(const bm::Point &v, double length) { return v.direction() * length; }

// Distance of p from the infinite line through a and b (from a when they coincide).
inline double distanceToLine(const bm::Point &p, const bm::Point &a, const bm::Point &b)
{
    const bm::Point d = b - a;
    const double l = d.len();
    return l == 0 ? (p - a).len() : std::fabs(bm::cross(d, p - a)) / l;
}

inline bool isFinitePoint(const bm::Point &p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace tracer
