#pragma once

#include <cstdint>

namespace bm {

// Rounding that tolerates floating-point noise: values within 1e-12 of a whole number give it.
std::int32_t floorTolerant(double x);
std::int32_t ceilTolerant(double x);

// Real roots of a*t^2 + b*t + c = 0, ascending; returns how many.
int solveQuadratic(double roots[2], double a, double b, double c);
// The same, keeping only roots in [0, 1].
int solveQuadraticUnit(double roots[2], double a, double b, double c);

struct Point;
// Signed area of a closed polygon of n vertices given as n + 1 points (the last repeats the first).
double polygonArea(int n, const Point *points);

} // namespace bm
