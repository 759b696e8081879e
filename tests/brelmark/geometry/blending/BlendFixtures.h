#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Curve.h"

#include <cmath>
#include <vector>

namespace bmtest {

// A circle of n cubic arcs starting at angle 0; counter-clockwise unless clockwise is set.
inline bm::Contour circleContour(double cx, double cy, double r, int n, bool clockwise = false)
{
    const double pi = std::acos(-1.0);
    const double sweep = (clockwise ? -2 : 2) * pi / n;
    const double k = 4.0 / 3.0 * std::tan(sweep / 4);
    auto at = [&](double a) { return bm::Point(cx + r * std::cos(a), cy + r * std::sin(a)); };
    auto tangent = [&](double a) { return bm::Point(-r * std::sin(a), r * std::cos(a)); };
    bm::Contour c;
    c.nodes.emplace_back(bm::bmMOVE, at(0));
    for (int i = 0; i < n; ++i) {
        const double a0 = i * sweep;
        const double a1 = (i + 1) * sweep;
        c.nodes.emplace_back(bm::bmCURVE, at(a0) + tangent(a0) * k);
        c.nodes.emplace_back(bm::bmCURVE, at(a1) - tangent(a1) * k);
        if (i + 1 < n)
            c.nodes.emplace_back(bm::bmLINE, at(a1));
    }
    c.nodes.emplace_back(bm::bmLINE, at(0));
    return c;
}

// A closed polygon of line nodes.
inline bm::Contour polygonContour(const std::vector<bm::Point> &points)
{
    bm::Contour c;
    for (const bm::Point &p : points)
        c.nodes.emplace_back(c.nodes.empty() ? bm::bmMOVE : bm::bmLINE, p);
    return c;
}

// The same polygon started at another corner.
inline bm::Contour rotatedPolygon(std::vector<bm::Point> points, int start)
{
    std::vector<bm::Point> rotated(points.begin() + start, points.end());
    rotated.insert(rotated.end(), points.begin(), points.begin() + start);
    return polygonContour(rotated);
}

// Distances from (cx, cy) of points along every segment of a contour of lines and cubics.
inline std::vector<double> outlineRadii(const bm::Contour &c, double cx, double cy)
{
    std::vector<bm::Point> pending;
    std::vector<double> radii;
    bm::Point previous = c.nodes.front().point;
    for (const bm::Node &node : c.nodes) {
        if (node.kind == bm::bmCURVE) {
            pending.push_back(node.point);
            continue;
        }
        const bm::Curve piece = pending.size() == 2 ? bm::Curve(previous, pending[0], pending[1], node.point)
                                                    : bm::Curve(previous, node.point);
        for (double t = 0; t <= 1; t += 0.125)
            radii.push_back((piece.pointAt(t) - bm::Point(cx, cy)).len());
        pending.clear();
        previous = node.point;
    }
    return radii;
}

} // namespace bmtest
