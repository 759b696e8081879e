#pragma once

namespace bm {

// The reach of a variation region along one axis, in normalized design coordinates.
struct AxisRegion {
    double start = 0;
    double peak = 0;
    double end = 0;
};

} // namespace bm
