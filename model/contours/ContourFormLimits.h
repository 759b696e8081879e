#pragma once

// What the readers of the contour forms accept from untrusted input.

// Node indices are 16-bit in the node record.
constexpr int kMaxFormContourNodes = 32767;
// Magnitudes above this are no glyph coordinates.
constexpr double kMaxFormCoordinate = 1e8;
