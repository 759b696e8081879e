#pragma once

#include "brelmark/geometry/curves/Point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

class ByteCursor;

// One tuple of a glyph's variation data: where it applies and how far its points move.
struct TupleVariation {
    std::vector<double> peak;  // one normalized coordinate per axis
    std::vector<double> start; // with end: empty unless the tuple has an intermediate region
    std::vector<double> end;
    std::vector<std::uint16_t> pointNumbers;
    std::vector<std::int16_t> deltas; // all X deltas, then all Y deltas

    bool intermediate() const { return !start.empty(); }
};

// Outline points (or component offsets) followed by the four phantom points.
using VariedPoints = std::vector<bm::Point>;

// Packed point numbers for a glyph of pointCount points; a leading 0 stands for all of
// them, and a count above pointCount gives none. Runs past the bytes throw kReadError.
std::vector<std::uint16_t> readPackedPointNumbers(ByteCursor &cursor, std::size_t pointCount);
// Appends count packed deltas. False when a run holds more values than are still expected
// (what was read stays); runs past the bytes throw kReadError.
bool readPackedDeltas(ByteCursor &cursor, std::size_t count, std::vector<std::int16_t> &deltas);

// How much of the tuple applies at a normalized location.
double tupleScalar(const TupleVariation &tuple, const std::vector<double> &location);
// Adds scalar times the tuple's deltas to the points it names and marks them touched;
// point numbers past the list are ignored.
void addTupleDeltas(VariedPoints &points, std::vector<bool> &touched, const TupleVariation &tuple, double scalar);

// Fills points first..last (inclusive) of work from the moves of the two reference
// points, axis by axis, comparing default coordinates.
void interpolateUntouched(VariedPoints &work, const VariedPoints &defaults, std::size_t first, std::size_t last,
                          std::size_t ref1, std::size_t ref2);
// Moves points first..last (inclusive) except ref by ref's move.
void shiftUntouched(VariedPoints &work, const VariedPoints &defaults, std::size_t first, std::size_t last,
                    std::size_t ref);
// Infers every contour's untouched points from its touched ones; contours run to the end
// points given.
void inferUntouched(VariedPoints &work, const VariedPoints &defaults, const std::vector<bool> &touched,
                    const std::vector<std::uint16_t> &endpoints);

} // namespace ot
