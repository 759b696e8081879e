#pragma once

#include <algorithm>
#include <cmath>

// The fixed absolute tolerances of the outline geometry, in font units.
namespace bm {

constexpr double kCoincidentTolerance = 1e-5;     // nodes that count as the same point
constexpr double kClosingDuplicateTolerance = 0.01; // a closing node repeating the first
constexpr double kRetractedHandleTolerance = 0.1; // handles sitting on their node
constexpr double kFlatnessTolerance = 0.1;        // curves that count as straight
constexpr double kLineDeterminantTolerance = 1e-9; // lines that count as parallel
constexpr int kFuzzyUlps = 4;                     // units in the last place for fuzzy points
constexpr double kFuzzyTolerance = 1e-12;         // relative equality of values, absolute at zero

// Equal within a relative 1e-12; a zero on either side makes the comparison absolute.
inline bool fuzzyEqual(double a, double b)
{
    const double gap = std::fabs(a - b);
    if (a == 0 || b == 0)
        return gap <= kFuzzyTolerance;
    return gap <= kFuzzyTolerance * std::min(std::fabs(a), std::fabs(b));
}

} // namespace bm
