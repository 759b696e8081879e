#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/strokes/StrokeNib.h"
#include "brelmark/geometry/strokes/StrokeOutlinePoint.h"

#include <utility>
#include <vector>

namespace bm {

class Contour;
class Shape;

// A point of a drawn stroke with the factor applied to the nib there.
struct TrackedPoint {
    double x = 0;
    double y = 0;
    double scale = 1.0;

    constexpr TrackedPoint() = default;
    constexpr TrackedPoint(double x_, double y_, double scale_ = 1.0) : x(x_), y(y_), scale(scale_) {}
    Point point() const { return {x, y}; }
};

// Turns a polyline drawn with a calligraphic nib into the outline of the stroke: the nib,
// scaled per point, is swept along both sides, joined at the turns and capped at the ends.
class StrokeTrack {
public:
    std::vector<TrackedPoint> points;
    // Set by the drawing tools for their own use; nothing here reads them.
    double carriedA = 16.0;
    double carriedB = 24.0;
    double innerCornerLimit = 0.3; // |sine| of a turn towards the traced side that makes a corner
    double outerCornerLimit = 0.7; // sine of a turn away from the traced side that makes a corner
    double startCapExtension = 0;  // length factor of a flat start cap
    double endCapExtension = 0;    // length factor of a flat end cap

    StrokeTrack() = default;
    // The contour flattened at 10 steps per curve, as an open run.
    static StrokeTrack fromContour(const Contour &contour);
    // The other's points with default parameters.
    static StrokeTrack copy(const StrokeTrack &other);

    void resetParameters();
    // Replaces the points, all with scale 1. A closed run (more than two points) ends on its
    // first point: the seam's midpoint when the seam is a corner, else the first point.
    void addPoints(const std::vector<Point> &list, bool closed);
    // Scales the points by a profile spread evenly over the stroke's length (a cubic spline
    // through the values). Non-finite values take their finite neighbour's; negative scales
    // become 0. Nothing changes for a stroke of length 0, fewer than two values or no
    // finite value.
    void setWidthProfile(const double *values, int count);

    double length() const;
    double scaleAt(int index) const;
    // Intersection of the segments ending at points i and j; false when either is 0.
    bool segmentIntersection(int i, int j, Point &out) const;
    // Removes the points strictly between i and j and moves point i to position; answers
    // the number removed (0 unless i < j - 1).
    int cutLoop(int i, int j, const Point &position);
    // The points as an open polygon; the contour's nodes are replaced.
    void toContour(Contour &contour) const;
    // Rebuilds the points from a curve fit through them (at most about 5 units apart).
    void resample();

    // Linear interpolation in a table spread evenly over 0..1.
    static double interpolateTable(const double *values, int count, double t);
    // Whole-number linear interpolation between (key, value) pairs sorted by key.
    static int interpolatePairs(const std::vector<std::pair<int, int>> &pairs, int key);

    // Appends the outline points (see StrokeOutlineFlag for the flags).
    void outlinePoints(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags) const;
    // Adds the outline to the shape as polygons, or as fitted curves with ThroughBuilder.
    void makeOutline(Shape &shape, const StrokeNib &nib, int flags) const;

    // Cuts the small loops a side makes where it crosses itself between first and last.
    static void removeLoops(std::vector<OutlinePoint> &out, int first, int last, bool side);
    // True when the loop X, out[i], ..., out[e - 1] runs clockwise.
    static bool loopOrientation(const std::vector<OutlinePoint> &out, int i, int e, const Point &x);

private:
    void traceFirstSide(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags, int &hint) const;
    void traceSecondSide(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags, int &hint) const;
    void appendJoin(const StrokeNib &nib, std::vector<OutlinePoint> &out, int flags, int before, int at,
                    int after, int &hint) const;
};

} // namespace bm
