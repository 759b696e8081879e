#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/geometry/curves/Angles.h"

#include <cmath>

namespace bm {

void Contour::appendArcSegment(double cx, double cy, double theta1, double theta2, double rx, double ry,
                               double rotation)
{
    const double delta = theta2 - theta1;
    const double sinQuarter = std::sin(delta / 4);
    const double k = 8.0 / 3.0 * sinQuarter * sinQuarter / std::sin(delta / 2);
    const double c1 = std::cos(theta1), s1 = std::sin(theta1);
    const double c2 = std::cos(theta2), s2 = std::sin(theta2);
    const double phi = rotation * kRadiansPerDegree;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    // Unit-circle space to the drawing: scale by the radii, then rotate.
    const auto toDrawing = [&](double x, double y) {
        return Point(rx * cosPhi * x - ry * sinPhi * y, rx * sinPhi * x + ry * cosPhi * y);
    };
    nodes.emplace_back(bmCURVE, toDrawing(c1 - k * s1 + cx, s1 + k * c1 + cy));
    nodes.emplace_back(bmCURVE, toDrawing(c2 + k * s2 + cx, s2 - k * c2 + cy));
    nodes.emplace_back(bmLINE, toDrawing(c2 + cx, s2 + cy));
}

} // namespace bm
