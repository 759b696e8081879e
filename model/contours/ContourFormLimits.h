#pragma once

// Coordinates the readers of the contour forms take from untrusted input: magnitudes
// above this are no glyph coordinates.
constexpr double kMaxFormCoordinate = 1e8;
