#pragma once

#include "brelmark/glyphs/TrueTypeData.h"

#include <cstddef>
#include <vector>

namespace ot {

struct BinaryStream;
class ByteCursor;

// Reads the flags and the x and y deltas of count points of a simple glyph. Repeat runs
// are expanded so that bit 3 keeps its meaning in memory: the next point has the same
// flags. Coordinates accumulate from 0 in 16-bit arithmetic.
std::vector<bm::TrueTypePoint> readTrueTypePoints(ByteCursor &bytes, std::size_t count);

// Writes the flags in repeat runs of at most 255, then the x and the y deltas. The stored
// flags choose the encoding; a flag that cannot carry its delta (the points changed since
// the flags were computed) is recomputed for that axis, so the output always decodes to
// the points.
void writeTrueTypePoints(const BinaryStream &stream, const std::vector<bm::TrueTypePoint> &points);

// Recomputes the encoding bits from the coordinates (the first point counts from the
// origin): bit 0 is kept, bits 6 and 7 are cleared, and bit 3 marks a point whose
// successor has the same flags.
void computeTrueTypePointFlags(std::vector<bm::TrueTypePoint> &points);

} // namespace ot
