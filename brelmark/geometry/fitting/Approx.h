#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Point.h"

#include <array>

namespace bm {

// Replaces a path of lines and cubics by one cubic with the same ends, in the least-squares
// sense. Only running moments are kept, so feeding costs constant memory and the fit can be
// solved at any time.
class Approx {
public:
    bool solved = false;
    double length = 0; // running arc length along the path (a parameter while refitting)
    Point startPoint;
    Point startHandle; // solved C1 - C0
    Point endHandle;   // solved C2 - C3
    Point endPoint;
    // (k + 2)(k + 3) * integral of s^(k+1) * P(s) ds over the path, for k = 0..4.
    std::array<Point, 5> moments{};

    virtual ~Approx() = default;

    virtual void begin(const Point &p);
    // The curve continues the path: its q0 is the current end point.
    virtual void curveTo(const Curve &curve);
    virtual void lineTo(const Point &p);

    // Adds the segment's moments between the current length and newLength.
    void addLine(double newLength, const Point &p);
    void addCurve(double newLength, const Curve &curve);

    // A zero tangent leaves that handle free; a non-zero one fixes the handle's direction
    // (either sign). A path of length 0 gives handles on its ends.
    Curve solve(const Point &startTangent, const Point &endTangent);
};

} // namespace bm
