#pragma once

#include <cmath>

inline double hyperbolicCosine(double x) { return (std::exp(x) + std::exp(-x)) / 2; }
inline double hyperbolicSine(double x) { return (std::exp(x) - std::exp(-x)) / 2; }

// Equal but for rounding in the last bits of tiny values: |a - b| < 1e-18. Unlike
// bm::nearlyEqual, which accepts design-space differences below 0.01.
inline bool nearlyEqual(double a, double b) { return std::fabs(a - b) < 1e-18; }
