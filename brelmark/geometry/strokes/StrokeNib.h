#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/strokes/StrokeOutlinePoint.h"

#include <vector>

namespace bm {

// The pen of a calligraphic stroke: a closed polygon around the pen's centre, swept along
// the stroke. Indices are cyclic.
class StrokeNib {
public:
    static constexpr int kEllipsePoints = 144;

    std::vector<Point> points;

    StrokeNib() = default;

    // An ellipse of radius and radius * ratio, turned by 90 - angle degrees; point 0 lies on
    // the first axis.
    void setEllipse(double radius, double ratio, double angle);
    static StrokeNib ellipse(double radius, double ratio, double angle);

    int size() const { return static_cast<int>(points.size()); }
    int nextIndex(int index) const { return index + 1 >= size() ? 0 : index + 1; }
    int previousIndex(int index) const { return index <= 0 ? size() - 1 : index - 1; }
    Point scaledPoint(int index, double s) const { return points[index] * s; }

    // How far the scaled nib point reaches to the right of the direction from a to b.
    double extent(double s, const Point &a, const Point &b, int index) const;
    // The nib point of greatest extent, climbing from hint; found receives its extent.
    int supportIndex(double s, const Point &a, const Point &b, int hint, double &found) const;
    // Appends the scaled nib points from one index forwards to another around centre; with
    // BevelJoins only the two end points, marked as corners when they differ.
    void appendArc(double s, const Point &centre, int from, int to, std::vector<OutlinePoint> &out,
                   int flags) const;
};

} // namespace bm
