#pragma once

#include <cmath>

namespace bm {

// Design-space values closer than 0.01 count as the same.
inline bool nearlyEqual(double a, double b) { return std::fabs(a - b) < 0.01; }

} // namespace bm
