#pragma once

namespace bm {

// The caret slope (rise over run, small integers) of an italic angle in degrees: upright
// gives 1 over 0; the run takes the sign of the angle.
void caretSlopeFromAngle(double angle, int &rise, int &run);

} // namespace bm
