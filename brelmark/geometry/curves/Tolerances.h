#pragma once

// The fixed absolute tolerances of the outline geometry, in font units.
namespace bm {

constexpr double kCoincidentTolerance = 1e-5;     // nodes that count as the same point
constexpr double kClosingDuplicateTolerance = 0.01; // a closing node repeating the first
constexpr double kRetractedHandleTolerance = 0.1; // handles sitting on their node
constexpr double kFlatnessTolerance = 0.1;        // curves that count as straight
constexpr double kLineDeterminantTolerance = 1e-9; // lines that count as parallel
constexpr int kFuzzyUlps = 4;                     // units in the last place for fuzzy points

} // namespace bm
